#pragma once

// The monitor window: the person's name and birth date, the period, the day and the cycles
// to show, a second person to compare, the "Cycles" tab with the chart and the "Report" tab
// with the chosen day's report. It lives hidden behind a notification-area icon; closing it
// only hides it.

#include "bio/uchartinputs.h"
#include "report/ureport.h"
#include "plot/ugradient.h"

#include <QImage>
#include <QMainWindow>
#include <QSystemTrayIcon>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QFileSystemWatcher;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QSpinBox;
class QTabWidget;
class QTimer;
class TChartReadout;
class TCheckListBox;
class TCompareBar;
class TCriticalPage;
class TDayControl;
class TExportMenu;
class TIEPanel;
class TLanguageBox;
class TLookMenu;
class TMainBio;
class TStdPanel;
class TSettings;

class TBMonitor : public QMainWindow {
    Q_OBJECT

public:
    // Builds the window hidden, with its tray icon shown when the desktop has a
    // notification area. Clock gives the current local date and time.
    explicit TBMonitor(std::function<TDateTime()> Clock = ::Clock, QWidget* parent = nullptr);
    ~TBMonitor() override;

    // Shows the window, maximized the first time, afterwards as the user left it.
    void ShowWindow();
    // Whether the desktop has a notification area to keep the hidden window's icon in.
    virtual bool TrayAvailable() const;

    // Refills the chart for the window's inputs and the current moment.
    void RecomputeChart();
    // What the chart shows now: the window's controls and the clock.
    TChartInputs ChartInputs() const;
    // The chosen day's report as the window asks for it.
    TReportRequest ReportRequest() const;
    // The Export button and the print action.
    TExportMenu* Exporter() const { return FExporter; }
    // Builds the report of the chosen day and hands it to the report view; does nothing until
    // the view's browser exists (the view announces it, and the first report is built then).
    void RefreshReport();
    // Paints the tray icon in the colour of the scale at Position (−1..+1).
    void PaintTrayIcon(double Position);

    // Saves the name and birth date as a person (one of the same name is replaced) and from
    // then on remembers the window's state.
    void SavePerson();
    // Removes the person chosen in the picker, once Confirm agrees.
    void DeletePerson();
    // Removes the settings file, once Confirm agrees; nothing is remembered any more.
    void ForgetEverything();
    // Asks the user a yes-or-no question whose answer cannot be undone: No is the default,
    // so that Enter alone never destroys anything.
    virtual bool Confirm(const QString& Question);
    // Says in the window's status line what a command did or why it did nothing; the tray
    // says it too while the window is hidden.
    void Tell(const QString& Text);
    // What the status line says now; empty once it has been cleared.
    QString Told() const;
    // Tells the user something (the help); tests read it themselves.
    virtual void Inform(const QString& Text);
    // Paints the tray icon and its tooltip: today's state of the person once a person is
    // saved, the plain green square and the program's hint before.
    void UpdateTray();

