#pragma once

// The monitor window: the person's name and birth date, the period, the day and the cycles
// to show, a second person to compare, the "Cycles" tab with the chart and the "Report" tab
// with the chosen day's report. It runs in a process of its own beside the program in the
// notification area (app/uwindowlink.h); closing it only hides it while that area holds the
// program's icon.

#include "app/common/uprogrammenu.h"
#include "app/settings/uwindowmemory.h"
#include "bio/uchartinputs.h"
#include "report/ureport.h"

#include <QMainWindow>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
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
class TDayClock;
class TDayControl;
class TExportMenu;
class TIEPanel;
class TLanguageBox;
class TLookMenu;
class TMainBio;
class TPersonPicker;
class TStdPanel;
class TSettings;

class TBMonitor : public QMainWindow {
    Q_OBJECT

public:
    // Builds the window hidden. Clock gives the current local date and time.
    explicit TBMonitor(std::function<TDateTime()> Clock = ::Clock, QWidget* Parent = nullptr);
    ~TBMonitor() override;

    // Shows the window, maximized the first time, afterwards as the user left it. A launcher's
    // activation token, when given, lets the desktop hand the window the focus.
    void ShowWindow(const QByteArray& ActivationToken = {});
    // Whether the desktop's notification area holds the program's icon, so that a closed
    // window can come back; the program in that area tells.
    virtual bool TrayAvailable() const { return FTrayAvailable; }
    void SetTrayAvailable(bool Available) { FTrayAvailable = Available; }

    // What the user typed and chose, for the next window; and that memory put back.
    TWindowMemory Memory() const;
    void Recall(const TWindowMemory& Memory);
    // The window's process is about to end: the window keeps what is to be kept.
    void Leave();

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
    // Says in the window's status line what a command did or why it did nothing.
    void Tell(const QString& Text);
    // What the status line says now; empty once it has been cleared.
    QString Told() const;
    // Tells the user something (the help); tests read it themselves.
    virtual void Inform(const QString& Text);

    // The name the chart and the report show: "Orvel" until the name edit first changes.
    const QString& PersonName() const { return FPersonName; }
    TMainBio* Chart() const { return FChart.get(); }
    TIEPanel* ReportView() const { return FReportView; }
    // The window's menu: the choices of the tray's menu, for desktops without one.
    QMenu* WindowMenu() const { return FWindowMenu; }
    int32_t ClickCount() const { return FClickCount; }
    TPersonPicker* PersonPicker() const { return FPersonPicker; }
    // The day the chart and the report are made for, and the second person compared.
    TDayControl* DayControl() const { return FDayControl; }
    TCompareBar* CompareBar() const { return FCompare; }
    TLanguageBox* LanguageBox() const { return FLanguageBox; }
    TCriticalPage* CriticalPage() const { return FCriticalPage; }
    // The settings file; none when it could not be opened.
    TSettings* Settings() const { return FSettings.get(); }

signals:
    // The inputs changed: the name, birth date, period, cycles, day, tab or comparison.
    void MemoryChanged();
    void Hidden();
    void Shown();
    // The user ended the program from the window.
    void ExitAsked();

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
    void Exit1Click();
    void SessionEnding();
    void DayChanged();
    void PersonChosen(const QString& Chosen, const QDate& Birth);
    // Another program changed the settings file: the people and the menu's choices follow.
    void SettingsChanged();
    void LanguageChosen(const QString& Code);
    // The theme or the palette changed: the chart and the report follow.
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
    // The language the settings now name, once another program changed it.
    void FollowLanguage();
    // The menu of the program's choices, a button beside Export.
    void CreateWindowMenu();
    void OpenSettings();
    void FillPersonPicker();
    // Shows the saved person at Index, or no one when there is none.
    void ShowSavedPerson(int Index);
    // Puts the remembered person, period, cycles, tab and geometry back.
    void RestoreSettings();
    // Keeps the window's state, once remembering was asked for.
    void RememberWindowState();
    void CreateChart();
    void CreateReportView();
    void CreateExportMenu();
    void ConnectControls();
    void StartWithToday();
    void FillCycleList();
    void TickCycles(const std::vector<bool>& Shown);

    TDayClock* FDay = nullptr;
    bool FTrayAvailable = true;
    std::unique_ptr<TSettings> FSettings;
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

    TPersonPicker* FPersonPicker = nullptr;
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
    QMenu* FWindowMenu = nullptr;
    TProgramMenu FItems;
    TDayControl* FDayControl = nullptr;
    TCompareBar* FCompare = nullptr;
    // The two people's compatibility under the chart, shown while comparing.
    QLabel* FCompatLine = nullptr;
    // The status line's message, and the timer that clears it.
    QLabel* FStatusLine = nullptr;
    QTimer* FStatusClear = nullptr;
    TExportMenu* FExporter = nullptr;
};
