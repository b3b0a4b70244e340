#include "lang/utranslations.h"
#include "lang/ulanguages.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QObject>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class TranslationsTest : public testing::Test {
protected:
    void TearDown() override {
        TTranslations::Use(EnglishLang);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
};

// Dates and numbers follow the language, in the user's region where the language is
// spoken there.
TEST_F(TranslationsTest, TheLocaleIsTheLanguagesInTheUsersRegionWhereItFits) {
    struct TCase {
        const char* Lang;
        const char* User;
        const char* Locale;
    };
    const std::vector<TCase> cases = {
        {"Deu", "de_AT", "de_AT"},
        {"Deu", "en_US", "de_DE"},
        {"Fra", "nl_BE", "fr_BE"},
        {"Fra", "en_US", "fr_FR"},
        {"Spa", "en_US", "es_US"},
        {"Por", "pt_BR", "pt_BR"},
        {"Por", "de_DE", "pt_BR"},
        {"Ita", "de_CH", "it_CH"},
        {"Nld", "de_DE", "nl_NL"},
        {"Eng", "en_GB", "en_GB"},
        {"Eng", "C", "C"},
        // English as it is written in Germany, which has a form of its own.
        {"Eng", "de_DE", "en_DE"},
        {"Eng", "ja_JP", "en_US"},
        {"Xyz", "de_DE", "en_US"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Lang) + " " + c.User);
        EXPECT_EQ(TTranslations::LocaleOf(QString::fromLatin1(c.Lang),
                                          QLocale(QString::fromLatin1(c.User)))
                      .name(),
                  QString::fromLatin1(c.Locale));
    }
}

TEST_F(TranslationsTest, UseLoadsTheLanguageAndDatesAndNumbersFollow) {
    TTranslations::Use(QStringLiteral("Deu"));
    EXPECT_EQ(TTranslations::Current(), QStringLiteral("Deu"));
    EXPECT_EQ(QCoreApplication::translate("TDayControl", "Today"), QStringLiteral("Heute"));
    // Qt's own words, for its standard buttons and dialogs.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    EXPECT_EQ(QLocale().toString(75.74, 'f', 2), QStringLiteral("75,74"));
    EXPECT_EQ(QLocale().toString(QDate(2026, 12, 18), QStringLiteral("d. MMM yyyy")),
              QStringLiteral("18. Dez. 2026"));

    // An unknown code is English, Qt's words and the program's as written.
    TTranslations::Use(QStringLiteral("Klingon"));
    EXPECT_EQ(TTranslations::Current(), EnglishLang);
    EXPECT_EQ(QCoreApplication::translate("TDayControl", "Today"), QStringLiteral("Today"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

TEST_F(TranslationsTest, EnglishCountsInItsOwnForms) {
    for (const char* lang : {"Eng", "Deu"}) {
        TTranslations::Use(QString::fromLatin1(lang));
        const QString one = QCoreApplication::translate("TPeopleActions",
                                                        "Exported %n person(s) to %1.", nullptr, 1);
        const QString two = QCoreApplication::translate("TPeopleActions",
                                                        "Exported %n person(s) to %1.", nullptr, 2);
        EXPECT_FALSE(one.contains(u'(')) << one.toStdString();
        EXPECT_NE(one.left(12), two.left(12));
        EXPECT_TRUE(one.contains(u'1') && two.contains(u'2'));
    }
    TTranslations::Use(EnglishLang);
    EXPECT_EQ(
        QCoreApplication::translate("TPeopleActions", "Exported %n person(s) to %1.", nullptr, 2),
        QStringLiteral("Exported 2 people to %1."));
}

// The pseudo-language marks every text and accents its letters, and leaves what a program
// reads in a text as it is: place markers, tags, entities and the accelerator's "&".
TEST_F(TranslationsTest, ThePseudoLanguageKeepsWhatProgramsReadInATextWhole) {
    TTranslations::Use(PseudoLang);
    const QString text = QCoreApplication::translate("Any", "Save %1 as <b>%L2</b> &amp; &Exit");
    EXPECT_EQ(text, QStringLiteral("⟦Šàṽé %1 àš <b>%L2</b> &amp; &Éẋíţ⟧"));
    EXPECT_EQ(QCoreApplication::translate("Any", "%n day(s)", nullptr, 3),
              QStringLiteral("⟦3 đàý(š)⟧"));
}

// A text registered follows every change for as long as its owner lives, and no longer.
TEST_F(TranslationsTest, RegisteredTextsFollowWhileTheirOwnerLives) {
    const int before = TTranslations::Registered();
    auto owner = std::make_unique<QObject>();
    QString seen;
    int calls = 0;
    Retranslated(owner.get(), [&] {
        seen = QCoreApplication::translate("TDayControl", "Today");
        ++calls;
    });
    EXPECT_EQ(seen, QStringLiteral("Today"));
    TTranslations::Use(QStringLiteral("Ita"));
    EXPECT_EQ(seen, QStringLiteral("Oggi"));
    EXPECT_EQ(TTranslations::Registered(), before + 1);
    owner.reset();
    EXPECT_EQ(TTranslations::Registered(), before);
    TTranslations::Use(QStringLiteral("Nld"));
    EXPECT_EQ(calls, 2);
}

}  // namespace
