#pragma once

// The languages Trivane's phrase files speak, and which of them a person gets when they
// have chosen none: the desktop's, or English.

#include <QProcessEnvironment>
#include <QString>

#include <optional>
#include <span>

struct TLanguage {
    // The phrase files' code: "Eng", "Deu" ...
    const char* Code;
    // The language's name in its own words, as the language box lists it.
    const char* Name;
    // The ISO 639-1 code that locale names and HTML use: "en", "de" ...
    const char* Iso;
};

// Every language, English first, then in the order the phrase files hold them.
std::span<const TLanguage> Languages();

// The phrase files' code of English, the language of every phrase a file lacks.
inline const QString EnglishLang = QStringLiteral("Eng");

// The language of a phrase-file code, spelled exactly; none for an unknown code.
const TLanguage* LanguageOf(const QString& Code);

// "Eng|Deu|Spa|..." with Separator between the codes.
QString LanguageCodes(const QString& Separator);

// The phrase-file code of a locale or language name ("de_DE.UTF-8", "pt_BR", "fr",
// "nl_BE@euro"); none when Trivane lacks the language. "C" and "POSIX" are English.
std::optional<QString> LangOfLocale(const QString& Name);

// The desktop's language when Trivane has it, English otherwise. The locale of messages
// is the first of LC_ALL, LC_MESSAGES and LANG that is set; LANGUAGE, a colon list of
// preferences, comes before it and gives its first language that Trivane has, except
// under the "C" locale, where programs speak English whatever LANGUAGE says (so that
// LC_ALL=C gives English, as it does for every other program).
QString DesktopLang(const QProcessEnvironment& Environment);

// The language to use: Chosen when it is a known code (the one given on the command line,
// or the one kept from the window), else the desktop's language, else English.
QString ChosenLang(const std::optional<QString>& Chosen,
                   const QProcessEnvironment& Environment = QProcessEnvironment::systemEnvironment());
