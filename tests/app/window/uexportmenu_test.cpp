#include "app/window/ubmonitor.h"
#include "app/cli/uexport.h"
#include "app/window/uexportmenu.h"

#include "filedialogtesting.h"
#include "windowtesting.h"
#include "qtprinters.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Answers the dialogs itself: the file names given in turn (a dialog beyond them is
// cancelled), the answer about replacing a file, a printer writing a PDF file, and the errors
// kept for the test.
class TTestExportMenu : public TExportMenu {
public:
    using TExportMenu::TExportMenu;
    QStringList FileNames;
    // The names the file dialogs started on.
    QStringList Proposed;
    bool Replace = false;
    // The files the user was asked to replace.
    QStringList AskedToReplace;
    QString PrintFile;
    QStringList Errors;
    // The sizes the size question started on; its answer is the size proposed.
    std::vector<TPictureSize> ProposedSizes;

protected:
    QString AskFileName(const TSaveFormat&, const QString& Start) override {
        Proposed.append(Start);
        return FileNames.isEmpty() ? QString() : FileNames.takeFirst();
    }
    std::optional<TPictureSize> AskPictureSize(const TPictureSize& Start, bool) override {
        ProposedSizes.push_back(Start);
        return Start;
    }
    bool AskReplace(const QString& Path) override {
        AskedToReplace.append(Path);
        return Replace;
    }
    void ShowError(const QString& Message) override { Errors.append(Message); }
    bool AskPrinter(QPrinter& Printer) override {
        Printer.setOutputFormat(QPrinter::PdfFormat);
        Printer.setOutputFileName(PrintFile);
        return !PrintFile.isEmpty();
    }
};

// The platform's own file dialog, answered with keys; only the question about replacing a
// file is answered here, and the picture takes the size proposed.
class TDialogExportMenu : public TExportMenu {
public:
    using TExportMenu::TExportMenu;
    bool Replace = false;
    QStringList AskedToReplace;
    QStringList Errors;

protected:
    bool AskReplace(const QString& Path) override {
        AskedToReplace.append(Path);
        return Replace;
    }
    std::optional<TPictureSize> AskPictureSize(const TPictureSize& Start, bool) override {
        return Start;
    }
    void ShowError(const QString& Message) override { Errors.append(Message); }
};

QByteArray Contents(const QString& Path) {
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& Path, const QByteArray& Bytes) {
    QFile file(Path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Bytes);
}

QAction* MenuEntry(const TExportMenu& Menu, const QString& Start) {
    for (QAction* action : Menu.Button()->menu()->actions()) {
        if (action->text().remove('&').startsWith(Start))
            return action;
    }
    return nullptr;
}

