#pragma once

// The "Critical days" page of the window: the person's critical days for the shown cycles
// over a span the user picks (the next 30, 60, 90 or 365 days, or between two dates), each
// with its kind, double and triple days marked; the list can be exported as a calendar.
// The two dates are typed as the birth date is; the end lies neither before the start nor
// more than ten years after it. Below the list, the best days of saved people ticked
// together (TBestDaysPart).

#include "bio/uchartinputs.h"
#include "lang/ulang.h"
#include "report/ucriticaltext.h"

#include <QWidget>

#include <functional>

class QComboBox;
class TBestDaysPart;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;
class TDateField;

class TCriticalPage : public QWidget {
    Q_OBJECT

public:
    explicit TCriticalPage(QWidget* Parent = nullptr);

    // The person, the shown cycles, the language and today (the day of Inputs.Now); the
    // list is made again when any of them changes what it shows.
    void SetInputs(const TChartInputs& Inputs);
    // The saved people the best days are found among.
    void SetPeople(const std::vector<TPerson>& People);
    // The part that finds the best days of the ticked people.
    TBestDaysPart* BestDays() const { return FBestDays; }
    // The list as the page shows it.
    const TCriticalList& List() const { return FList; }
    // The page's title in its language.
    QString Title();
    // The translator of the page's words, read from the report's phrase file.
    TLang& Phrases() { return FPhrases; }

    // Writes the list as an iCalendar file, whole or not at all; a failure goes to
    // ShowError. Says whether the file was written.
    bool ExportTo(const QString& Path);
    // Asks where to export to, starting on Proposed; empty when the user cancels. A file
    // dialog unless replaced. A name without a suffix gets ".ics".
    std::function<QString(const QString& Proposed)> AskFileName;
    // Asks whether to replace the existing file Path. A message box unless replaced.
    std::function<bool(const QString& Path)> AskReplace;
    // Tells the user why an export failed. A message box unless replaced.
    std::function<void(const QString&)> ShowError;

signals:
    // The list was made again (new inputs, span or language).
    void ListChanged();

private:
    QWidget* CreateSpanControls();
    void Retranslate();
    // Whether the two dates show the first "next" span from Day: Day and 29 days later.
    bool ShowsSpanFrom(DayNumber Day) const;
    void ShowSpanFrom(DayNumber Day);
    // The first day and the number of days the span controls choose.
    void ChosenSpan(DayNumber& From, int32_t& Days) const;
    void SpanChanged();
    // Keeps the end date from lying before the start or further from it than the longest span.
    void LimitEndDate();
    void Recompute();
    void FillTable();
    void ExportClicked();

    TLang FPhrases;
    TChartInputs FInputs;
    bool FHaveInputs = false;
    TCriticalList FList;

    QRadioButton* FNext = nullptr;
    QComboBox* FDays = nullptr;
    QRadioButton* FBetween = nullptr;
    TDateField* FFrom = nullptr;
    QLabel* FAnd = nullptr;
    TDateField* FTo = nullptr;
    QPushButton* FExport = nullptr;
    QTableWidget* FTable = nullptr;
    TBestDaysPart* FBestDays = nullptr;
};
