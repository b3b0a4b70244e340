/*
 * Keeps the tray icon showing today's state, offers its menu, sends a critical day's notification
 * and drives the window, which runs as a process of its own. Changes in the settings, the colours
 * or the window's memory, and the start of a day, lead to UpdateTray, which takes a person from
 * TrayPerson and a day from Today and paints through ShowIcon. NotifyCriticalDay takes the same
 * two, at the start and when the day changes. ColourScale is shared by all painting and has to be
 * built before the first of it.
 */
#include "app/utrayprogram.h"

#include "app/udaystart.h"
#include "app/ulookmenu.h"
#include "app/unotifier.h"
#include "app/usettings.h"
#include "app/usettingswatch.h"
#include "app/utraystate.h"
#include "app/uwindowprocess.h"
#include "bio/ubio.h"
#include "lang/utranslations.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QTimeZone>
#include <QTimer>

#include <chrono>
#include <cmath>
#include <cstdio>

namespace {

// Only marked for translation here; tr(TrayHint) looks it up when it is shown, so the context
// named in the macro has to stay the class's name.
const char* const TrayHint =
    QT_TRANSLATE_NOOP("TTrayProgram", "Ruvidiraz Urodevadir Udavari - Today's Biorhythm Report");
const QString IconResource = QStringLiteral(":/trivane.png");

// Lays a saved string of ticks over Flags: '1' ticks, any other character unticks. Flags past the
// end of Text keep their value and surplus characters are ignored, so "10" over three ticked flags
// gives ticked, unticked, ticked.
std::vector<bool> FlagsOf(const QString& Text, std::vector<bool> Flags) {
    for (qsizetype i = 0; i < Text.size() && size_t(i) < Flags.size(); ++i)
        Flags[size_t(i)] = Text[i] == u'1';
    return Flags;
}

}  // namespace

TTrayProgram::TTrayProgram(const TWindowProgram& Window, std::function<TDateTime()> Clock,
                           QObject* Parent)
    : QObject(Parent), FClock(std::move(Clock)),
      FWindow(new TWindowProcess(Window.Program, Window.Arguments, Window.Environment,
                                 Window.LingerMs, this)) {
    FIconBase = QImage(IconResource).convertToFormat(QImage::Format_ARGB32);
    FIconPicture = FIconBase;
    // The settings come before the menu, whose items are given them, and ConnectParts comes after
    // everything it connects.
    OpenSettings();
    CreateTrayIcon();
    CreateMidnightTimer();
    ConnectParts();
    FWindow->SetTrayAvailable(TrayAvailable());
    UpdateTray();
    NotifyCriticalDay();
    AimAtMidnight();
}

TTrayProgram::~TTrayProgram() {
    // The window's process goes first: it may still tell of a change on its way out.
    disconnect(FWindow, nullptr, this, nullptr);
    // Left to QObject's destructor as a child, the process would outlive the members that its
    // signals make this object use.
    delete FWindow;
}