QString PdfText(const QString& Path) {
    QProcess process;
    process.start("pdftotext", {"-enc", "UTF-8", Path, "-"});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

class ExportMenuTest : public testing::Test {
protected:
    ExportMenuTest() {
        Chart.Person = {QStringLiteral("Ann"), EncodeDayNumber(1990, 5, 17)};
        Chart.Now = EncodeDateTime(2026, 12, 16, 15, 0, 0);
        Chart.Size = QSize(300, 200);
        Report.PersonName = QStringLiteral("Ann");
        Report.BirthDate = EncodeDateTime(1990, 5, 17, 0, 0, 0);
        Report.Today = Chart.Now;
    }

    QString Path(const QString& Name) const { return Dir.filePath(Name); }

    QTemporaryDir Dir;
    QWidget Window;
    TChartInputs Chart;
    TReportRequest Report;
    bool ReportOpen = false;
    TTestExportMenu Menu{&Window, {[this] { return Chart; }, [this] { return Report; },
                                   [this] { return ReportOpen; }}};
};

TEST_F(ExportMenuTest, SavesTheChartAndTheReportInTheFormatOfTheSuffix) {
    ASSERT_TRUE(Menu.SaveChart(Path("chart.png")));
    EXPECT_EQ(QImage(Path("chart.png")).size(), QSize(300, 200));
    EXPECT_EQ(QImage(Path("chart.png")), QImage::fromData(ChartBytes(Chart, TChartFormat::Png)));
    ASSERT_TRUE(Menu.SaveChart(Path("chart.svg")));
    EXPECT_TRUE(Contents(Path("chart.svg")).contains("viewBox=\"0 0 300 200\""));
    // A page of the chart's size: 300 × 200 pixels at 96 to the inch.
    ASSERT_TRUE(Menu.SaveChart(Path("chart.pdf")));
    EXPECT_TRUE(Contents(Path("chart.pdf")).contains("/MediaBox [0 0 225.000000 150.000000]"));

    ASSERT_TRUE(Menu.SaveReport(Path("report.html")));
    EXPECT_EQ(Contents(Path("report.html")), ReportPage(Report).toUtf8());
    ASSERT_TRUE(Menu.SaveReport(Path("report.PDF")));
    EXPECT_TRUE(Contents(Path("report.PDF")).startsWith("%PDF-"));
    EXPECT_TRUE(Menu.Errors.isEmpty()) << Menu.Errors.join('\n').toStdString();
}

TEST_F(ExportMenuTest, AFailureIsShownAndChangesNoFile) {
    QFile old(Path("old.png"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("keep me");
    old.close();
    ASSERT_TRUE(QDir(Dir.path()).mkdir("folder.png"));
    struct TCase {
        bool Chart;
        QString Path;
        const char* Message;
    };
    const TCase cases[] = {
        {true, Path("chart.gif"), "a chart is saved as .png, .jpg, .jpeg, .svg or .pdf"},
        {true, Path("report.html"), "a chart is saved as"},
        {false, Path("chart.png"), "a report is saved as .html, .htm or .pdf"},
        {true, Path("no/folder/chart.png"), "the folder does not exist"},
        {false, Path("no/folder/report.pdf"), "the folder does not exist"},
        {true, Path("folder.png"), "is a folder, not a file"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Path.toStdString());
        Menu.Errors.clear();
        EXPECT_FALSE(c.Chart ? Menu.SaveChart(c.Path) : Menu.SaveReport(c.Path));
        ASSERT_EQ(Menu.Errors.size(), 1);
        EXPECT_TRUE(Menu.Errors[0].contains(c.Message)) << Menu.Errors[0].toStdString();
    }
    // A chart that cannot be drawn keeps the old file.
    Chart.Now = EncodeDateTime(1, 1, 2, 0, 0, 0);
    Menu.Errors.clear();
    EXPECT_FALSE(Menu.SaveChart(Path("old.png")));
    EXPECT_EQ(Menu.Errors.size(), 1);
    EXPECT_EQ(Contents(Path("old.png")), "keep me");
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files), QStringList{"old.png"});
}

TEST_F(ExportMenuTest, MenuEntriesAskForANameAndAddTheSuffix) {
    const auto entry = [this](const QString& Start) { return MenuEntry(Menu, Start); };
    const struct {
        const char* Entry;
        const char* Typed;
        const char* Written;
    } cases[] = {
        {"Save Chart as PNG", "a", "a.png"},
        {"Save Chart as JPEG", "f", "f.jpg"},
        {"Save Chart as SVG", "b.svg", "b.svg"},
        {"Save Chart as PDF", "e", "e.pdf"},
        {"Save Report as HTML", "c", "c.html"},
        {"Save Report as PDF", "d", "d.pdf"},
    };
    // Each written file is announced once, so that the window can say where it went.
    QSignalSpy saved(&Menu, &TExportMenu::Saved);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Entry);
        QAction* action = entry(c.Entry);
        ASSERT_NE(action, nullptr);
        Menu.FileNames = {Path(c.Typed)};
        action->trigger();
        EXPECT_TRUE(QFile::exists(Path(c.Written)));
        ASSERT_FALSE(saved.isEmpty());
        EXPECT_EQ(saved.takeFirst().at(0).toString(), Path(c.Written));
    }
    // Cancelling the dialog writes nothing.
    Menu.FileNames.clear();
    entry("Save Chart as PNG")->trigger();
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files).size(), 6);
    EXPECT_TRUE(saved.isEmpty());
    // Each chart's size was asked, starting on the window's chart widened to 1200 x 600.
    ASSERT_EQ(Menu.ProposedSizes.size(), 4u);
    EXPECT_EQ(Menu.ProposedSizes[0].Size, QSize(1200, 600));
    EXPECT_EQ(QImage(Path("a.png")).size(), QSize(1200, 600));
    EXPECT_EQ(QImage(Path("f.jpg")).size(), QSize(1200, 600));
    // The chart's PDF is the chart, the report's the report.
    if (!QStandardPaths::findExecutable("pdftotext").isEmpty()) {
        EXPECT_TRUE(PdfText(Path("e.pdf")).contains("Intellectual"));
        EXPECT_FALSE(PdfText(Path("e.pdf")).contains("Advice"));
        EXPECT_TRUE(PdfText(Path("d.pdf")).contains("Advice"));
    }
    EXPECT_TRUE(Menu.Errors.isEmpty());
    EXPECT_TRUE(Menu.AskedToReplace.isEmpty());
}

