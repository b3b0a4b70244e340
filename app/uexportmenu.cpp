/*
 * Asks for a file name or a printer, has the export functions make the output, and shows failures
 * in a message box. A save action runs ChooseSaveName, which repeats the file dialog until the
 * name is free, the replacement is agreed to or the user cancels; the path then goes to SaveChart
 * or SaveReport, and success emits Saved. The chart and report come from the FSources callbacks at
 * the moment of each export, so nothing drawn is kept between exports. Exceptions end in the Save
 * functions and PrintClick, while PrintOpenTab lets them through to its caller.
 */
#include "app/uexportmenu.h"

#include "app/uexport.h"
#include "app/usavefile.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QToolButton>
#include <QWidget>

#include <exception>
#include <new>

// Inputs is the function's own copy, so changing its size leaves the caller's inputs alone.
TChartInputs ExportedChart(TChartInputs Inputs, const QWidget* View) {
    // Smaller than this, a chart has no room for its labels.
    constexpr int SmallestSide = 50;
    // Both sides must pass: a view of 640 by 40 is too low, so the inputs keep the size they came
    // with.
    if (View && View->isVisible() && View->width() >= SmallestSide &&
        View->height() >= SmallestSide) {
        Inputs.Size = View->size();
    }
    return Inputs;
}

// Returns an empty string when the user cancels. A name without a suffix gets the proposed one, so
// "chart" with "png" becomes "chart.png"; "my.chart" already has a suffix and stays as it is, and
// the export then refuses it.
QString ChooseSaveName(const std::function<QString(const QString&)>& AskName,
                       const std::function<bool(const QString&)>& AskReplace,
                       const QString& Suffix, const QString& Proposed) {
    QString proposed = Proposed;
    for (;;) {
        QString path = AskName(proposed);
        if (path.isEmpty())
            return {};
        // A folder is no file to name or to replace: saving there fails and says so.
        if (QFileInfo(path).suffix().isEmpty() && !QFileInfo(path).isDir())
            path += u'.' + Suffix;
        // Looked up only after the suffix is added, so the replace question concerns the file that
        // will really be written.
        const QFileInfo target(path);
        // The order matters: AskReplace is called only for an existing target that is not a
        // folder.
        if (!target.exists() || target.isDir() || AskReplace(path))
            return path;
        // A refused replacement opens the dialog again on the refused name, suffix included, so
        // the user can alter it.
        proposed = path;
    }
}

