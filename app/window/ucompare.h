#pragma once

// "Compare with": a second person for the chart (a saved person or a name and a birth date
// typed here), drawn beside the first or combined with them, and the two people's
// compatibility in the cycles the chart shows. Until both a name and a birth date are given
// nobody is compared, and the row says what is missing; a birth date belongs to the name
// it was given with, so a new name typed afterwards starts without one.

#include "app/settings/uwindowmemory.h"
#include "bio/uchartinputs.h"
#include "report/ucriticaltext.h"

#include <QGroupBox>

#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QRadioButton;
class TBioColl;
class TDateField;
class TPersonPicker;

class TCompareBar : public QGroupBox {
    Q_OBJECT

public:
    // Unchecked, with no name and no birth date: no second person until the user ticks the
    // box and gives one.
    explicit TCompareBar(QWidget* Parent = nullptr);

    // The saved people the picker offers; what is typed stays.
    void SetPeople(const std::vector<TPerson>& People);
    // The second person while the box is ticked and both their name and birth date are
    // given; none otherwise.
    std::optional<TPerson> Second() const;
    // Whether the two people are combined into one curve per cycle rather than drawn side
    // by side.
    bool Combine() const;
    // What the row shows, as typed; and that put back, reported as one change.
    TCompareChoice Choice() const;
    void SetChoice(const TCompareChoice& Choice);

signals:
    // The second person, the choice of drawing or the box's tick changed.
    void Changed();

private:
    void PersonChosen(const QString& Name, const QDate& Birth);
    void NameEdited();
    void NameFinished();
    void BirthEdited();
    // Shows what is missing while the box is ticked and nobody is compared.
    void ShowMissing();
    // The texts in the current language.
    void Retranslate();

    TPersonPicker* FPicker = nullptr;
    QLineEdit* FName = nullptr;
    TDateField* FBirth = nullptr;
    QLabel* FMissing = nullptr;
    QRadioButton* FSideBySide = nullptr;
    QRadioButton* FCombined = nullptr;
    // The name the birth date was given with; empty while it waits for a name.
    QString FBirthOwner;
};

// The compatibility of the chart's two people in the cycles the chart shows, in the
// catalogue's order, with their names as phrase keys; none without a second person.
std::optional<TCompatTable> ShownCompatibility(const TChartInputs& Inputs,
                                               const TBioColl& Catalogue);

// One line for the chart's page: "Compatibility: Physical (23) 50.00%, …; Overall 75.00%",
// words in the table's language.
QString CompatibilityLine(const TCompatTable& Table);

// The label for that line, hidden until there is something to show.
QLabel* CompatibilityLabel(QWidget* Parent);
// Shows the line for Inputs under the chart, or hides it when there is no second person.
void ShowCompatibility(QLabel* Line, const TChartInputs& Inputs, const TBioColl& Catalogue);
