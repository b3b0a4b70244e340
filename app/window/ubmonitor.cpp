#include "app/window/ubmonitor.h"

#include "app/window/ucharacterlimit.h"
#include "app/window/uchartgestures.h"
#include "app/window/uchartreadout.h"
#include "app/window/uchecklistbox.h"
#include "app/window/ucomboaccess.h"
#include "app/window/ucompare.h"
#include "app/window/ucriticalpage.h"
#include "app/common/udayclock.h"
#include "app/window/udaycontrol.h"
#include "app/window/uexportmenu.h"
#include "app/window/ulanguagebox.h"
#include "app/common/ulookmenu.h"
#include "app/window/uperiodbox.h"
#include "app/window/upersonpicker.h"
#include "app/settings/usettings.h"
#include "app/window/uwindowkeys.h"
#include "app/window/uwindowlayout.h"

#include "app/cli/uexport.h"
#include "bio/ubio.h"
#include "lang/ulang.h"
#include "lang/utext.h"
#include "lang/utranslations.h"
#include "plot/uotherpanels.h"
#include "app/window/uiepanel.h"
#include "report/ureport.h"

#include <QAction>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdio>

namespace {

const QString IconResource = QStringLiteral(":/trivane.png");

DayNumber BirthDayOf(const QDate& Date) {
    // The date edit never holds an unreadable date; were it empty, the empty date stands in.
    if (!Date.isValid())
        return DayNumberOffset;
    return EncodeDayNumber(Date.year(), Date.month(), Date.day());
}

}  // namespace

TBMonitor::TBMonitor(std::function<TDateTime()> Clock, QWidget* Parent)
    : QMainWindow(Parent), FDay(new TDayClock(std::move(Clock), this)) {
    UseNamedComboBoxes();
    CreateControls();
    OpenSettings();
    RestoreLanguage();
    CreateWindowMenu();
    PageControl1->setCurrentIndex(0);
    CreateChart();
    CreateReportView();
    CreateExportMenu();
    FPersonName = QStringLiteral("Orvel");
    ConnectControls();
    AddWindowKeys(*this, *PageControl1, *FItems.Exit,
                  [this](const QString& Text) { Inform(Text); });
    ShowKeyboardFocus(*this);
    StartWithToday();
    RestoreSettings();
}

TBMonitor::~TBMonitor() {
    // The controls die after this body and may still report a change or a lost focus on
    // the way; nothing of this window may answer them any more.
    for (QObject* child : findChildren<QObject*>()) {
        child->removeEventFilter(this);
        disconnect(child, nullptr, this, nullptr);
    }
    // The view goes before the chart whose scene it shows.
    delete FChartView;
    FChart.reset();
}

void TBMonitor::CreateControls() {
    Retranslated(this, [this] { setWindowTitle(tr("Today's Biorhythm Report")); });
    // The title bar offers the window menu, maximising and closing; no minimising, since
    // closing already hides the window to the tray.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(IconResource));
    resize(780, 600);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* panel1 = new QWidget(central);
    panel1->setObjectName(QStringLiteral("Panel1"));
    // As high as its contents: the cycle list shows all its rows.
    panel1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* top = new QHBoxLayout(panel1);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(CreatePersonData());
    top->addWidget(CreateReportSettings(), 1);
    // Made now, for the saved people fill its picker; it goes under the chart, whose second
    // person it picks, so that the row above keeps a width small screens have.
    FCompare = new TCompareBar();
    CreateLanguageControls(top);
    layout->addWidget(panel1);

    CreatePages();
    PageControl1->setParent(central);
    layout->addWidget(PageControl1, 1);
    setCentralWidget(central);
    CreateStatusLine();
}

