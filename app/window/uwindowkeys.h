#pragma once

// The window's keys that work from any control: Escape and Ctrl+W hide the window as
// closing it does (with a drop-down list or a calendar open, Escape closes that only),
// Ctrl+Q ends the program as the tray's Exit does, Ctrl+Tab and Ctrl+Shift+Tab step through
// the tabs, and F1 shows a short help.

#include <QString>

#include <functional>

class QAction;
class QTabWidget;
class QWidget;

// Adds the keys to Window as actions of its own. Quit is the tray menu's Exit; Help shows
// the help text.
void AddWindowKeys(QWidget& Window, QTabWidget& Pages, QAction& Quit,
                   std::function<void(const QString&)> Help);

// Frames the control that the keyboard moved the focus to (Tab, Shift+Tab, a mnemonic) in
// the window's text colour, which stands out on its background in every palette: the
// styles' own focus marks are faint or missing on some controls. A click moves the focus
// without a frame.
void ShowKeyboardFocus(QWidget& Window);

// The help's text: what the program is, its version and its keys.
QString HelpText();
