/*
 * Keeps a drop-down of saved people, each item carrying a birth date as its data, beside a name
 * field that takes other names too. Choosing an item with a valid date puts its name in the field
 * and emits PersonChosen. SetPeople rebuilds the items with signals blocked, so a refill never
 * passes for a choice.
 */
#include "app/window/upersonpicker.h"

#include "app/window/ucharacterlimit.h"
#include "app/settings/usettings.h"

#include <QCompleter>
#include <QLineEdit>
#include <QSignalBlocker>

TPersonPicker::TPersonPicker(QWidget* Parent) : QComboBox(Parent) {
    setEditable(true);
    // Otherwise Enter would add the typed name as an item without a birth date.
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(20);
    FName = new QLineEdit(this);
    setLineEdit(FName);
    FName->setValidator(new TCharacterLimit(SavedNameMaxLength, FName));
    // A completer that fills in the rest of a saved name would change what is typed; a
    // list of the names that match offers them instead.
    completer()->setCompletionMode(QCompleter::PopupCompletion);
    // As in IndexOf, case counts: "an" does not offer "Anna".
    completer()->setCaseSensitivity(Qt::CaseSensitive);
    connect(this, &QComboBox::activated, this, [this](int Index) {
        const QDate birth = BirthAt(Index);
        if (!birth.isValid())
            return;
        const QString name = itemText(Index);
        if (FName->text() != name) {
            const QSignalBlocker blocker(FName);
            FName->setText(name);
        }
        emit PersonChosen(name, birth);
    });
}

QString TPersonPicker::Typed() const {
    return FName->text();
}

void TPersonPicker::SetPeople(const std::vector<TPerson>& People) {
    const QSignalBlocker pickerBlocker(this);
    const QSignalBlocker nameBlocker(FName);
    // Read before clear(), which empties the field too.
    const QString typed = FName->text();
    clear();
    for (const TPerson& person : People)
        addItem(person.Name, QDate(CalendarDate(person.Birth)));
    // An unsaved name gives -1, which clears the field, so the typed text goes back last.
    setCurrentIndex(IndexOf(typed));
    FName->setText(typed);
}

int TPersonPicker::IndexOf(const QString& Name) const {
    return findText(Name, Qt::MatchExactly);
}

QDate TPersonPicker::BirthAt(int Index) const {
    return itemData(Index).toDate();
}