QWidget* TBMonitor::CreateReportSettings() {
    auto* group = new QGroupBox;
    group->setObjectName(QStringLiteral("GroupBox2"));
    auto* layout = new QHBoxLayout(group);

    auto* panel4 = new QWidget(group);
    auto* periodLayout = new QVBoxLayout(panel4);
    periodLayout->setContentsMargins(0, 0, 0, 0);
    // A column of 103 pixels, as wide as its spin box needs, never less than the caption.
    periodLayout->addSpacerItem(new QSpacerItem(103, 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
    QLabel* periodLabel = CaptionLabel(QString(), panel4);
    periodLayout->addWidget(periodLabel);
    UpDownPeriod = new TPeriodBox(panel4);
    UpDownPeriod->setObjectName(QStringLiteral("UpDownPeriod"));
    periodLabel->setBuddy(UpDownPeriod);
    periodLayout->addWidget(UpDownPeriod);
    // Under the period rather than beside it: the row keeps a width small screens have.
    FDayControl = new TDayControl(this, panel4);
    periodLayout->addWidget(FDayControl);
    periodLayout->addStretch();
    layout->addWidget(panel4);

    bv = new TCheckListBox(group);
    bv->setObjectName(QStringLiteral("bv"));
    layout->addWidget(bv, 1);
    Retranslated(group, [=, this] {
        group->setTitle(tr(" Report Settings "));
        group->setAccessibleName(tr("Report Settings"));
        periodLabel->setText(tr("Calculation &Period"));
        UpDownPeriod->setToolTip(tr("Period for a display and reports (days)"));
        UpDownPeriod->setAccessibleName(tr("Calculation period in days"));
        bv->setAccessibleName(tr("Cycles shown"));
        bv->setToolTip(tr("Tick the cycles the chart shows"));
        // A list's screen-reader description is its own, not its tooltip.
        bv->setAccessibleDescription(bv->toolTip());
    });
    return group;
}

void TBMonitor::CreatePages() {
    PageControl1 = new QTabWidget;
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    auto* reportLayout = new QVBoxLayout(TabSheet2);
    reportLayout->setContentsMargins(0, 0, 0, 0);
    PageControl1->addTab(TabSheet1, QString());
    PageControl1->addTab(TabSheet2, QString());
    Retranslated(PageControl1, [this] {
        // Without a name of its own it is an anonymous stop on the way to the tabs.
        PageControl1->setAccessibleName(tr("Chart and report"));
        PageControl1->setTabText(0, tr("Cycles"));
        PageControl1->setTabText(1, tr("Report"));
    });
    CreateCriticalPage();
}

void TBMonitor::CreateChart() {
    FChart = std::make_unique<TMainBio>();
    // The chart's view fills its page.
    auto* chartLayout = new QVBoxLayout(TabSheet1);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    chartLayout->setSpacing(0);
    FChartView = new TStdPanel(*FChart->Scene(), TabSheet1);
    FChartView->setObjectName(QStringLiteral("ChartView"));
    // The window's smallest size leaves the chart this much.
    FChartView->setMinimumHeight(ChartLeastHeight);
    FReadout = new TChartReadout(*FChartView, *FChart->Catalogue());
    // The chart takes the page's spare height; the rows under it only what they need.
    chartLayout->addWidget(FChartView, 1);
    chartLayout->addWidget(FCompare);
    FCompatLine = CompatibilityLabel(TabSheet1);
    chartLayout->addWidget(FCompatLine);
    new TChartGestures(FChartView, FDayControl, UpDownPeriod);
}

void TBMonitor::CreateReportView() {
    FReportView = new TIEPanel(TabSheet2);
    FReportView->setObjectName(QStringLiteral("ReportView"));
    TabSheet2->layout()->addWidget(FReportView);
    // The window has no use for the view's statuses.
    FReportView->OnBrowserStatus = [](TIEPanel*, TBrowserStatus) {};
}

void TBMonitor::CreateExportMenu() {
    FExporter = new TExportMenu(this, {[this] { return ExportedChart(ChartInputs(), FChartView); },
                                       [this] { return ReportRequest(); },
                                       [this] { return PageControl1->currentWidget() == TabSheet2; }});
    // Export and the program's menu side by side over the tabs' right end.
    auto* corner = new QWidget(PageControl1);
    auto* buttons = new QHBoxLayout(corner);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(FExporter->Button());
    auto* menuButton = new QToolButton(corner);
    menuButton->setObjectName(QStringLiteral("WindowMenuButton"));
    Retranslated(menuButton, [this, menuButton] {
        menuButton->setText(tr("&Menu"));
        menuButton->setAccessibleName(tr("Menu"));
        menuButton->setToolTip(
            tr("Theme, colours, notifications, start at login, forget everything, exit"));
        FExporter->Button()->setToolTip(tr("Save the open tab as a file, or print it"));
    });
    menuButton->setMenu(FWindowMenu);
    menuButton->setPopupMode(QToolButton::InstantPopup);
    buttons->addWidget(menuButton);
    PageControl1->setCornerWidget(corner, Qt::TopRightCorner);
    connect(FExporter, &TExportMenu::Saved, this, [this](const QString& Path) {
        Tell(tr("Saved %1.").arg(QDir::toNativeSeparators(Path)));
    });
}

void TBMonitor::ConnectControls() {
    connect(Name, &QLineEdit::textChanged, this, &TBMonitor::NameChange);
    connect(Name, &QLineEdit::returnPressed, this, &TBMonitor::NameKeyDown);
    connect(DateBorn, &QDateEdit::dateChanged, this, &TBMonitor::DateBornChange);
    connect(UpDownPeriod, &QSpinBox::valueChanged, this, &TBMonitor::UpDownPeriodChanging);
    connect(bv, &QListWidget::itemChanged, this, &TBMonitor::bvClickCheck);
    connect(bv, &TCheckListBox::MouseDown, this, [this] { FClickCount = 0; });
    connect(bv, &TCheckListBox::MouseUp, this, &TBMonitor::bvMouseUp);
    connect(FReportView, &TIEPanel::BrowserCreated, this, &TBMonitor::RefreshReport);
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &TBMonitor::SessionEnding);
    connect(FDay, &TDayClock::DayBegan, this, &TBMonitor::DayChanged);
    connect(FPersonPicker, &TPersonPicker::PersonChosen, this, &TBMonitor::PersonChosen);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        RememberWindowState();
        emit MemoryChanged();
    });
    const auto remake = [this] {
        RecomputeChart();
        RefreshReport();
    };
    connect(FDayControl, &TDayControl::DayChosen, this, remake);
    connect(FCompare, &TCompareBar::Changed, this, remake);
    Name->installEventFilter(this);
    FPersonPicker->installEventFilter(this);
    UpDownPeriod->installEventFilter(this);
}

