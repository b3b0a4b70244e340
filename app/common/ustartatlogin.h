#pragma once

// The tray menu's "Start at login" check item: it shows whether the autostart entry is
// in place each time the menu opens, and writes or removes it when clicked.

#include <QAction>

#include <functional>

class QMenu;

class TStartAtLoginItem : public QAction {
    Q_OBJECT

public:
    // Put into Menu before Before (at the end when null). Program is what the entry
    // starts: the running program unless given.
    TStartAtLoginItem(QMenu* Menu, QAction* Before, QString Program = {});

    // How a failure is told; a message box unless replaced.
    std::function<void(const QString&)> ShowError;

private:
    void Toggle(bool Checked);

    QString FProgram;
};
