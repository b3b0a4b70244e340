/*
 * Runs the row that picks a second person to compare with, and works out and words the
 * compatibility of the two people. Edits of the name, the birth date, the tick and the drawing
 * mode all end in the Changed signal, which first refreshes the row's own hint and then reaches
 * outside listeners. FBirthOwner remembers which name the birth date belongs to, so that a date is
 * not carried over to another person. The free functions below work from the chart's inputs alone
 * and do not touch the row.
 */
#include "app/window/ucompare.h"

#include "app/settings/usettings.h"
#include "app/window/udatefield.h"
#include "app/window/upersonpicker.h"
#include "bio/ubiocoll.h"
#include "bio/ucompat.h"
#include "lang/ulang.h"
#include "lang/utext.h"
#include "lang/utranslations.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QVBoxLayout>

void TCompareBar::Retranslate() {
    setTitle(tr(" Compare with "));
    // The caption's blanks set it off from the frame, like the window's other boxes; a
    // screen reader says the words alone.
    setAccessibleName(tr("Compare with"));
    setToolTip(tr("Draw a second person's cycles with the first person's"));
    FPicker->setAccessibleName(tr("Second person"));
    FPicker->setToolTip(tr("Type a name or choose a saved person"));
    FName->setAccessibleName(tr("Second person's name"));
    FName->setToolTip(tr("Second person's name, or a saved person"));
    FName->setPlaceholderText(tr("Second person"));
    FBirth->setAccessibleName(tr("Second person's birth date"));
    FBirth->setToolTip(tr("Second person's birth date"));
    FBirth->SetNoDateText(tr("Birth date"));
    FSideBySide->setText(tr("Side by side"));
    FSideBySide->setToolTip(tr("Each person's curves drawn on their own"));
    FCombined->setText(tr("Combined"));
    FCombined->setToolTip(tr("One curve per cycle: the mean of the two people's values"));
    // The hint's wording depends on what the row still lacks, so ShowMissing() picks it again in
    // the new language.
    ShowMissing();
}

TCompareBar::TCompareBar(QWidget* Parent) : QGroupBox(Parent) {
    setObjectName(QStringLiteral("CompareWith"));
    setCheckable(true);
    // A group box that is made checkable starts out checked; unticking it here, before the signals
    // are connected, reports no change.
    setChecked(false);
    // One row under the chart, so that the chart keeps nearly all its height.
    auto* layout = new QHBoxLayout(this);

    FPicker = new TPersonPicker(this);
    FPicker->setObjectName(QStringLiteral("SecondPicker"));
    FName = FPicker->NameEdit();
    FName->setObjectName(QStringLiteral("SecondName"));
    layout->addWidget(FPicker, 1);

    FBirth = new TDateField(this);
    FBirth->setObjectName(QStringLiteral("SecondBirth"));
    FBirth->AllowNoDate(tr("Birth date"));
    layout->addWidget(FBirth);

    FSideBySide = new QRadioButton(this);
    FSideBySide->setObjectName(QStringLiteral("SideBySide"));
    FSideBySide->setChecked(true);
    FCombined = new QRadioButton(this);
    FCombined->setObjectName(QStringLiteral("Combined"));
    auto* group = new QButtonGroup(this);
    group->addButton(FSideBySide);
    group->addButton(FCombined);
    layout->addWidget(FSideBySide);
    layout->addWidget(FCombined);
    FMissing = new QLabel(this);
    FMissing->setObjectName(QStringLiteral("CompareMissing"));
    FMissing->setTextFormat(Qt::PlainText);
    FMissing->hide();
    layout->addWidget(FMissing);

    // First, so that the row says what is missing before the window redraws.
    connect(this, &TCompareBar::Changed, this, &TCompareBar::ShowMissing);
    connect(this, &QGroupBox::toggled, this, &TCompareBar::Changed);
    connect(FName, &QLineEdit::textChanged, this, &TCompareBar::NameEdited);
    connect(FName, &QLineEdit::editingFinished, this, &TCompareBar::NameFinished);
    connect(FBirth, &TDateField::dateChanged, this, &TCompareBar::BirthEdited);
    // One button is enough: the two exclude each other, so a switch either way toggles FCombined
    // once. Connecting both would report each switch twice.
    connect(FCombined, &QRadioButton::toggled, this, &TCompareBar::Changed);
    connect(FPicker, &TPersonPicker::PersonChosen, this, &TCompareBar::PersonChosen);
    // Stays after the children are made, since Retranslate() uses their pointers.
    Retranslated(this, [this] { Retranslate(); });
}