bool TTrayProgram::TrayAvailable() const {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TTrayProgram::OpenSettings() {
    FSettings = OpenWatchedSettings(this, [this] { SettingsChanged(); });
}

void TTrayProgram::CreateTrayIcon() {
    // A QMenu takes only a widget as its parent, and setContextMenu takes no ownership, so the
    // menu's end is tied to this object's destroyed signal.
    PopupMenu1 = new QMenu;
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    connect(this, &QObject::destroyed, PopupMenu1, &QObject::deleteLater);
    QAction* show = PopupMenu1->addAction(QString());
    Retranslated(show, [show] { show->setText(tr("&Show Today's Report")); });
    show->setObjectName(QStringLiteral("ShowTodaysReport1"));
    connect(show, &QAction::triggered, this, [this] { ShowWindow(); });
    FItems = AddProgramItems(*PopupMenu1, FSettings.get(), this);
    // PaintPlainIcon below already takes its colour from this scale.
    BuildStatusScale(ColourScale, FItems.Look->Palette());

    FTrayIcon = new QSystemTrayIcon(this);
    FTrayIcon->setObjectName(QStringLiteral("RxTrayIcon1"));
    FTrayIcon->setToolTip(tr(TrayHint));
    FTrayIcon->setContextMenu(PopupMenu1);
    if (const QString damage = FSettings ? FSettings->DamageMessage() : QString(); !damage.isEmpty()) {
        // Qt shows a message only for a visible tray icon, so the icon is painted and shown first.
        PaintPlainIcon();
        FTrayIcon->showMessage(tr("Trivane"), damage, QSystemTrayIcon::Warning);
    }
}

void TTrayProgram::CreateMidnightTimer() {
    FMidnight = new QTimer(this);
    // Single shot, because days differ in length where clocks change: DayChanged measures the next
    // wait afresh.
    FMidnight->setSingleShot(true);
    FMidnight->setTimerType(Qt::VeryCoarseTimer);
}

void TTrayProgram::ConnectParts() {
    connect(FTrayIcon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason Reason) {
        if (Reason == QSystemTrayIcon::Trigger)
            ShowWindow();
    });
    // Asked in the window, where its question has a window to stand on.
    connect(FItems.Forget, &QAction::triggered, FWindow, &TWindowProcess::Forget);
    connect(FItems.Exit, &QAction::triggered, this, &TTrayProgram::Exit1Click);
    connect(FItems.Look, &TLookMenu::LookChanged, this, [this] {
        BuildStatusScale(ColourScale, FItems.Look->Palette());
        // A null image differs from every painted one, so ShowIcon sends the icon again even if
        // the new palette gives the same pixels.
        FIconPicture = QImage();
        UpdateTray();
    });
    connect(FWindow, &TWindowProcess::MemoryChanged, this, &TTrayProgram::UpdateTray);
    connect(FWindow, &TWindowProcess::ExitAsked, this, &TTrayProgram::Exit1Click);
    connect(FMidnight, &QTimer::timeout, this, &TTrayProgram::DayChanged);
}

void TTrayProgram::ShowWindow(const QByteArray& ActivationToken) {
    // Asked again at each showing, since a notification area can come or go while the program
    // runs.
    FWindow->SetTrayAvailable(TrayAvailable());
    FWindow->Show(ActivationToken);
}

// Not quit(): the window's process ends with its link when this program's objects go.
void TTrayProgram::Exit1Click() {
    QCoreApplication::exit(0);
}

void TTrayProgram::SettingsChanged() {
    if (!FSettings->Reload())
        return;
    FollowSettings(FItems, FSettings.get());
    UpdateTray();
}

// None when the clock cannot be read; UpdateTray then paints the plain icon and NotifyCriticalDay
// sends nothing.
std::optional<DayNumber> TTrayProgram::Today() const {
    try {
        return DayNumberOf(FClock());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "trivane: cannot read the clock: %s\n", error.what());
    }
    return std::nullopt;
}

void TTrayProgram::DayChanged() {
    UpdateTray();
    NotifyCriticalDay();
    AimAtMidnight();
}

// One wake-up a day: a second after the next day begins here.
void TTrayProgram::AimAtMidnight() {
    // The wait is measured by the system's clock, not by FClock. With an hour left of the day it
    // is 3600000 + 1000 = 3601000 ms; the extra second puts the wake-up past the day's start.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QDateTime start = NextDayStart(now, QTimeZone::systemTimeZone());
    FMidnight->start(std::chrono::milliseconds(now.msecsTo(start) + 1000));
}