// The question is about the file that would be written, the name with its suffix, whether
// the suffix was typed or not. Refused, the dialog comes back on that name; a new name there
// is written instead. Only a yes replaces the file.
TEST_F(ExportMenuTest, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo) {
    const struct {
        const char* Entry;
        const char* Suffix;
    } entries[] = {{"Save Chart as PNG", ".png"},
                   {"Save Chart as SVG", ".svg"},
                   {"Save Chart as PDF", ".pdf"},
                   {"Save Report as HTML", ".html"},
                   {"Save Report as PDF", ".pdf"}};
    for (const auto& e : entries) {
        SCOPED_TRACE(e.Entry);
        QAction* action = MenuEntry(Menu, e.Entry);
        ASSERT_NE(action, nullptr);
        // The chart's and the report's PDF share the suffix; each entry starts afresh.
        QFile::remove(Path("other") + e.Suffix);
        const QString mine = Path("mine") + e.Suffix;
        Write(mine, "old");
        Menu.Replace = false;
        for (const QString& typed : {Path("mine"), mine}) {
            Menu.AskedToReplace.clear();
            Menu.Proposed.clear();
            Menu.FileNames = {typed};
            action->trigger();
            EXPECT_EQ(Menu.AskedToReplace, QStringList{mine});
            EXPECT_EQ(Menu.Proposed, QStringList({QString(), mine}));
            EXPECT_EQ(Contents(mine), "old");
        }

        Menu.AskedToReplace.clear();
        Menu.FileNames = {Path("mine"), Path("other")};
        action->trigger();
        EXPECT_EQ(Menu.AskedToReplace, QStringList{mine});
        EXPECT_EQ(Contents(mine), "old");
        EXPECT_TRUE(QFile::exists(Path("other") + e.Suffix));

        Menu.Replace = true;
        Menu.AskedToReplace.clear();
        Menu.FileNames = {Path("mine")};
        action->trigger();
        EXPECT_EQ(Menu.AskedToReplace, QStringList{mine});
        EXPECT_NE(Contents(mine), "old");
        EXPECT_GT(Contents(mine).size(), 100);
    }
    EXPECT_TRUE(Menu.Errors.isEmpty()) << Menu.Errors.join('\n').toStdString();
}

// Through the real dialog: "mychart" typed where "mychart.svg" exists is asked about as
// "mychart.svg" before anything is written.
TEST_F(ExportMenuTest, TheDialogAddsTheSuffixBeforeTheQuestion) {
    TDialogExportMenu menu(&Window, {[this] { return Chart; }, [this] { return Report; },
                                     [this] { return ReportOpen; }});
    QAction* svg = MenuEntry(menu, "Save Chart as SVG");
    ASSERT_NE(svg, nullptr);
    const QString mine = Path("mychart.svg");
    Write(mine, "old");

    {
        TFileDialogAnswers answers({Path("mychart"), QString()});
        svg->trigger();
        EXPECT_EQ(menu.AskedToReplace, QStringList{mine});
        ASSERT_EQ(answers.Proposed().size(), 2);
        EXPECT_EQ(answers.Proposed()[1], "mychart.svg");
        EXPECT_EQ(Contents(mine), "old");
    }
    menu.Replace = true;
    menu.AskedToReplace.clear();
    {
        TFileDialogAnswers answers({Path("mychart")});
        svg->trigger();
        EXPECT_EQ(menu.AskedToReplace, QStringList{mine});
        EXPECT_TRUE(Contents(mine).contains("<svg"));
    }
    // A new name is written without a question.
    menu.AskedToReplace.clear();
    {
        TFileDialogAnswers answers({Path("fresh")});
        svg->trigger();
        EXPECT_TRUE(menu.AskedToReplace.isEmpty());
        EXPECT_TRUE(Contents(Path("fresh.svg")).contains("<svg"));
    }
    EXPECT_TRUE(menu.Errors.isEmpty()) << menu.Errors.join('\n').toStdString();
}