void TCompareBar::SetPeople(const std::vector<TPerson>& People) {
    FPicker->SetPeople(People);
}

// A saved person brings their birth date; the change is reported once, for both.
void TCompareBar::PersonChosen(const QString& Name, const QDate& Birth) {
    {
        // Without the blocker BirthEdited() would run too, report a change of its own and take the
        // owner from whatever the name field holds at that moment.
        const QSignalBlocker birthBlocker(FBirth);
        FBirth->setDate(Birth);
    }
    FBirthOwner = Name;
    emit Changed();
}

// A birth date given with another name is not this name's: the new name starts without one.
// A date given before any name waits for the name being typed.
void TCompareBar::NameEdited() {
    // With "Ann" as the owner, typing on to "Anna" clears the date and the owner; going back to
    // "Ann" does not bring the date back.
    if (FBirth->HasDate() && !FBirthOwner.isEmpty() && FName->text() != FBirthOwner) {
        const QSignalBlocker birthBlocker(FBirth);
        FBirth->ClearDate();
        FBirthOwner.clear();
    }
    emit Changed();
}

// A date given before any name belongs to the name once it is confirmed or left.
void TCompareBar::NameFinished() {
    // An owner already set is kept. If the name is still empty, the owner stays empty and the date
    // goes on waiting.
    if (FBirth->HasDate() && FBirthOwner.isEmpty())
        FBirthOwner = FName->text();
}

void TCompareBar::BirthEdited() {
    // An empty owner marks a date that waits for a name: a date entered beside "Ann" is Ann's at
    // once, one entered beside an empty field is nobody's until NameFinished().
    FBirthOwner = FBirth->HasDate() ? FName->text() : QString();
    emit Changed();
}

void TCompareBar::ShowMissing() {
    const bool named = !FName->text().trimmed().isEmpty();
    FMissing->setText(named ? tr("Type a birth date to compare")
                            : tr("Choose a second person to compare"));
    // Second() is empty while the box is unticked as well, so the tick is checked separately;
    // otherwise a row not in use would ask for a person.
    FMissing->setVisible(isChecked() && !Second());
}

TCompareChoice TCompareBar::Choice() const {
    // Gives the fields as they stand even while the box is unticked. A missing birth date becomes
    // a null QDate, which SetChoice() turns back into no date.
    return {isChecked(), FName->text(), FBirth->HasDate() ? FBirth->date() : QDate(), Combine()};
}

void TCompareBar::SetChoice(const TCompareChoice& Choice) {
    {
        // Left unblocked, the setters would report several half-made states, and NameEdited()
        // could clear the date on the way. Blocking this also silences Changed, so the inner scope
        // must end before the one signal below is emitted.
        const QSignalBlocker boxBlocker(this);
        const QSignalBlocker nameBlocker(FName);
        const QSignalBlocker birthBlocker(FBirth);
        const QSignalBlocker combinedBlocker(FCombined);
        setChecked(Choice.On);
        FName->setText(Choice.Name.left(SavedNameMaxLength));
        if (Choice.Birth.isValid())
            FBirth->setDate(Choice.Birth);
        else
            FBirth->ClearDate();
        // Read back from the field because the name may have been cut above; NameEdited() compares
        // the owner with the field's text.
        FBirthOwner = Choice.Birth.isValid() ? FName->text() : QString();
        (Choice.Combine ? FCombined : FSideBySide)->setChecked(true);
    }
    emit Changed();
}

