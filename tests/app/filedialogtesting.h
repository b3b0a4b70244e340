#pragma once

// Answers the file dialogs that open while it lives as a user does: for each dialog in
// turn, the next answer is typed into the dialog's focused field and Enter pressed; an empty
// answer presses Escape. A dialog beyond the answers is cancelled too.

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>

class TFileDialogAnswers : public QObject {
public:
    explicit TFileDialogAnswers(QStringList Answers) : FAnswers(std::move(Answers)) {
        // A dialog runs its own event loop; a timer is what reaches into it.
        connect(&FTimer, &QTimer::timeout, this, &TFileDialogAnswers::Answer);
        FTimer.start(20);
    }

    // The file names the dialogs showed when they opened, one per dialog.
    QStringList Proposed() const { return FProposed; }

private:
    void Answer() {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || dialog == FLast)
            return;
        // Keys go to the dialog once it has the focus, as a user's do; before that it would
        // take the file its list selects as the name being typed.
        if (!dialog->isActiveWindow() || !QApplication::focusWidget()) {
            dialog->activateWindow();
            return;
        }
        FLast = dialog;
        const QStringList shown = dialog->selectedFiles();
        FProposed.append(shown.isEmpty() ? QString() : QFileInfo(shown.first()).fileName());
        const QString answer = FAnswers.isEmpty() ? QString() : FAnswers.takeFirst();
        QWidget* field = QApplication::focusWidget();
        if (answer.isEmpty()) {
            QTest::keyClick(field, Qt::Key_Escape);
            return;
        }
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, answer);
        QTest::keyClick(field, Qt::Key_Return);
    }

    QStringList FAnswers;
    QStringList FProposed;
    QTimer FTimer;
    // The dialog answered last; the next one may reuse its address only after it is gone.
    QPointer<QFileDialog> FLast;
};