TEST_F(ExportMenuTest, PrintsTheOpenTab) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed";
    EXPECT_EQ(Menu.PrintAction()->shortcut(), QKeySequence(QKeySequence::Print));
    EXPECT_TRUE(Window.actions().contains(Menu.PrintAction()));

    ReportOpen = true;
    Menu.PrintFile = Path("report.pdf");
    Menu.PrintAction()->trigger();
    const QString report = PdfText(Path("report.pdf"));
    EXPECT_TRUE(report.contains("Physical"));
    EXPECT_TRUE(report.contains("Advice"));

    ReportOpen = false;
    Menu.PrintFile = Path("chart.pdf");
    Menu.PrintAction()->trigger();
    ASSERT_TRUE(Contents(Path("chart.pdf")).startsWith("%PDF-"));
    // The chart, drawn as shapes and text at the printer's resolution rather than as a
    // picture of pixels: its legend's words, none of the report's, and its red Physical curve.
    EXPECT_FALSE(Contents(Path("chart.pdf")).contains("/Subtype /Image"));
    EXPECT_TRUE(PdfText(Path("chart.pdf")).contains("Intellectual"));
    EXPECT_FALSE(PdfText(Path("chart.pdf")).contains("Advice"));
    QProcess render;
    render.start("pdftoppm", {"-r", "30", "-png", "-singlefile", Path("chart.pdf"), Dir.filePath("page")});
    ASSERT_TRUE(render.waitForFinished(60000));
    const QImage page(Dir.filePath("page.png"));
    ASSERT_FALSE(page.isNull());
    bool red = false;
    for (int y = 0; y < page.height() && !red; ++y) {
        for (int x = 0; x < page.width() && !red; ++x) {
            const QRgb c = page.pixel(x, y);
            red = qRed(c) > 200 && qGreen(c) < 90 && qBlue(c) < 90;
        }
    }
    EXPECT_TRUE(red);
    QFile::remove(Dir.filePath("page.png"));

    // A cancelled print dialog prints nothing.
    Menu.PrintFile.clear();
    Menu.PrintAction()->trigger();
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files), QStringList({"chart.pdf", "report.pdf"}));
    EXPECT_TRUE(Menu.Errors.isEmpty());
}

TEST(ProposedPictureSize, IsTheSizeOnScreenButAtLeast1200By600) {
    const struct {
        QSize OnScreen;
        QSize Proposed;
    } cases[] = {
        {{996, 169}, {1200, 600}},    // a strip in a small window
        {{300, 200}, {1200, 600}},
        {{1400, 700}, {1400, 700}},   // a large window keeps its chart's size
        {{1600, 300}, {1600, 600}},   // each side on its own
        {{9000, 700}, {8192, 700}},   // never more than a picture may have
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProposedPictureSize(c.OnScreen), c.Proposed) << c.OnScreen.width();
}

// Presses keys in the picture size dialogs that open while it lives, as a user does: each
// dialog in turn gets the next script, which types into whatever has the focus. A dialog
// beyond the scripts is cancelled with Escape.
class TSizeDialogKeys : public QObject {
public:
    using TScript = std::function<void(TPictureSizeDialog&)>;

    explicit TSizeDialogKeys(std::vector<TScript> Scripts) : FScripts(std::move(Scripts)) {
        connect(&FTimer, &QTimer::timeout, this, &TSizeDialogKeys::Answer);
        FTimer.start(20);
    }

    // Keys for the focused control, which changes with Tab.
    static void Type(const QString& Text) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), Text);
    }
    static void Press(Qt::Key Key) { QTest::keyClick(QApplication::focusWidget(), Key); }

    int Dialogs = 0;

private:
    void Answer() {
        auto* dialog = qobject_cast<TPictureSizeDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || dialog == FLast)
            return;
        if (!dialog->isActiveWindow() || !QApplication::focusWidget()) {
            dialog->activateWindow();
            return;
        }
        FLast = dialog;
        ++Dialogs;
        if (FScripts.empty()) {
            Press(Qt::Key_Escape);
            return;
        }
        const TScript script = FScripts.front();
        FScripts.erase(FScripts.begin());
        script(*dialog);
    }

    std::vector<TScript> FScripts;
    QTimer FTimer;
    QPointer<TPictureSizeDialog> FLast;
};

// Answers the file dialog itself and leaves the size to the real dialog.
class TSizeExportMenu : public TExportMenu {
public:
    using TExportMenu::TExportMenu;
    QString FileName;
    QStringList Errors;

protected:
    QString AskFileName(const TSaveFormat&, const QString&) override { return FileName; }
    void ShowError(const QString& Message) override { Errors.append(Message); }
};

