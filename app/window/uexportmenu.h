#pragma once

// The window's Export button: saves the chart as PNG, JPEG, SVG or PDF, at a size the user
// picks, and the report as HTML or PDF, and prints the chart or the report of the open tab through the platform's print dialog
// (Ctrl+P). The files are written whole or not at all; an error is shown and changes no
// file. A name typed without a suffix gets the format's, and an existing file of that whole
// name is replaced only when the user says so.

#include "bio/uchartinputs.h"
#include "report/ureport.h"

#include <QDialog>
#include <QObject>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QAction;
class QDialogButtonBox;
class QLabel;
class QPrinter;
class QSpinBox;
class QToolButton;
class QWidget;

// The inputs drawn at the size View shows them, when View is on screen and at least 50
// pixels each way; otherwise at the inputs' own size.
TChartInputs ExportedChart(TChartInputs Inputs, const QWidget* View);

// The size of a chart's picture: pixels each way, and device pixels per pixel (1 .. 4) of a
// picture made of pixels, as the command line's --size and --scale give them.
struct TPictureSize {
    QSize Size;
    int32_t Scale = 1;
};

// The size an export starts on: the chart's size on screen, but at least 1200 pixels wide
// and 600 tall, so that a chart squeezed into a small window still makes a useful picture.
QSize ProposedPictureSize(QSize OnScreen);

// Asks for the width and height of the picture, and for a picture of pixels the scale too;
// Enter accepts and Escape cancels. A picture of more than 8192 pixels either way is refused
// with a line that says so, and the dialog cannot be accepted until it is smaller.
class TPictureSizeDialog : public QDialog {
    Q_OBJECT

public:
    TPictureSizeDialog(QWidget* Parent, const TPictureSize& Proposed, bool Pixels);

    TPictureSize Value() const;

private:
    void Check();

    QSpinBox* FWidth;
    QSpinBox* FHeight;
    QSpinBox* FScale;
    QLabel* FResult;
    QDialogButtonBox* FButtons;
};

// A format a file is saved in, as a save dialog offers it.
struct TSaveFormat {
    QString Caption;
    // "PNG picture (*.png)"
    QString Filter;
    // "png", given to a name typed without one.
    QString Suffix;
};

// The name to save under: AskName's answer (AskName starts on the name it is given) with
// Suffix added to a name that has none. When that names an existing file, AskReplace
// decides; refused, AskName comes back on that name. Empty when the user cancels.
QString ChooseSaveName(const std::function<QString(const QString&)>& AskName,
                       const std::function<bool(const QString&)>& AskReplace,
                       const QString& Suffix, const QString& Proposed = {});
// The platform's dialog for a file to save to, on Proposed when given; empty when cancelled.
// It leaves the question about an existing file to ChooseSaveName: some platforms' dialogs
// would ask about the name before its suffix, and so never about the file replaced.
QString AskSaveFileName(QWidget* Parent, const TSaveFormat& Format, const QString& Proposed);
// Asks in a message box whether the existing file Path is to be replaced.
bool AskReplaceFile(QWidget* Parent, const QString& Title, const QString& Path);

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
    // ShowError and leaves the file as it was. The chart is drawn at Size when given, else
    // at the size the window's chart has.
    bool SaveChart(const QString& Path, const std::optional<TPictureSize>& Size = {});
    bool SaveReport(const QString& Path);
    // Lays the open tab's chart or report out on Printer.
    void PrintOpenTab(QPrinter& Printer);

signals:
    // A file chosen from the menu was written whole.
    void Saved(const QString& Path);

protected:
    // The file name the user picks in Format, starting on Proposed, or empty when they
    // cancel; tests answer it themselves.
    virtual QString AskFileName(const TSaveFormat& Format, const QString& Proposed);
    // Whether the existing file Path is to be replaced; tests answer it themselves.
    virtual bool AskReplace(const QString& Path);
    // The size of the picture, starting on Proposed (Pixels: a picture of pixels, which has a
    // scale), or none when the user cancels.
    virtual std::optional<TPictureSize> AskPictureSize(const TPictureSize& Proposed, bool Pixels);
    // Shows a failure in a message box; tests record it instead.
    virtual void ShowError(const QString& Message);
    // Runs the print dialog on Printer; false when the user cancels.
    virtual bool AskPrinter(QPrinter& Printer);

private:
    // Text and Filter are untranslated texts, which the item translates as the language
    // changes.
    void AddSaveAction(const char* Text, const char* Filter, const char* Suffix, bool Chart);
    void PrintClick();
    void SaveChartAs(const QString& Path);

    QWidget* FWindow;
    TSources FSources;
    QToolButton* FButton = nullptr;
    QAction* FPrint = nullptr;
};