// The person is looked for in three places: what the window last told of, if it has a valid birth
// date, then the person chosen in the settings, then the first one saved. Without settings or
// saved people there is none, even if the window tells of one. Shown is filled on every path,
// starting from the cycles shown by default.
std::optional<TPerson> TTrayProgram::TrayPerson(std::vector<bool>& Shown) const {
    Shown = TChartInputs::CyclesShownAtStart();
    if (!FSettings)
        return std::nullopt;
    const std::vector<TPerson> people = FSettings->People();
    if (people.empty())
        return std::nullopt;
    if (const std::optional<TWindowMemory>& memory = FWindow->Memory(); memory && memory->Birth.isValid()) {
        // The window's own ticks go with its person; the saved ticks are used only when the window
        // has told of nobody.
        Shown = FlagsOf(memory->Cycles, Shown);
        return TPerson{memory->Name, EncodeDayNumber(memory->Birth.year(), memory->Birth.month(),
                                                     memory->Birth.day())};
    }
    Shown = FlagsOf(FSettings->Value(SettingKey::Cycles).toString(), Shown);
    if (const auto chosen = FSettings->FindPerson(FSettings->Value(SettingKey::Person).toString()))
        return chosen;
    return people.front();
}

void TTrayProgram::PaintPlainIcon() {
    // Painting detaches this copy, so FIconBase stays unpainted for the next picture.
    QImage picture = FIconBase;
    // The fill leaves the image's last column and row as they were.
    QPainter painter(&picture);
    painter.fillRect(QRect(0, 0, picture.width() - 1, picture.height() - 1), ToQColor(ColourScale[256]));
    painter.end();
    ShowIcon(picture, tr(TrayHint));
}

// An unchanged icon or tooltip is not sent to the notification area again.
void TTrayProgram::ShowIcon(const QImage& Picture, const QString& ToolTip) {
    // An icon not yet visible is sent even if the picture is the same, which is how the first one
    // gets shown.
    if (Picture != FIconPicture || !FTrayIcon->isVisible()) {
        FIconPicture = Picture;
        FTrayIcon->setIcon(QIcon(QPixmap::fromImage(FIconPicture)));
        FTrayIcon->show();
    }
    if (FTrayIcon->toolTip() != ToolTip)
        FTrayIcon->setToolTip(ToolTip);
}

// Without a person or a readable clock the icon is plain. If the day's state cannot be worked out,
// the icon and tooltip stay as they were.
void TTrayProgram::UpdateTray() {
    std::vector<bool> shown;
    const std::optional<TPerson> person = TrayPerson(shown);
    const std::optional<DayNumber> today = person ? Today() : std::nullopt;
    if (!today) {
        PaintPlainIcon();
        return;
    }
    try {
        const TTrayState state = TrayStateOf(*person, shown, *today, ColourScale);
        ShowIcon(TrayPicture(FIconBase, state.Colour, state.Kind > 0), state.ToolTip);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "trivane: cannot paint today's state: %s\n", error.what());
    }
}

void TTrayProgram::NotifyCriticalDay() {
    std::vector<bool> shown;
    const std::optional<TPerson> person = TrayPerson(shown);
    const std::optional<DayNumber> today = person ? Today() : std::nullopt;
    // Having a day implies having a person, and TrayPerson gives one only with settings, so
    // FSettings is not null from here on. Notifications are on unless the settings say otherwise.
    if (!today || !FSettings->Value(SettingKey::Notify, true).toBool())
        return;
    const QString day = CalendarDate(*today).toString(Qt::ISODate);
    // The day is kept in the settings as ISO text, so a restart on the same day does not notify
    // again.
    if (FSettings->Value(SettingKey::NotifiedDay).toString() == day)
        return;
    try {
        const TTrayState state = TrayStateOf(*person, shown, *today, ColourScale);
        if (state.Kind == 0)
            return;
        // The day is noted only once the notification is reported as sent; after a failure, the
        // next start on the same day tries again.
        if (SendNotification(tr("Trivane"), state.Notification, FTrayIcon))
            FSettings->SetValue(SettingKey::NotifiedDay, day);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "trivane: cannot send today's notification: %s\n", error.what());
    }
}
