#include "app/common/ustartatlogin.h"

#include "app/common/uautostart.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMessageBox>

TStartAtLoginItem::TStartAtLoginItem(QMenu* Menu, QAction* Before, QString Program)
    : QAction(QStringLiteral("Start at &login"), Menu), FProgram(std::move(Program)) {
    setObjectName(QStringLiteral("StartAtLogin1"));
    setCheckable(true);
    if (FProgram.isEmpty())
        FProgram = QCoreApplication::applicationFilePath();
    ShowError = [](const QString& Message) {
        QMessageBox::warning(nullptr, QStringLiteral("Trivane"), Message);
    };
    Menu->insertAction(Before, this);
    // The user may have removed or edited the entry since the menu last opened.
    connect(Menu, &QMenu::aboutToShow, this, [this] { setChecked(AutostartEnabled()); });
    connect(this, &QAction::triggered, this, &TStartAtLoginItem::Toggle);
    setChecked(AutostartEnabled());
}

void TStartAtLoginItem::Toggle(bool Checked) {
    const QString error = SetAutostart(Checked, FProgram);
    setChecked(AutostartEnabled());
    if (!error.isEmpty() && ShowError)
        ShowError(QStringLiteral("Start at login: %1").arg(error));
}
