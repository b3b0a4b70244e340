#pragma once

// Dates typed into one of the window's date fields as a user types them: the field has the
// focus, Ctrl+A selects its text, the keys replace it and Enter ends the entry.

#include "app/window/udatefield.h"

#include <QApplication>
#include <QLocale>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

// A typed text and the date it must become; none where the field must refuse it.
struct TTypedDate {
    const char* Typed;
    std::optional<QDate> Taken;
};

// Texts every date field answers alike, for a field that takes every day of March 2027 and
// starts on another day: the short format and ISO 8601 give exactly the date typed, anything
// else is refused, never read as some other date.
inline std::vector<TTypedDate> TypedDatesOfMarch2027() {
    return {
        {"3/1/2027", QDate(2027, 3, 1)},
        {"1 Mar 2027", std::nullopt},
        {"2027-03-02", QDate(2027, 3, 2)},
        {"03/04/2027", QDate(2027, 3, 4)},
        {" 3/5/2027 ", QDate(2027, 3, 5)},
        {"2/29/2027", std::nullopt},
        {"3/32/2027", std::nullopt},
        {"13/1/2027", std::nullopt},
        {"3/6/27", std::nullopt},
        {"2027-3-6", std::nullopt},
        {"3/6/2027x", std::nullopt},
        {"March", std::nullopt},
        {"3/6/2027", QDate(2027, 3, 6)},
    };
}

inline void TypeIntoFocusedField(TDateField* Field, const QString& Typed) {
    Field->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), Field);
    QTest::keyClick(Field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Field, Typed);
    QTest::keyClick(Field, Qt::Key_Return);
}

// Types each row into Field. A taken date is the field's date and text, and Used (the date
// the window works with) follows it; a refused text stays in the field, marked, and changes
// neither, until Escape gives it up.
inline void ExpectTypedDates(TDateField* Field, const std::vector<TTypedDate>& Rows,
                             const std::function<std::optional<QDate>()>& Used) {
    const QLocale locale;
    for (const TTypedDate& row : Rows) {
        SCOPED_TRACE(row.Typed);
        const QDate before = Field->date();
        const QString beforeText = Field->text();
        const std::optional<QDate> usedBefore = Used();
        TypeIntoFocusedField(Field, QString::fromUtf8(row.Typed));
        if (row.Taken) {
            EXPECT_FALSE(Field->EntryInvalid());
            EXPECT_EQ(Field->date(), *row.Taken);
            EXPECT_EQ(Field->text(), locale.toString(*row.Taken, Field->displayFormat()));
            EXPECT_EQ(Used(), row.Taken);
            continue;
        }
        EXPECT_TRUE(Field->EntryInvalid());
        EXPECT_EQ(Field->text(), QString::fromUtf8(row.Typed));
        EXPECT_EQ(Field->date(), before);
        EXPECT_EQ(Used(), usedBefore);
        QTest::keyClick(Field, Qt::Key_Escape);
        EXPECT_FALSE(Field->EntryInvalid());
        EXPECT_EQ(Field->text(), beforeText);
    }
}
