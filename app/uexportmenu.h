#pragma once

// The window's Export button: saves the chart as PNG or SVG and the report as HTML or PDF,
// and prints the chart or the report of the open tab through the platform's print dialog
// (Ctrl+P). The files are written whole or not at all; an error is shown and changes no
// file.

#include "bio/uchartinputs.h"
#include "report/ureport.h"

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QPrinter;
class QToolButton;
class QWidget;

// The inputs drawn at the size View shows them, when View is on screen and at least 50
// pixels each way; otherwise at the inputs' own size.
TChartInputs ExportedChart(TChartInputs Inputs, const QWidget* View);

class TExportMenu : public QObject {
    Q_OBJECT

public:
    // What the window shows now; asked afresh for every export.
    struct TSources {
        std::function<TChartInputs()> Chart;
        std::function<TReportRequest()> Report;
        // Whether the report's tab is the open one, for printing.
        std::function<bool()> ReportOpen;
    };

    // The button and the print action belong to Window, which dialogs are centred on.
    TExportMenu(QWidget* Window, TSources Sources);

    QToolButton* Button() const { return FButton; }
    // Ctrl+P, added to the window.
    QAction* PrintAction() const { return FPrint; }

    // Write the file by its suffix; true when it was written. A failure is shown through
    // ShowError and leaves the file as it was.
    bool SaveChart(const QString& Path);
    bool SaveReport(const QString& Path);
    // Lays the open tab's chart or report out on Printer.
    void PrintOpenTab(QPrinter& Printer);

protected:
    // The file name the user picks, or empty when they cancel; tests answer it themselves.
    virtual QString AskFileName(const QString& Caption, const QString& Filter);
    // Shows a failure in a message box; tests record it instead.
    virtual void ShowError(const QString& Message);
    // Runs the print dialog on Printer; false when the user cancels.
    virtual bool AskPrinter(QPrinter& Printer);

private:
    void AddSaveAction(const QString& Text, const QString& Filter, const QString& Suffix,
                       bool Chart);
    void PrintClick();

    QWidget* FWindow;
    TSources FSources;
    QToolButton* FButton = nullptr;
    QAction* FPrint = nullptr;
};
