#pragma once

// The "Best days" part of the "Critical days" page: the saved people to tick, a span of at
// most a year from a first day, how many days to show, and the days on which none of the
// ticked people has a critical day of the shown cycles, best first, each with the group's
// score and each member's. The days are those `--best-days` finds for the same people, and
// the order in which people are ticked changes nothing. Without a ticked person, without a
// shown cycle, or without a day that qualifies, a line says so instead.

#include "bio/uchartinputs.h"
#include "lang/ulang.h"
#include "report/ubestdaystext.h"

#include <QGroupBox>

#include <vector>

class QLabel;
class QSpinBox;
class QTableWidget;
class TCheckListBox;
class TDateField;

class TBestDaysPart : public QGroupBox {
    Q_OBJECT

public:
    explicit TBestDaysPart(QWidget* Parent = nullptr);

    // The saved people to choose from. People ticked before stay ticked while their name is
    // among them.
    void SetPeople(const std::vector<TPerson>& People);
    // The shown cycles, the language and today (the day of Inputs.Now); the first day follows
    // today until the user picks another.
    void SetInputs(const TChartInputs& Inputs);

    // The list as the part shows it; no day while the part shows a line instead.
    const TBestDaysList& List() const { return FList; }
    // The line shown instead of days, or empty while days are listed.
    QString Message() const;

signals:
    // The list was made again.
    void ListChanged();

private:
    void CreateControls();
    void Retranslate();
    // The people ticked, in the order of the list.
    std::vector<TPerson> Ticked() const;
    void Recompute();
    void FillTable();
    void ShowMessage(const QString& Key);

    TLang FPhrases;
    TChartInputs FInputs;
    bool FHaveInputs = false;
    std::vector<TPerson> FPeople;
    TBestDaysList FList;

    QLabel* FPeopleLabel = nullptr;
    TCheckListBox* FPeopleList = nullptr;
    QLabel* FFromLabel = nullptr;
    TDateField* FFrom = nullptr;
    QLabel* FDaysLabel = nullptr;
    QSpinBox* FDays = nullptr;
    QLabel* FTopLabel = nullptr;
    QSpinBox* FTop = nullptr;
    QLabel* FMessage = nullptr;
    QTableWidget* FTable = nullptr;
};
