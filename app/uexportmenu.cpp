/*
 * Builds a drop-down button whose save items ask for a file name, complete it and pass it to
 * ExportChart or ExportReport, and whose print item paints the open tab on a printer. FSources is
 * called at the moment of a save or print, so the output shows the window's state then, not at
 * construction. The path's suffix alone settles the format; the item clicked decides between chart
 * and report and supplies a suffix for a bare name. Exceptions from drawing and writing end in
 * SaveChart, SaveReport and PrintClick, which turn them into a message through ShowError.
 */
#include "app/uexportmenu.h"

#include "app/uexport.h"
#include "app/usavefile.h"

#include <QAction>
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

TChartInputs ExportedChart(TChartInputs Inputs, const QWidget* View) {
    // Smaller than this, a chart has no room for its labels.
    constexpr int SmallestSide = 50;
    // Both sides must reach the limit: a view of 800 by 49 leaves Inputs.Size alone, one of 50 by
    // 50 replaces it.
    if (View && View->isVisible() && View->width() >= SmallestSide &&
        View->height() >= SmallestSide) {
        // Only Size changes; Inputs.Scale still multiplies it when a bitmap is made.
        Inputs.Size = View->size();
    }
    return Inputs;
}

TExportMenu::TExportMenu(QWidget* Window, TSources Sources)
    : QObject(Window), FWindow(Window), FSources(std::move(Sources)) {
    FButton = new QToolButton(Window);
    FButton->setObjectName(QStringLiteral("ExportButton"));
    FButton->setText(QStringLiteral("&Export"));
    FButton->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(FButton);
    // AddSaveAction finds the menu through FButton->menu(), so this has to come before its first
    // call.
    FButton->setMenu(menu);
    AddSaveAction(QStringLiteral("Save Chart as &PNG..."), QStringLiteral("PNG picture (*.png)"),
                  QStringLiteral("png"), true);
    AddSaveAction(QStringLiteral("Save Chart as &SVG..."), QStringLiteral("SVG drawing (*.svg)"),
                  QStringLiteral("svg"), true);
    AddSaveAction(QStringLiteral("Save Report as &HTML..."),
                  QStringLiteral("Web page (*.html *.htm)"), QStringLiteral("html"), false);
    AddSaveAction(QStringLiteral("Save Report as P&DF..."), QStringLiteral("PDF document (*.pdf)"),
                  QStringLiteral("pdf"), false);
    menu->addSeparator();
    FPrint = new QAction(QStringLiteral("&Print..."), Window);
    FPrint->setObjectName(QStringLiteral("PrintAction"));
    FPrint->setShortcut(QKeySequence::Print);
    FPrint->setShortcutContext(Qt::WindowShortcut);
    menu->addAction(FPrint);
    Window->addAction(FPrint);
    connect(FPrint, &QAction::triggered, this, &TExportMenu::PrintClick);
}

void TExportMenu::AddSaveAction(const QString& Text, const QString& Filter,
                                const QString& Suffix, bool Chart) {
    QAction* action = FButton->menu()->addAction(Text);
    // The strings are captured by copy, since the constructor's arguments are temporaries gone
    // before the first click.
    connect(action, &QAction::triggered, this, [this, Text, Filter, Suffix, Chart] {
        // The menu text becomes the dialog's title: "Save Report as P&DF..." turns into "Save
        // Report as PDF".
        QString caption = Text;
        caption.remove(u'&');
        caption.remove(QStringLiteral("..."));
        QString path = AskFileName(caption, Filter);
        if (path.isEmpty())
            return;
        // A name typed without a suffix gets the one of the chosen format.
        if (QFileInfo(path).suffix().isEmpty())
            path += u'.' + Suffix;
        // A typed suffix outranks the item's: "week.svg" entered under the PNG item is written as
        // SVG.
        if (Chart)
            SaveChart(path);
        else
            SaveReport(path);
    });
}

bool TExportMenu::SaveChart(const QString& Path) {
    // std::bad_alloc derives from std::exception, so its handler must stand first or its own
    // message would not be reached.
    try {
        ExportChart(FSources.Chart(), Path);
        return true;
    } catch (const std::bad_alloc&) {
        ShowError(QStringLiteral("Not enough memory to draw the chart; no file was changed."));
    } catch (const std::exception& error) {
        ShowError(QString::fromStdString(error.what()));
    }
    return false;
}

bool TExportMenu::SaveReport(const QString& Path) {
    try {
        // The report's bytes are complete before SaveFileWhole is called, so a missing template
        // ends here with the file untouched.
        ExportReport(FSources.Report(), Path);
        return true;
    } catch (const std::bad_alloc&) {
        ShowError(QStringLiteral("Not enough memory to make the report; no file was changed."));
    } catch (const std::exception& error) {
        ShowError(QString::fromStdString(error.what()));
    }
    return false;
}

// Catches nothing itself: a caller other than PrintClick must handle what drawing throws.
void TExportMenu::PrintOpenTab(QPrinter& Printer) {
    if (FSources.ReportOpen())
        PaintReport(FSources.Report(), Printer);
    else
        PaintChart(FSources.Chart(), Printer);
}

void TExportMenu::PrintClick() {
    try {
        QPrinter printer(QPrinter::HighResolution);
        // Cancelling is not an error: nothing is painted and no message appears.
        if (AskPrinter(printer))
            PrintOpenTab(printer);
    } catch (const std::exception& error) {
        ShowError(QStringLiteral("Cannot print: %1").arg(QString::fromStdString(error.what())));
    }
}

QString TExportMenu::AskFileName(const QString& Caption, const QString& Filter) {
    return QFileDialog::getSaveFileName(FWindow, Caption, QString(), Filter);
}

void TExportMenu::ShowError(const QString& Message) {
    QMessageBox::warning(FWindow, QStringLiteral("Export"), Message);
}

bool TExportMenu::AskPrinter(QPrinter& Printer) {
    QPrintDialog dialog(&Printer, FWindow);
    return dialog.exec() == QDialog::Accepted;
}