QString AskSaveFileName(QWidget* Parent, const TSaveFormat& Format, const QString& Proposed) {
    QFileDialog dialog(Parent, Format.Caption, QString(), Format.Filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(Format.Suffix);
    // ChooseSaveName asks about replacing after the dialog closes; without this option the user
    // would be asked twice about the same file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!Proposed.isEmpty())
        dialog.selectFile(Proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool AskReplaceFile(QWidget* Parent, const QString& Title, const QString& Path) {
    QMessageBox box(QMessageBox::Warning, Title,
                    QStringLiteral("%1 already exists.\nDo you want to replace it?")
                        .arg(QDir::toNativeSeparators(Path)),
                    QMessageBox::Yes | QMessageBox::No, Parent);
    // A file's name is shown as it is, never read as markup.
    box.setTextFormat(Qt::PlainText);
    // Enter pressed without thought keeps the existing file.
    box.setDefaultButton(QMessageBox::No);
    // Whatever closes the box other than Yes counts as a refusal.
    return box.exec() == QMessageBox::Yes;
}

// Window is the QObject parent of this object and of the button and print action, so it deletes
// them all and must not be null.
TExportMenu::TExportMenu(QWidget* Window, TSources Sources)
    : QObject(Window), FWindow(Window), FSources(std::move(Sources)) {
    FButton = new QToolButton(Window);
    FButton->setObjectName(QStringLiteral("ExportButton"));
    FButton->setText(QStringLiteral("&Export"));
    FButton->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(FButton);
    // Must come before the AddSaveAction calls, which reach the menu through the button.
    FButton->setMenu(menu);
    AddSaveAction(QStringLiteral("Save Chart as &PNG..."), QStringLiteral("PNG picture (*.png)"),
                  QStringLiteral("png"), true);
    AddSaveAction(QStringLiteral("Save Chart as &SVG..."), QStringLiteral("SVG drawing (*.svg)"),
                  QStringLiteral("svg"), true);
    AddSaveAction(QStringLiteral("Save Chart as PD&F..."), QStringLiteral("PDF document (*.pdf)"),
                  QStringLiteral("pdf"), true);
    AddSaveAction(QStringLiteral("Save Report as &HTML..."),
                  QStringLiteral("Web page (*.html *.htm)"), QStringLiteral("html"), false);
    AddSaveAction(QStringLiteral("Save Report as P&DF..."), QStringLiteral("PDF document (*.pdf)"),
                  QStringLiteral("pdf"), false);
    menu->addSeparator();
    FPrint = new QAction(QStringLiteral("&Print..."), Window);
    FPrint->setObjectName(QStringLiteral("PrintAction"));
    FPrint->setShortcut(QKeySequence::Print);
    // The shortcut works while Window is the active window, whichever of its widgets has the
    // focus.
    FPrint->setShortcutContext(Qt::WindowShortcut);
    menu->addAction(FPrint);
    // Adding the action to the window as well ties the shortcut to it and not just to a pop-up
    // that is usually closed.
    Window->addAction(FPrint);
    connect(FPrint, &QAction::triggered, this, &TExportMenu::PrintClick);
}

void TExportMenu::AddSaveAction(const QString& Text, const QString& Filter,
                                const QString& Suffix, bool Chart) {
    QAction* action = FButton->menu()->addAction(Text);
    // The dialog caption is the menu text without its mnemonic mark and dots: "Save Chart as
    // &PNG..." gives "Save Chart as PNG".
    QString caption = Text;
    caption.remove(u'&');
    caption.remove(QStringLiteral("..."));
    const TSaveFormat format{caption, Filter, Suffix};
    // The format is captured by value because the action outlives this call; the inner lambdas may
    // refer to it, as they are used only while ChooseSaveName runs.
    connect(action, &QAction::triggered, this, [this, format, Chart] {
        const QString path = ChooseSaveName(
            [this, &format](const QString& Proposed) { return AskFileName(format, Proposed); },
            [this](const QString& Path) { return AskReplace(Path); }, format.Suffix);
        if (path.isEmpty())
            return;
        if (Chart ? SaveChart(path) : SaveReport(path))
            emit Saved(path);
    });
}

bool TExportMenu::SaveChart(const QString& Path) {
    try {
        // The source is called inside the try, so an exception while gathering the inputs is shown
        // like a failed write.
        ExportChart(FSources.Chart(), Path);
        return true;
    } catch (const std::bad_alloc&) {
        // This handler must stand before the std::exception one, which would also catch
        // std::bad_alloc and show its technical text.
        ShowError(QStringLiteral("Not enough memory to draw the chart; no file was changed."));
    } catch (const std::exception& error) {
        ShowError(QString::fromStdString(error.what()));
    }
    return false;
}

bool TExportMenu::SaveReport(const QString& Path) {
    try {
        ExportReport(FSources.Report(), Path);
        return true;
    } catch (const std::bad_alloc&) {
        ShowError(QStringLiteral("Not enough memory to make the report; no file was changed."));
    } catch (const std::exception& error) {
        ShowError(QString::fromStdString(error.what()));
    }
    return false;
}

// Which tab is open is asked when printing starts, so the choice follows the window and not the
// state at construction.
void TExportMenu::PrintOpenTab(QPrinter& Printer) {
    if (FSources.ReportOpen())
        PaintReport(FSources.Report(), Printer);
    else
        PaintChart(FSources.Chart(), Printer);
}

void TExportMenu::PrintClick() {
    try {
        // Created inside the try and only for this one print, so settings do not carry over in
        // this object; a cancelled dialog draws nothing.
        QPrinter printer(QPrinter::HighResolution);
        if (AskPrinter(printer))
            PrintOpenTab(printer);
    } catch (const std::exception& error) {
        ShowError(QStringLiteral("Cannot print: %1").arg(QString::fromStdString(error.what())));
    }
}

QString TExportMenu::AskFileName(const TSaveFormat& Format, const QString& Proposed) {
    return AskSaveFileName(FWindow, Format, Proposed);
}

bool TExportMenu::AskReplace(const QString& Path) {
    return AskReplaceFile(FWindow, QStringLiteral("Export"), Path);
}

void TExportMenu::ShowError(const QString& Message) {
    QMessageBox::warning(FWindow, QStringLiteral("Export"), Message);
}

// The dialog works on the caller's Printer, so the pages are then laid out with what the user
// chose there.
bool TExportMenu::AskPrinter(QPrinter& Printer) {
    QPrintDialog dialog(&Printer, FWindow);
    return dialog.exec() == QDialog::Accepted;
}
