#pragma once

// The web engine draws its page through a child that Qt renders into a texture. A top-level
// window that gets such a child after it was made is destroyed and made again with an OpenGL
// surface: on X11 the window shows black for a moment, on Wayland it loses its maximised
// state and its place. A top-level that holds such a child when it is made is made with that
// surface at once, and the engine's first showing changes nothing.

class QWidget;

// Puts a hidden render-to-texture child on Widget, so that the top-level window Widget lies
// in, made after this, is fit for the engine; it starts no engine and no OpenGL context of
// its own. Does nothing on a platform where Qt gives no OpenGL surface (offscreen, or a
// display without OpenGL), where the child would leave the window undrawn.
void FitWindowForEngine(QWidget* Widget);
