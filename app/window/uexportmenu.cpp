/*
 * Turns a menu choice into a saved file or a printed page. A save runs through ChooseSaveName,
 * then for a chart through the size dialog, then through SaveChart or SaveReport, and Saved is
 * emitted only after success. The chart and the report are fetched through FSources when they are
 * needed and not kept between exports. Failures arrive as exceptions, which SaveChart, SaveReport
 * and PrintClick turn into a ShowError message. The dialogs are reached through virtual methods,
 * so the flow itself does not depend on a real one.
 */
#include "app/window/uexportmenu.h"

#include "app/cli/uexport.h"
#include "app/cli/uparsers.h"
#include "app/settings/usavefile.h"

#include "lang/utranslations.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

#include <exception>
#include <new>

// A null or hidden View, or one too small in either direction, leaves the size alone: a view of 49
// by 600 is not used. The scale is never touched.
TChartInputs ExportedChart(TChartInputs Inputs, const QWidget* View) {
    // Smaller than this, a chart has no room for its labels.
    constexpr int SmallestSide = 50;
    if (View && View->isVisible() && View->width() >= SmallestSide &&
        View->height() >= SmallestSide) {
        Inputs.Size = View->size();
    }
    return Inputs;
}

// Each side is treated by itself, so the proportions may change: 800 by 900 becomes 1200 by 900,
// and 10000 by 500 becomes 8192 by 600.
QSize ProposedPictureSize(QSize OnScreen) {
    return OnScreen.expandedTo(QSize(1200, 600)).boundedTo(QSize(MaxChartSide, MaxChartSide));
}

// The scale box is made for drawings too, but hidden, and its hidden state is what Value and Check
// later go by. Check runs last because it writes to the label and the OK button, and it gives both
// their first state.
TPictureSizeDialog::TPictureSizeDialog(QWidget* Parent, const TPictureSize& Proposed, bool Pixels)
    : QDialog(Parent) {
    setWindowTitle(tr("Picture Size"));
    const auto spin = [this](const char* Name, int Least, int Most, int Value) {
        auto* box = new QSpinBox(this);
        box->setObjectName(QLatin1String(Name));
        box->setRange(Least, Most);
        box->setValue(Value);
        // Typing replaces the value rather than adding digits to it.
        box->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
        return box;
    };
    FWidth = spin("PictureWidth", MinChartSide, MaxChartSide, Proposed.Size.width());
    FWidth->setSuffix(tr(" px"));
    FHeight = spin("PictureHeight", MinChartSide, MaxChartSide, Proposed.Size.height());
    FHeight->setSuffix(tr(" px"));
    FScale = spin("PictureScale", 1, MaxChartScale, Proposed.Scale);
    FScale->setSuffix(QStringLiteral(" \u00D7"));
    FScale->setAccessibleDescription(
        tr("Device pixels per pixel: a sharper picture of the same chart"));
    FResult = new QLabel(this);
    FResult->setObjectName(QStringLiteral("PictureResult"));
    FButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto* form = new QFormLayout;
    form->addRow(tr("&Width:"), FWidth);
    form->addRow(tr("&Height:"), FHeight);
    if (Pixels)
        form->addRow(tr("&Scale:"), FScale);
    else
        FScale->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(FResult);
    layout->addWidget(FButtons);

    // Wide enough for the longest refusal, so that the dialog need not grow while one types.
    const QString longest = tr("%1 \u00D7 %2 pixels is more than %3 either way.")
                                .arg(MaxChartSide * MaxChartScale)
                                .arg(MaxChartSide * MaxChartScale)
                                .arg(MaxChartSide);
    // Both sides at 8192 with scale 4 give 32768 by 32768, the largest numbers the fields can
    // produce.
    FResult->setMinimumWidth(FResult->fontMetrics().horizontalAdvance(longest));

    connect(FButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(FButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    for (QSpinBox* box : {FWidth, FHeight, FScale})
        connect(box, &QSpinBox::valueChanged, this, &TPictureSizeDialog::Check);
    // With the width selected, the first digits typed replace the proposed number.
    FWidth->setFocus();
    FWidth->selectAll();
    Check();
}

// A drawing always gets scale 1, whatever scale was proposed. The test is isHidden and not
// isVisible, because nothing is visible before the dialog opens or after it closes, which is when
// Value is read; isHidden is true only for the box that was hidden on purpose.
TPictureSize TPictureSizeDialog::Value() const {
    return {QSize(FWidth->value(), FHeight->value()), FScale->isHidden() ? 1 : FScale->value()};
}

// The line under the fields says what will be written, or why it cannot be.
void TPictureSizeDialog::Check() {
    const TPictureSize value = Value();
    const QSize pixels = value.Size * value.Scale;
    // The limit holds for the device pixels, not for the fields alone: 3000 by 2000 fits at scale
    // 2 (6000 by 4000) but not at scale 3 (9000 by 6000). A drawing always fits, since its scale
    // is 1 and the fields stop at the limit.
    const bool fits = std::max(pixels.width(), pixels.height()) <= MaxChartSide;
    if (!fits) {
        FResult->setText(tr("%1 \u00D7 %2 pixels is more than %3 either way.")
                             .arg(pixels.width())
                             .arg(pixels.height())
                             .arg(MaxChartSide));
    } else if (FScale->isHidden()) {
        FResult->setText(tr("A drawing of %1 \u00D7 %2 pixels, sharp at any size.")
                             .arg(pixels.width())
                             .arg(pixels.height()));
    } else {
        FResult->setText(
            tr("A picture of %1 \u00D7 %2 pixels.").arg(pixels.width()).arg(pixels.height()));
    }
    // With OK disabled, Enter cannot accept a refused size either.
    FButtons->button(QDialogButtonBox::Ok)->setEnabled(fits);
}

// Loops until there is a usable name or a cancel. The suffix is added before the file is looked
// for, so the question is about the file that would really be replaced: "chart" becomes
// "chart.png", and if replacing that is refused, AskName starts again on "chart.png". A name with
// any suffix, such as "chart.v2", is kept as typed.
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
        const QFileInfo target(path);
        if (!target.exists() || target.isDir() || AskReplace(path))
            return path;
        proposed = path;
    }
}

