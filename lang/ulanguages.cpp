/*
 * Resolves which language applies, working from one constant table of phrase-file codes, native
 * names and ISO codes. ChosenLang keeps an explicit code the table holds and otherwise asks
 * DesktopLang, which reads the environment and passes each name through LangOfLocale. No state is
 * kept: the environment comes in as an argument.
 */
#include "lang/ulanguages.h"

#include <QStringList>

#include <array>

namespace {

// Static storage keeps the span and the pointers handed out from this table valid for the whole
// run. Code and Iso are plain ASCII and are read as Latin-1; Name is not ASCII throughout.
constexpr std::array<TLanguage, 7> Known{{
    {"Eng", "English", "en"},
    {"Deu", "Deutsch", "de"},
    {"Spa", "Español", "es"},
    {"Por", "Português", "pt"},
    {"Fra", "Français", "fr"},
    {"Ita", "Italiano", "it"},
    {"Nld", "Nederlands", "nl"},
}};

// The variables that name the locale of messages, the first one set winning.
constexpr std::array<const char*, 3> LocaleVariables{"LC_ALL", "LC_MESSAGES", "LANG"};

// "C", "POSIX" and their code-set forms ("C.UTF-8") are the locale of no language.
bool IsPlainLocale(const QString& Name) {
    const QString base = Name.section(u'.', 0, 0).section(u'@', 0, 0);
    return base == QLatin1String("C") || base == QLatin1String("POSIX");
}

}  // namespace

std::span<const TLanguage> Languages() {
    return Known;
}

const TLanguage* LanguageOf(const QString& Code) {
    for (const TLanguage& language : Known) {
        if (Code == QLatin1String(language.Code))
            return &language;
    }
    return nullptr;
}

QString LanguageCodes(const QString& Separator) {
    QStringList codes;
    for (const TLanguage& language : Known)
        codes.append(QString::fromLatin1(language.Code));
    return codes.join(Separator);
}

// A locale name is language[_territory][.codeset][@modifier]; only the language counts.
std::optional<QString> LangOfLocale(const QString& Name) {
    const QString name = Name.trimmed();
    if (IsPlainLocale(name))
        return EnglishLang;
    // "pt_BR" stops at the underscore and gives "pt". The whole run must equal an Iso code, so
    // "deu" matches nothing.
    qsizetype end = 0;
    while (end < name.size() && name.at(end).isLetter() && name.at(end).unicode() < 0x80)
        ++end;
    const QString iso = name.left(end).toLower();
    for (const TLanguage& language : Known) {
        if (iso == QLatin1String(language.Iso))
            return QString::fromLatin1(language.Code);
    }
    return std::nullopt;
}

QString DesktopLang(const QProcessEnvironment& Environment) {
    QString locale;
    for (const char* variable : LocaleVariables) {
        locale = Environment.value(QString::fromLatin1(variable));
        if (!locale.isEmpty())
            break;
    }
    // With none of the variables set, locale is empty, which is not a plain one, so LANGUAGE still
    // counts.
    if (!IsPlainLocale(locale)) {
        const QStringList preferences =
            Environment.value(QStringLiteral("LANGUAGE")).split(u':', Qt::SkipEmptyParts);
        // Languages the table lacks are passed over: "sv:de" gives "Deu".
        for (const QString& preference : preferences) {
            if (const std::optional<QString> lang = LangOfLocale(preference))
                return *lang;
        }
    }
    return LangOfLocale(locale).value_or(EnglishLang);
}

QString ChosenLang(const std::optional<QString>& Chosen, const QProcessEnvironment& Environment) {
    if (Chosen && LanguageOf(*Chosen))
        return *Chosen;
    return DesktopLang(Environment);
}
