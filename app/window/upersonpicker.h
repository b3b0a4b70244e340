#pragma once

// A person by name: an editable list of the saved people, in which the user types any name
// or chooses a saved one. The Person Data box and the Compare row each hold one.

#include "bio/uchartinputs.h"

#include <QComboBox>
#include <QDate>

#include <vector>

class QLineEdit;

class TPersonPicker : public QComboBox {
    Q_OBJECT

public:
    explicit TPersonPicker(QWidget* Parent = nullptr);

    // The field the name is typed in; it takes at most a saved name's length.
    QLineEdit* NameEdit() const { return FName; }
    QString Typed() const;
    // Offers People; what is typed stays as it is.
    void SetPeople(const std::vector<TPerson>& People);
    // The position of the saved person named Name exactly, or -1.
    int IndexOf(const QString& Name) const;
    // The birth date of the saved person at Index; an invalid date for no such person.
    QDate BirthAt(int Index) const;

signals:
    // A saved person was chosen from the list; the name field shows their name by then.
    void PersonChosen(const QString& Name, const QDate& Birth);

private:
    QLineEdit* FName = nullptr;
};