    // The name the chart and the report show: "Orvel" until the name edit first changes.
    const QString& PersonName() const { return FPersonName; }
    TMainBio* Chart() const { return FChart.get(); }
    TIEPanel* ReportView() const { return FReportView; }
    QSystemTrayIcon* TrayIcon() const { return FTrayIcon; }
    // The tray icon's image as last painted.
    const QImage& IconPicture() const { return FIconPicture; }
    int32_t ClickCount() const { return FClickCount; }
    QComboBox* PersonPicker() const { return FPersonPicker; }
    // The day the chart and the report are made for, and the second person compared.
    TDayControl* DayControl() const { return FDayControl; }
    TCompareBar* CompareBar() const { return FCompare; }
    TLanguageBox* LanguageBox() const { return FLanguageBox; }
    TCriticalPage* CriticalPage() const { return FCriticalPage; }
    // The settings file; none when it could not be opened.
    TSettings* Settings() const { return FSettings.get(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void NameChange(const QString& Text);
    void NameKeyDown();
    void NameExit();
    void DateBornChange();
    void UpDownPeriodChanging();
    void UpDownPeriodMouseUp();
    void bvClickCheck();
    void bvMouseUp(QPoint Position);
    void RxTrayIcon1Click(QSystemTrayIcon::ActivationReason Reason);
    void ShowTodaysReport1Click();
    void Exit1Click();
    void SessionEnding();
    void DayChanged();
    void PersonChosen(int Index);
    // Another program changed the settings file: the people, the tray and the
    // notification choice follow it.
    void SettingsChanged();
    void NotifyToggled(bool Checked);
    void LanguageChosen(const QString& Code);
    // The theme or the palette changed: the chart, the report and the tray icon follow.
    void LookChanged();

private:
    void CreateControls();
    void CreateStatusLine();
    QWidget* CreatePersonData();
    QWidget* CreateReportSettings();
    void CreatePages();
    // The language choice and the "Critical days" page, in the language kept last.
    void CreateLanguageControls(QLayout* Row);
    void CreateCriticalPage();
    void RestoreLanguage();
    void CreateTrayIcon();
    void AddStartAtLoginItem();
    // The tray menu's entries of the saved people, above the last separator.
    void CreatePeopleMenuItems();
    void OpenSettings();
    // The tray menu's "Theme" and "Colours", above its first separator, as kept in the settings.
    void CreateLookMenu();
    void FillPersonPicker();
    // Watches the settings file and its folder, which a replaced file keeps.
    void WatchSettings();
    // Shows the saved person at Index, or no one when there is none.
    void ShowSavedPerson(int Index);
    // Puts the remembered person, period, cycles, tab and geometry back.
    void RestoreSettings();
    // Keeps the window's state, once remembering was asked for.
    void RememberWindowState();
    // Sends today's critical-day notification once a day, when asked for.
    void NotifyCriticalDay();
    void CreateChart();
    void CreateReportView();
    void CreateExportMenu();
    void CreateMidnightTimer();
    void ConnectControls();
    void StartWithToday();
    void FillCycleList();
    // Today's day number, or none (with one line on standard error) when the clock's date
    // cannot be encoded.
    std::optional<DayNumber> Today() const;
    void AimAtMidnight();

    std::function<TDateTime()> FClock;
    TColourScale ColourScale;
    QImage FIconPicture;
    // The colour the tray icon was last given, so an unchanged icon is not sent again.
    TColor FIconColour = 0xFFFFFFFF;
    // The icon as the program ships it, which today's state is painted onto.
    QImage FIconBase;
    // Whether the settings file holds a person, so the icon tells today's state.
    bool FHavePeople = false;
    std::unique_ptr<TSettings> FSettings;
    QFileSystemWatcher* FSettingsWatcher = nullptr;
    // Gathers the several notices of one change of the settings file.
    QTimer* FSettingsSettle = nullptr;
    // Why the window's state could not be kept last time, or empty.
    QString FStateNotKept;
    QString FPersonName;
    // The cycles ticked in the cycle list, in catalogue order.
    std::vector<bool> FShown = TChartInputs::CyclesShownAtStart();
    int32_t FClickCount = 0;
    std::unique_ptr<TMainBio> FChart;
    // The view of the chart's scene on the "Cycles" page, which owns it.
    TStdPanel* FChartView = nullptr;
    // The chart in words for screen readers, and the values under the mouse.
    TChartReadout* FReadout = nullptr;
    // The clock's calendar day when the chart and the report were last made.
    int32_t FShownDay = 0;
    bool FShownBefore = false;
    bool FSessionEnding = false;

    QComboBox* FPersonPicker = nullptr;
    QLineEdit* Name = nullptr;
    QDateEdit* DateBorn = nullptr;
    QSpinBox* UpDownPeriod = nullptr;
    TCheckListBox* bv = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    TIEPanel* FReportView = nullptr;
    TLanguageBox* FLanguageBox = nullptr;
    TCriticalPage* FCriticalPage = nullptr;
    QSystemTrayIcon* FTrayIcon = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QTimer* FMidnight = nullptr;
    TDayControl* FDayControl = nullptr;
    TCompareBar* FCompare = nullptr;
    // The two people's compatibility under the chart, shown while comparing.
    QLabel* FCompatLine = nullptr;
    // The status line's message, and the timer that clears it.
    QLabel* FStatusLine = nullptr;
    QTimer* FStatusClear = nullptr;
    TLookMenu* FLookMenu = nullptr;
    TExportMenu* FExporter = nullptr;
};