// The size dialog with the keyboard alone: it starts on the proposed size with the width's
// digits selected; Tab goes on to the height and the scale, Enter accepts, Escape cancels and
// writes nothing. A picture too large is refused in words until it is smaller.
TEST_F(ExportMenuTest, ThePictureSizeIsAskedAndAnsweredWithKeys) {
    using TKeys = TSizeDialogKeys;
    TSizeExportMenu menu(&Window, {[this] { return Chart; }, [this] { return Report; },
                                   [this] { return ReportOpen; }});
    QSignalSpy saved(&menu, &TExportMenu::Saved);
    QString refusal;
    bool stayedOpen = false;
    bool scaleShown = true;
    struct TCase {
        const char* Entry;
        const char* File;
        TKeys::TScript Keys;
        // The picture written, or none.
        QSize Pixels;
    };
    const std::vector<TCase> cases = {
        {"Save Chart as PNG", "typed.png",
         [](TPictureSizeDialog&) {
             TKeys::Type("640");
             TKeys::Press(Qt::Key_Tab);
             TKeys::Type("320");
             TKeys::Press(Qt::Key_Tab);
             TKeys::Type("2");
             TKeys::Press(Qt::Key_Return);
         },
         {1280, 640}},
        {"Save Chart as JPEG", "proposed.jpg", [](TPictureSizeDialog&) { TKeys::Press(Qt::Key_Enter); },
         {1200, 600}},
        {"Save Chart as SVG", "drawing.svg",
         [&](TPictureSizeDialog& Dialog) {
             scaleShown = Dialog.findChild<QSpinBox*>("PictureScale")->isVisible();
             TKeys::Type("500");
             TKeys::Press(Qt::Key_Tab);
             TKeys::Type("250");
             TKeys::Press(Qt::Key_Return);
         },
         {500, 250}},
        {"Save Chart as PDF", "cancelled.pdf", [](TPictureSizeDialog&) { TKeys::Press(Qt::Key_Escape); },
         {}},
        {"Save Chart as PNG", "toolarge.png",
         [&](TPictureSizeDialog& Dialog) {
             TKeys::Type("5000");
             TKeys::Press(Qt::Key_Tab);
             TKeys::Press(Qt::Key_Tab);
             TKeys::Type("2");
             TKeys::Press(Qt::Key_Return);
             stayedOpen = Dialog.isVisible();
             refusal = Dialog.findChild<QLabel*>("PictureResult")->text();
             TKeys::Press(Qt::Key_Escape);
         },
         {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.File);
        QAction* action = MenuEntry(menu, c.Entry);
        ASSERT_NE(action, nullptr);
        menu.FileName = Path(c.File);
        TKeys keys({c.Keys});
        action->trigger();
        EXPECT_EQ(keys.Dialogs, 1);
        EXPECT_EQ(QFile::exists(Path(c.File)), c.Pixels.isValid());
        EXPECT_EQ(saved.size(), c.Pixels.isValid() ? 1 : 0);
        saved.clear();
    }
    // A picture of pixels is the chart drawn at the size and scale typed.
    TChartInputs typed = Chart;
    typed.Size = {640, 320};
    typed.Scale = 2;
    EXPECT_EQ(QImage(Path("typed.png")), QImage::fromData(ChartBytes(typed, TChartFormat::Png)));
    EXPECT_EQ(QImage(Path("proposed.jpg")).size(), QSize(1200, 600));
    // A drawing has no pixels of its own, and so no scale to ask for.
    EXPECT_FALSE(scaleShown);
    EXPECT_TRUE(Contents(Path("drawing.svg")).contains("viewBox=\"0 0 500 250\""));
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(refusal.toStdString(), "10000 \u00D7 1200 pixels is more than 8192 either way.");
    EXPECT_TRUE(menu.Errors.isEmpty()) << menu.Errors.join('\n').toStdString();
}

// The window on the afternoon of 16 December 2026.
class MonitorExportTest : public WindowTest {
protected:
    void SetUp() override {
        Now = EncodeDateTime(2026, 12, 16, 15, 0, 0);
        WindowTest::SetUp();
    }
};

// The window's button sits beside its tabs and exports what the window shows.
TEST_F(MonitorExportTest, ExportsWhatTheWindowShows) {
    auto* tabs = Window->findChild<QTabWidget*>("PageControl1");
    ASSERT_NE(tabs, nullptr);
    ASSERT_NE(Window->Exporter(), nullptr);
    // Over the tabs' right end, beside the window's menu.
    ASSERT_NE(tabs->cornerWidget(Qt::TopRightCorner), nullptr);
    EXPECT_EQ(Window->Exporter()->Button()->parentWidget(), tabs->cornerWidget(Qt::TopRightCorner));

    QTemporaryDir dir;
    ASSERT_TRUE(Window->Exporter()->SaveReport(dir.filePath("report.html")));
    EXPECT_EQ(Contents(dir.filePath("report.html")), ReportPage(Window->ReportRequest()).toUtf8());
    EXPECT_TRUE(Contents(dir.filePath("report.html")).contains("Orvel<br>"));
    // Hidden, the chart has no size on screen and is saved at the default size.
    ASSERT_TRUE(Window->Exporter()->SaveChart(dir.filePath("chart.png")));
    EXPECT_EQ(QImage(dir.filePath("chart.png")).size(), QSize(800, 400));
}

}  // namespace