// The chart for the default inputs, then today as the birth date until the user gives
// one. A clock that cannot be read leaves the chart empty; the next day's check tries
// again.
void TBMonitor::StartWithToday() {
    const std::optional<DayNumber> today = FDay->Today();
    if (today) {
        FDayControl->SetToday(*today);
        RecomputeChart();
    }
    FillCycleList();
    if (today) {
        {
            const QSignalBlocker blocker(DateBorn);
            DateBorn->setDate(CalendarDate(*today));
        }
        // The date edit's first date counts as a change, like any other.
        DateBornChange();
    }
    FDay->Start();
}

void TBMonitor::FillCycleList() {
    FClickCount = 0;
    TLang phrases;
    phrases.Resource = QStringLiteral("cust_lng");
    phrases.Lang = FLanguageBox->Lang();
    phrases.Fallback = QStringLiteral("Eng");
    const QSignalBlocker blocker(bv);
    bv->clear();
    const TBioColl& catalogue = *FChart->Catalogue();
    for (int32_t i = 0; i < catalogue.Count(); ++i) {
        const TBioEntry& entry = catalogue.Entry(i);
        auto* item = new QListWidgetItem(QString::number(entry.CyclePeriod) + QLatin1Char(' ') +
                                             phrases.Lookup(QStringLiteral("Day")) +
                                             QLatin1Char(':') + phrases.Lookup(entry.CycleName),
                                         bv);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        const bool shown = size_t(i) < FShown.size() && FShown[size_t(i)];
        item->setCheckState(shown ? Qt::Checked : Qt::Unchecked);
    }
    bv->FitRows(bv->count());
}

void TBMonitor::ShowWindow(const QByteArray& ActivationToken) {
    // Qt hands these to the desktop when the window asks for the focus.
    if (!ActivationToken.isEmpty()) {
        qputenv("XDG_ACTIVATION_TOKEN", ActivationToken);
        qputenv("DESKTOP_STARTUP_ID", ActivationToken);
    }
    if (!FShownBefore) {
        FShownBefore = true;
        // The size it keeps should the window manager not maximise it.
        if (const QScreen* screen = this->screen())
            setGeometry(SensibleGeometry(screen->availableGeometry(), minimumSizeHint()));
        showMaximized();
    } else {
        setWindowState(windowState() & ~Qt::WindowMinimized);
        show();
    }
    raise();
    activateWindow();
    emit Shown();
    // After a sleep the midnight timer may not have fired yet.
    DayChanged();
}

void TBMonitor::RecomputeChart() {
    try {
        const TChartInputs inputs = ChartInputs();
        ApplyChartInputs(*FChart, inputs);
        ShowCompatibility(FCompatLine, inputs, *FChart->Catalogue());
        FReadout->Update(inputs);
        FCriticalPage->SetInputs(inputs);
        FShownDay = DayNumberOf(FDay->Now());
    } catch (const std::exception& error) {
        // The chart keeps what it showed; an event handler must not let the error loose.
        Warn(QStringLiteral("cannot draw the chart"), error);
    }
    emit MemoryChanged();
}

TChartInputs TBMonitor::ChartInputs() const {
    TChartInputs inputs;
    inputs.Person = {FPersonName, BirthDayOf(DateBorn->date())};
    const TDateTime now = FDay->Now();
    // While the day shown is today the chart follows the clock itself.
    inputs.Now = FDayControl->ShowsToday() ? now : MomentOnDay(FDayControl->Day(), now);
    inputs.Period = UpDownPeriod->value();
    inputs.Shown = FShown;
    inputs.Second = FCompare->Second();
    inputs.Combine = FCompare->Combine();
    inputs.Lang = FLanguageBox->Lang();
    if (FItems.Look)
        inputs.Look = FItems.Look->Look();
    return inputs;
}

TReportRequest TBMonitor::ReportRequest() const {
    const TChartInputs inputs = ChartInputs();
    TReportRequest request;
    request.BirthDate = BirthDayOf(DateBorn->date()) - DayNumberOffset;
    request.Today = inputs.Now;
    request.PersonName = LeftCharacters(FPersonName, PersonNameCapacity);
    request.Compatibility = ShownCompatibility(inputs, *FChart->Catalogue());
    request.Lang = inputs.Lang;
    request.Look = inputs.Look;
    return request;
}

void TBMonitor::RefreshReport() {
    // Without a browser too: the view draws the newest report at once while its engine
    // starts, and hands it to the browser once there is one.
    try {
        FReportView->LoadHtml(ReportPage(ReportRequest()));
    } catch (const std::exception& error) {
        Warn(QStringLiteral("cannot build the report"), error);
    }
}