QString AskSaveFileName(QWidget* Parent, const TSaveFormat& Format, const QString& Proposed) {
    QFileDialog dialog(Parent, Format.Caption, QString(), Format.Filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Where the dialog adds this suffix itself, ChooseSaveName finds it in place and adds no
    // second one.
    dialog.setDefaultSuffix(Format.Suffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!Proposed.isEmpty())
        dialog.selectFile(Proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// A free function has no tr of its own, so the text is looked up in TExportMenu's context.
bool AskReplaceFile(QWidget* Parent, const QString& Title, const QString& Path) {
    QMessageBox box(
        QMessageBox::Warning, Title,
        QCoreApplication::translate("TExportMenu", "%1 already exists.\nDo you want to replace it?")
            .arg(QDir::toNativeSeparators(Path)),
        QMessageBox::Yes | QMessageBox::No, Parent);
    // A file's name is shown as it is, never read as markup.
    box.setTextFormat(Qt::PlainText);
    // Enter on the untouched box keeps the existing file, and so does any answer other than Yes.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

TExportMenu::TExportMenu(QWidget* Window, TSources Sources)
    : QObject(Window), FWindow(Window), FSources(std::move(Sources)) {
    FButton = new QToolButton(Window);
    FButton->setObjectName(QStringLiteral("ExportButton"));

    FButton->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(FButton);
    // The menu must be attached before the first AddSaveAction, which finds it through the button.
    FButton->setMenu(menu);
    AddSaveAction(QT_TR_NOOP("Save Chart as &PNG..."), QT_TR_NOOP("PNG picture (*.png)"), "png",
                  true);
    AddSaveAction(QT_TR_NOOP("Save Chart as &JPEG..."), QT_TR_NOOP("JPEG picture (*.jpg *.jpeg)"),
                  "jpg", true);
    AddSaveAction(QT_TR_NOOP("Save Chart as &SVG..."), QT_TR_NOOP("SVG drawing (*.svg)"), "svg",
                  true);
    AddSaveAction(QT_TR_NOOP("Save Chart as PD&F..."), QT_TR_NOOP("PDF document (*.pdf)"), "pdf",
                  true);
    AddSaveAction(QT_TR_NOOP("Save Report as &HTML..."), QT_TR_NOOP("Web page (*.html *.htm)"),
                  "html", false);
    AddSaveAction(QT_TR_NOOP("Save Report as P&DF..."), QT_TR_NOOP("PDF document (*.pdf)"), "pdf",
                  false);
    menu->addSeparator();
    FPrint = new QAction(Window);
    Retranslated(FButton, [this] {
        FButton->setText(tr("&Export"));
        FPrint->setText(tr("&Print..."));
    });
    FPrint->setObjectName(QStringLiteral("PrintAction"));
    FPrint->setShortcut(QKeySequence::Print);
    FPrint->setShortcutContext(Qt::WindowShortcut);
    menu->addAction(FPrint);
    // The action sits in the menu and on the window, so its shortcut works while the menu is
    // closed.
    Window->addAction(FPrint);
    connect(FPrint, &QAction::triggered, this, &TExportMenu::PrintClick);
}

// Text, Filter and Suffix are kept as bare pointers by the callbacks, so they must live as long as
// the menu does; string literals do. Chart decides between chart and report, which the suffix
// cannot: "pdf" serves both.
void TExportMenu::AddSaveAction(const char* Text, const char* Filter, const char* Suffix,
                                bool Chart) {
    QAction* action = FButton->menu()->addAction(QString());
    Retranslated(action, [action, Text] { action->setText(tr(Text)); });
    connect(action, &QAction::triggered, this, [this, Text, Filter, Suffix, Chart] {
        // The dialog's title is the item's words, without its key and dots.
        QString caption = tr(Text);
        caption.remove(u'&');
        caption.remove(QStringLiteral("..."));
        // A translation may end in the single ellipsis character instead of three dots.
        caption.remove(u'\u2026');
        const TSaveFormat format{caption, tr(Filter), QString::fromLatin1(Suffix)};
        const QString path = ChooseSaveName(
            [this, &format](const QString& Proposed) { return AskFileName(format, Proposed); },
            [this](const QString& Path) { return AskReplace(Path); }, format.Suffix);
        if (path.isEmpty())
            return;
        if (Chart)
            SaveChartAs(path);
        else if (SaveReport(path))
            emit Saved(path);
    });
}

// The size is asked once the name is known, since the name's suffix decides whether the
// picture has pixels (and so a scale). A name the chart cannot be saved under is refused by
// SaveChart without the question.
void TExportMenu::SaveChartAs(const QString& Path) {
    // Stays empty for a name without a chart format; SaveChart is then left to report the failure.
    std::optional<TPictureSize> size;
    if (const std::optional<TChartFormat> format = ChartFormatOf(Path)) {
        // Only the size and scale of this copy are used, as the dialog's proposal; SaveChart
        // fetches the chart again when it writes.
        const TChartInputs shown = FSources.Chart();
        // The name decides here, not the menu item: "a.svg" typed under the PNG item is a drawing
        // and is asked for no scale.
        const bool pixels = *format == TChartFormat::Png || *format == TChartFormat::Jpeg;
        size = AskPictureSize({ProposedPictureSize(shown.Size), shown.Scale}, pixels);
        if (!size)
            return;
    }
    if (SaveChart(Path, size))
        emit Saved(Path);
}

// The inputs are fetched inside the try, so a failure to gather them is shown like a failure to
// write. std::bad_alloc derives from std::exception, so its handler has to come first or its own
// message would never appear. Saved is left to the caller, so a direct call emits nothing.
bool TExportMenu::SaveChart(const QString& Path, const std::optional<TPictureSize>& Size) {
    try {
        TChartInputs inputs = FSources.Chart();
        if (Size) {
            inputs.Size = Size->Size;
            inputs.Scale = Size->Scale;
        }
        ExportChart(inputs, Path);
        return true;
    } catch (const std::bad_alloc&) {
        ShowError(tr("Not enough memory to draw the chart; no file was changed."));
    } catch (const std::exception& error) {
        ShowError(QString::fromStdString(error.what()));
    }
    return false;
}

// Handles failures as SaveChart does; a report has no size to set.
bool TExportMenu::SaveReport(const QString& Path) {
    try {
        ExportReport(FSources.Report(), Path);
        return true;
    } catch (const std::bad_alloc&) {
        ShowError(tr("Not enough memory to make the report; no file was changed."));
    } catch (const std::exception& error) {
        ShowError(QString::fromStdString(error.what()));
    }
    return false;
}

// Catches nothing itself: a caller other than PrintClick must be ready for exceptions from the
// sources or the painting.
void TExportMenu::PrintOpenTab(QPrinter& Printer) {
    if (FSources.ReportOpen())
        PaintReport(FSources.Report(), Printer);
    else
        PaintChart(FSources.Chart(), Printer);
}

void TExportMenu::PrintClick() {
    // Exceptions must end here, since Qt does not support throwing out of a slot into its event
    // loop. The printer is made anew for each print, so choices made in the dialog are not carried
    // over by this object, and a cancelled dialog prints nothing.
    try {
        QPrinter printer(QPrinter::HighResolution);
        if (AskPrinter(printer))
            PrintOpenTab(printer);
    } catch (const std::exception& error) {
        ShowError(tr("Cannot print: %1").arg(QString::fromStdString(error.what())));
    }
}

QString TExportMenu::AskFileName(const TSaveFormat& Format, const QString& Proposed) {
    return AskSaveFileName(FWindow, Format, Proposed);
}

std::optional<TPictureSize> TExportMenu::AskPictureSize(const TPictureSize& Proposed, bool Pixels) {
    TPictureSizeDialog dialog(FWindow, Proposed, Pixels);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Value();
}

bool TExportMenu::AskReplace(const QString& Path) {
    return AskReplaceFile(FWindow, tr("Export"), Path);
}

void TExportMenu::ShowError(const QString& Message) {
    QMessageBox::warning(FWindow, tr("Export"), Message);
}

bool TExportMenu::AskPrinter(QPrinter& Printer) {
    QPrintDialog dialog(&Printer, FWindow);
    return dialog.exec() == QDialog::Accepted;
}