std::optional<TPerson> TCompareBar::Second() const {
    if (!isChecked() || FName->text().trimmed().isEmpty() || !FBirth->HasDate())
        return std::nullopt;
    const QDate birth = FBirth->date();
    // The name is passed on as typed, outer blanks included; trimming only decides whether there
    // is a name at all.
    return TPerson{FName->text(), EncodeDayNumber(birth.year(), birth.month(), birth.day())};
}

bool TCompareBar::Combine() const {
    return FCombined->isChecked();
}

// Builds one row per shown cycle, in catalogue order, or nothing when there is no second person. A
// catalogue entry past the end of Shown counts as hidden: with three flags and five cycles, the
// last two are left out. The overall value is computed from the same periods as the rows, so the
// two always cover the same cycles.
std::optional<TCompatTable> ShownCompatibility(const TChartInputs& Inputs,
                                               const TBioColl& Catalogue) {
    if (!Inputs.Second)
        return std::nullopt;
    TCompatTable table;
    table.First = Inputs.Person;
    table.Second = *Inputs.Second;
    table.Lang = Inputs.Lang;
    std::vector<int32_t> periods;
    for (int32_t i = 0; i < Catalogue.Count(); ++i) {
        const size_t index = size_t(i);
        if (index >= Inputs.Shown.size() || !Inputs.Shown[index])
            continue;
        const TBioEntry& entry = Catalogue.Entry(i);
        table.Cycles.push_back({entry.CycleName, entry.CyclePeriod,
                                Compatibility(table.First.Birth, table.Second.Birth,
                                              entry.CyclePeriod)});
        periods.push_back(entry.CyclePeriod);
    }
    table.Overall = OverallCompatibility(table.First.Birth, table.Second.Birth, periods);
    return table;
}

// Puts the cycles first and the overall value last, in the form "Compatibility: Physical (23)
// 75.00%; Overall 75.00%". With no cycles the semicolon goes too, and a missing overall value is
// written as "-".
QString CompatibilityLine(const TCompatTable& Table) {
    TLang phrases;
    phrases.Resource = QStringLiteral("rep_lng");
    phrases.Lang = Table.Lang;
    const auto percent = [](double Value) {
        // As the report writes a percentage, so that the window writes them all alike.
        return QLocale().toString(RoundedPercent(Value), 'f', 2) + u'%';
    };
    QStringList cycles;
    for (const TCompatCycle& cycle : Table.Cycles) {
        cycles.append(QStringLiteral("%1 (%2) %3")
                          .arg(phrases.Lookup(cycle.Name))
                          .arg(cycle.Period)
                          .arg(percent(cycle.Percent)));
    }
    const QString overall = Table.Overall ? percent(*Table.Overall) : QStringLiteral("-");
    const QString total = phrases.Lookup(QStringLiteral("Overall")) + u' ' + overall;
    return phrases.Lookup(QStringLiteral("Compatibility")) + QStringLiteral(": ") +
           (cycles.isEmpty() ? total : cycles.join(QStringLiteral(", ")) + QStringLiteral("; ") + total);
}

QLabel* CompatibilityLabel(QWidget* Parent) {
    auto* line = new QLabel(Parent);
    line->setObjectName(QStringLiteral("CompatibilityLine"));
    line->setWordWrap(true);
    line->setTextFormat(Qt::PlainText);
    // Hidden, the label takes no room in a layout; ShowCompatibility() reveals it once there is a
    // table.
    line->hide();
    return line;
}

// Sets the text before showing the line, so old values do not flash up. Without a second person
// the old text stays in the label but is hidden.
void ShowCompatibility(QLabel* Line, const TChartInputs& Inputs, const TBioColl& Catalogue) {
    try {
        const std::optional<TCompatTable> table = ShownCompatibility(Inputs, Catalogue);
        if (table)
            Line->setText(CompatibilityLine(*table));
        Line->setVisible(table.has_value());
    } catch (const std::exception& error) {
        Warn(QStringLiteral("cannot compute the compatibility"), error);
        // A failed computation must not leave the previous pair's values on display.
        Line->hide();
    }
}
