#include "app/tray/utrayprogram.h"

#include "app/cli/ustatusmodes.h"
#include "app/cli/utraystate.h"
#include "app/common/udayclock.h"
#include "app/common/ulookmenu.h"
#include "app/settings/usettings.h"
#include "app/settings/usettingswatch.h"
#include "app/tray/udbusservice.h"
#include "app/tray/unotifier.h"
#include "app/tray/utrayhosts.h"
#include "app/tray/uwindowprocess.h"
#include "bio/ubio.h"
#include "lang/utext.h"
#include "lang/utranslations.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImageReader>
#include <QMenu>
#include <QTimer>

#include <cmath>
#include <cstdio>

namespace {

const char* const TrayHint =
    QT_TRANSLATE_NOOP("TTrayProgram", "Ruvidiraz Urodevadir Udavari - Today's Biorhythm Report");
const QString IconResource = QStringLiteral(":/trivane.png");

// The icon is our own PNG. Left to find its format, Qt would first load every image plugin
// it has, for one that might read PNG better, and that costs the start more than the rest of
// the picture's work.
QImage ProgramIcon() {
    QImageReader reader(IconResource, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

TTrayProgram::TTrayProgram(const TWindowProgram& Window, std::function<TDateTime()> Clock,
                           QObject* Parent)
    : QObject(Parent), FDay(new TDayClock(std::move(Clock), this)), FHosts(new TTrayHosts(this)),
      FWindow(new TWindowProcess(Window.Program, Window.Arguments, Window.Environment,
                                 Window.LingerMs, this)) {
    FIconBase = ProgramIcon();
    FIconPicture = FIconBase;
    FToolTip = tr(TrayHint);
    OpenSettings();
    CreatePopupMenu();
    CreateDBusService();
    ConnectParts();
    UpdateTray();
    FollowTrayHosts();
    NotifyCriticalDay();
    FDay->Start();
}

TTrayProgram::~TTrayProgram() {
    // The window's process goes first: it may still tell of a change on its way out.
    disconnect(FWindow, nullptr, this, nullptr);
    delete FWindow;
}

// Until the icon is made Qt has not chosen its host, and it chooses from the same hosts
// these are (utrayhosts.h). Once it has, its choice must still have a host; asking Qt opens
// a bus connection of its own each time, so it is asked only then.
bool TTrayProgram::TrayAvailable() const {
    return FHosts->Present() && (!FTrayIcon || QSystemTrayIcon::isSystemTrayAvailable());
}

void TTrayProgram::FollowTrayHosts() {
    const bool available = TrayAvailable();
    if (available && !FTrayIcon)
        CreateTrayIcon();
    FWindow->SetTrayAvailable(available);
}

void TTrayProgram::OpenSettings() {
    FSettings = OpenWatchedSettings(this, [this] { SettingsChanged(); });
}

void TTrayProgram::CreatePopupMenu() {
    PopupMenu1 = new QMenu;
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    connect(this, &QObject::destroyed, PopupMenu1, &QObject::deleteLater);
    QAction* show = PopupMenu1->addAction(QString());
    Retranslated(show, [show] { show->setText(tr("&Show Today's Report")); });
    show->setObjectName(QStringLiteral("ShowTodaysReport1"));
    connect(show, &QAction::triggered, this, [this] { ShowWindow(); });
    FItems = AddProgramItems(*PopupMenu1, FSettings.get(), this);
    BuildStatusScale(ColorScale, FItems.Look->Palette());
    if (const QString damage = FSettings ? FSettings->DamageMessage() : QString(); !damage.isEmpty())
        SendNotification(tr("Trivane"), damage, nullptr);
}

// The icon as last painted, with its tooltip and menu, goes to the host that is there now.
void TTrayProgram::CreateTrayIcon() {
    FTrayIcon = new QSystemTrayIcon(this);
    FTrayIcon->setObjectName(QStringLiteral("RxTrayIcon1"));
    FTrayIcon->setToolTip(FToolTip);
    FTrayIcon->setContextMenu(PopupMenu1);
    FTrayIcon->setIcon(QIcon(QPixmap::fromImage(FIconPicture)));
    connect(FTrayIcon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason Reason) {
        if (Reason == QSystemTrayIcon::Trigger)
            ShowWindow();
    });
    FTrayIcon->show();
}

// Its answers come from what this process holds: the window's last memory, never a question
// to the window's process, so that a busy window keeps no caller waiting.
void TTrayProgram::CreateDBusService() {
    TDBusHooks hooks;
    hooks.TrayPerson = [this] {
        std::vector<bool> shown;
        return TrayPerson(shown);
    };
    hooks.ReadClock = [this] { return FDay->Now(); };
    hooks.ShowWindow = [this] { ShowWindow(); };
    FDBus = new TDBusService(std::move(hooks), this);
    std::vector<bool> shown;
    FAnnounced = TrayPerson(shown);
    // The window tells of every letter typed into its name; a listener hears of the name once
    // the typing pauses.
    FPersonSettle = new QTimer(this);
    FPersonSettle->setSingleShot(true);
    FPersonSettle->setInterval(1000);
}

void TTrayProgram::AnnouncePersonChange() {
    std::vector<bool> shown;
    const std::optional<TPerson> person = TrayPerson(shown);
    const bool same = person.has_value() == FAnnounced.has_value() &&
                      (!person || (person->Name == FAnnounced->Name && person->Birth == FAnnounced->Birth));
    if (same)
        return;
    FAnnounced = person;
    FDBus->AnnounceDay();
}

void TTrayProgram::ConnectParts() {
    connect(FHosts, &TTrayHosts::Changed, this, &TTrayProgram::FollowTrayHosts);
    // Asked in the window, where its question has a window to stand on.
    connect(FItems.Forget, &QAction::triggered, FWindow, &TWindowProcess::Forget);
    connect(FItems.Exit, &QAction::triggered, this, &TTrayProgram::Exit1Click);
    connect(FItems.Look, &TLookMenu::LookChanged, this, [this] {
        BuildStatusScale(ColorScale, FItems.Look->Palette());
        FIconPicture = QImage();
        UpdateTray();
    });
    connect(FWindow, &TWindowProcess::MemoryChanged, this, &TTrayProgram::UpdateTray);
    connect(FWindow, &TWindowProcess::MemoryChanged, this, [this] { FPersonSettle->start(); });
    connect(FWindow, &TWindowProcess::ExitAsked, this, &TTrayProgram::Exit1Click);
    connect(FDay, &TDayClock::DayBegan, this, &TTrayProgram::DayChanged);
    connect(FPersonSettle, &QTimer::timeout, this, &TTrayProgram::AnnouncePersonChange);
}

void TTrayProgram::ShowWindow(const QByteArray& ActivationToken) {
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
    FPersonSettle->start();
}

void TTrayProgram::DayChanged() {
    UpdateTray();
    NotifyCriticalDay();
    std::vector<bool> shown;
    FAnnounced = TrayPerson(shown);
    FPersonSettle->stop();
    FDBus->AnnounceDay();
}

std::optional<TPerson> TTrayProgram::TrayPerson(std::vector<bool>& Shown) const {
    Shown = TChartInputs::CyclesShownAtStart();
    if (!FSettings)
        return std::nullopt;
    const std::vector<TPerson> people = FSettings->People();
    if (people.empty())
        return std::nullopt;
    if (const std::optional<TWindowMemory>& memory = FWindow->Memory(); memory && memory->Birth.isValid()) {
        Shown = FlagsOf(memory->Cycles, Shown);
        return TPerson{memory->Name, EncodeDayNumber(memory->Birth.year(), memory->Birth.month(),
                                                     memory->Birth.day())};
    }
    Shown = TrayCycles(*FSettings);
    return ::TrayPerson(*FSettings);
}

// Before there is a day to tell of, the icon is the program's own, as it ships.
void TTrayProgram::PaintOwnIcon() {
    ShowIcon(FIconBase, tr(TrayHint));
}

// An unchanged icon or tooltip is not sent to the notification area again.
void TTrayProgram::ShowIcon(const QImage& Picture, const QString& ToolTip) {
    const bool newPicture = Picture != FIconPicture;
    FIconPicture = Picture;
    FToolTip = ToolTip;
    if (!FTrayIcon)
        return;
    if (newPicture)
        FTrayIcon->setIcon(QIcon(QPixmap::fromImage(FIconPicture)));
    if (FTrayIcon->toolTip() != ToolTip)
        FTrayIcon->setToolTip(ToolTip);
}

void TTrayProgram::UpdateTray() {
    std::vector<bool> shown;
    const std::optional<TPerson> person = TrayPerson(shown);
    const std::optional<DayNumber> today = person ? FDay->Today() : std::nullopt;
    if (!today) {
        PaintOwnIcon();
        return;
    }
    try {
        const TTrayState state = TrayStateOf(*person, shown, *today, ColorScale);
        ShowIcon(TrayPicture(FIconBase, state.Color, state.Kind != TCriticalKind::None),
                 state.ToolTip);
    } catch (const std::exception& error) {
        Warn(QStringLiteral("cannot paint today's state"), error);
    }
}

void TTrayProgram::NotifyCriticalDay() {
    std::vector<bool> shown;
    const std::optional<TPerson> person = TrayPerson(shown);
    const std::optional<DayNumber> today = person ? FDay->Today() : std::nullopt;
    if (!today || !FSettings->Value(SettingKey::Notify, true).toBool())
        return;
    const QString day = CalendarDate(*today).toString(Qt::ISODate);
    if (FSettings->Value(SettingKey::NotifiedDay).toString() == day)
        return;
    try {
        const TTrayState state = TrayStateOf(*person, shown, *today, ColorScale);
        if (state.Kind == TCriticalKind::None)
            return;
        if (SendNotification(tr("Trivane"), state.Notification, FTrayIcon))
            FSettings->SetValue(SettingKey::NotifiedDay, day);
    } catch (const std::exception& error) {
        Warn(QStringLiteral("cannot send today's notification"), error);
    }
}
