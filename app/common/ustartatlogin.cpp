/*
 * Builds a checkable menu item whose tick follows the autostart entry: it is read at construction,
 * whenever the menu is about to open and after each click, while the click itself asks for the
 * entry to be written or removed.
 */
#include "app/common/ustartatlogin.h"

#include "app/common/uautostart.h"

#include "lang/utranslations.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMessageBox>

TStartAtLoginItem::TStartAtLoginItem(QMenu* Menu, QAction* Before, QString Program)
    : QAction(Menu), FProgram(std::move(Program)) {
    Retranslated(this, [this] { setText(tr("Start at &login")); });
    setObjectName(QStringLiteral("StartAtLogin1"));
    setCheckable(true);
    if (FProgram.isEmpty())
        FProgram = QCoreApplication::applicationFilePath();
    ShowError = [](const QString& Message) {
        QMessageBox::warning(nullptr, tr("Trivane"), Message);
    };
    Menu->insertAction(Before, this);
    // The user may have removed or edited the entry since the menu last opened.
    connect(Menu, &QMenu::aboutToShow, this, [this] { setChecked(AutostartEnabled()); });
    connect(this, &QAction::triggered, this, &TStartAtLoginItem::Toggle);
    setChecked(AutostartEnabled());
}

void TStartAtLoginItem::Toggle(bool Checked) {
    const QString error = SetAutostart(Checked, FProgram);
    // The click has already flipped the tick; reading the entry again puts it back when the change
    // failed.
    setChecked(AutostartEnabled());
    if (!error.isEmpty() && ShowError)
        ShowError(tr("Start at login: %1").arg(error));
}
