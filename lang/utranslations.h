#pragma once

// The program's own texts in the chosen language: Qt Linguist translations compiled into
// the program (":/i18n/trivane_de.qm" ...) and Qt's own translations of its standard
// buttons and dialogs, installed for every process of the program. Texts set once on a
// widget follow a later change of language through Retranslated().

#include <QLocale>
#include <QObject>
#include <QString>

#include <functional>

// The language code of the pseudo-language: every text comes out wrapped in "⟦" and "⟧"
// with its letters accented, so that a text which never passed through translation shows
// itself among them. No person chooses it; tests and translators do, or the environment
// variable TRIVANE_PSEUDO_LANGUAGE, set, makes it every process's only language.
inline const QString PseudoLang = QStringLiteral("Pse");

class TTranslations {
public:
    TTranslations() = delete;

    // Installs the translations of a phrase-file code ("Deu" ...) in place of those
    // installed before, sets the default locale to the language's and retranslates every
    // text registered with Retranslated(). English, the language the texts are written in,
    // needs only its counted forms ("1 person", "2 people") and none of Qt's; an unknown code
    // counts as English.
    static void Use(const QString& Code);
    // The code last given to Use(), English before that.
    static QString Current();
    // The locale of a language for dates and numbers: the user's own locale when it speaks
    // that language (a German in Austria keeps "Jän."), else the language's main country.
    static QLocale LocaleOf(const QString& Code, const QLocale& User);
    // The user's own locale: the default before the first Use(), the system's unless the
    // program set another.
    static QLocale UserLocale();
    // The number of texts registered with Retranslated() that are alive.
    static int Registered();
};

// Calls Apply now and after every change of language, for as long as Owner lives. Apply sets
// the texts (tr(...)) of widgets that Owner outlives or owns.
void Retranslated(QObject* Owner, std::function<void()> Apply);
