#include "app/window/usurfacefit.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLWidget>

namespace {

// Whether this display gives OpenGL at all; asked once. The window loads the OpenGL driver
// at its first paint anyway once it has an OpenGL surface, so asking costs little more.
bool OpenGLAvailable() {
    static const bool Available = [] {
        const QString platform = QGuiApplication::platformName();
        if (platform != QLatin1String("xcb") && !platform.startsWith(QLatin1String("wayland")))
            return false;
        QOpenGLContext context;
        return context.create();
    }();
    return Available;
}

}  // namespace

void FitWindowForEngine(QWidget* Widget) {
    if (!OpenGLAvailable())
        return;
    auto* child = new QOpenGLWidget(Widget);
    child->setObjectName(QStringLiteral("SurfaceForEngine"));
    // Hidden, it never makes a context of its own; Qt still counts it when it makes the
    // window.
    child->hide();
}
