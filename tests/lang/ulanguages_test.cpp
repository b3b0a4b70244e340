// The languages Trivane speaks, the one a person gets without choosing, and the shipped
// phrase files, which must give every phrase in every language.

#include "lang/ulang.h"
#include "lang/ulanguages.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

QProcessEnvironment EnvironmentOf(const QStringList& Variables) {
    QProcessEnvironment environment;
    for (const QString& variable : Variables)
        environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    return environment;
}

TEST(DesktopLanguage, FollowsTheVariablesInTheirOrder) {
    struct TCase {
        QStringList Variables;
        const char* Lang;
    };
    const std::vector<TCase> cases = {
        {{}, "Eng"},
        {{"LANG=de_DE.UTF-8"}, "Deu"},
        {{"LANG=pt_BR.UTF-8"}, "Por"},
        {{"LANG=nl_BE@euro"}, "Nld"},
        {{"LANG=fr"}, "Fra"},
        // LC_MESSAGES comes before LANG, LC_ALL before both; an empty one counts as unset.
        {{"LANG=fr_FR.UTF-8", "LC_MESSAGES=it_IT.UTF-8"}, "Ita"},
        {{"LANG=de_DE", "LC_MESSAGES=es_ES", "LC_ALL=nl_NL.UTF-8"}, "Nld"},
        {{"LC_ALL=", "LC_MESSAGES=", "LANG=es_ES.UTF-8"}, "Spa"},
        // LANGUAGE comes first, and its first language that Trivane has wins.
        {{"LANGUAGE=pt_BR:en", "LC_ALL=de_DE.UTF-8"}, "Por"},
        {{"LANGUAGE=eo:sv:it:de", "LANG=de_DE.UTF-8"}, "Ita"},
        {{"LANGUAGE=en:de", "LANG=de_DE.UTF-8"}, "Eng"},
        {{"LANGUAGE=:fr:", "LANG=en_GB.UTF-8"}, "Fra"},
        {{"LANGUAGE=eo", "LANG=fr_FR.UTF-8"}, "Fra"},
        {{"LANGUAGE=de"}, "Deu"},
        // "C" and "POSIX" are English, and under them LANGUAGE says nothing, as for every
        // program: LC_ALL=C is how people ask for English.
        {{"LANG=C"}, "Eng"},
        {{"LC_ALL=POSIX", "LANG=de_DE.UTF-8"}, "Eng"},
        {{"LC_ALL=C.UTF-8", "LANGUAGE=de:fr", "LANG=it_IT.UTF-8"}, "Eng"},
        // A language Trivane lacks is English, even when a later variable names one it has.
        {{"LANG=sv_SE.UTF-8"}, "Eng"},
        {{"LC_ALL=ja_JP.UTF-8", "LANG=de_DE.UTF-8"}, "Eng"},
        {{"LANG=garbage!"}, "Eng"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Variables.join(u' ').toStdString());
        EXPECT_EQ(DesktopLang(EnvironmentOf(c.Variables)), c.Lang);
    }
}

TEST(DesktopLanguage, AChosenLanguageWinsWhenTrivaneHasIt) {
    struct TCase {
        std::optional<QString> Chosen;
        QStringList Variables;
        const char* Lang;
    };
    const std::vector<TCase> cases = {
        {QStringLiteral("Fra"), {"LANG=de_DE.UTF-8"}, "Fra"},
        {QStringLiteral("Eng"), {"LANGUAGE=nl", "LANG=nl_NL.UTF-8"}, "Eng"},
        {std::nullopt, {"LANG=it_IT.UTF-8"}, "Ita"},
        // What is not one of the codes, as spelled, is no choice.
        {QString(), {"LANG=it_IT.UTF-8"}, "Ita"},
        {QStringLiteral("Klingon"), {"LANG=de_DE.UTF-8"}, "Deu"},
        {QStringLiteral("fra"), {}, "Eng"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Chosen.value_or("(none)").toStdString());
        EXPECT_EQ(ChosenLang(c.Chosen, EnvironmentOf(c.Variables)), c.Lang);
    }
}

TEST(Languages, SevenWithEnglishFirstAndNoCodeTwice) {
    ASSERT_EQ(Languages().size(), 7u);
    EXPECT_STREQ(Languages().front().Code, "Eng");
    std::set<std::string> codes;
    std::set<std::string> isos;
    for (const TLanguage& language : Languages()) {
        codes.insert(language.Code);
        isos.insert(language.Iso);
        EXPECT_EQ(LanguageOf(QString::fromLatin1(language.Code)), &language);
        // Each language's own name is the locale's name for it, so that people find theirs.
        EXPECT_EQ(LangOfLocale(QString::fromLatin1(language.Iso)), QString::fromLatin1(language.Code));
    }
    EXPECT_EQ(codes.size(), 7u);
    EXPECT_EQ(isos.size(), 7u);
    EXPECT_EQ(LanguageOf(QStringLiteral("eng")), nullptr);
}

// ---------------------------------------------------------------------------------
// The shipped phrase files

// One entry: a key of "[Translate]" or a component-property section, with its lines.
struct TEntry {
    QString Key;
    QStringList Codes;
    QStringList Texts;
};

QByteArray Resource(const QString& Name) {
    QFile file(QStringLiteral(":/") + Name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << Name.toStdString();
    return file.readAll();
}

// The entries as the translator reads them: cleaned lines, a '$' line or a section header
// starting an entry, every other line a language line.
std::vector<TEntry> EntriesOf(const QByteArray& Bytes) {
    QBuffer buffer;
    buffer.setData(Bytes);
    buffer.open(QIODevice::ReadOnly);
    TTextStream stream(&buffer);
    std::vector<TEntry> entries;
    while (!stream.EndOfStream()) {
        const QString line = TKanal::CleanLine(DecodeWindows1252(stream.ReadLine()));
        if (line.isEmpty() || line == QLatin1String("[Translate]"))
            continue;
        if (line.startsWith(u'$') || line.startsWith(u'[')) {
            entries.push_back({line, {}, {}});
        } else if (!entries.empty()) {
            const QString code = TKanal::Column(line, 1);
            entries.back().Codes.append(code);
            entries.back().Texts.append(line.mid(code.size() + 1));
        }
    }
    return entries;
}

// Lines each file has always lacked; they read in English.
bool KnownGap(const QString& File, const QString& Key, const QString& Code) {
    return File == QLatin1String("cust_lng") && Key == QLatin1String("$Choose visible biorhythms$") &&
           (Code == QLatin1String("Spa") || Code == QLatin1String("Por"));
}

TEST(PhraseFiles, EveryEnglishPhraseIsInEveryLanguage) {
    for (const QString file : {"rep_lng", "cust_lng"}) {
        SCOPED_TRACE(file.toStdString());
        const std::vector<TEntry> entries = EntriesOf(Resource(file));
        ASSERT_GT(entries.size(), 20u);
        for (const TEntry& entry : entries) {
            SCOPED_TRACE(entry.Key.toStdString());
            ASSERT_TRUE(entry.Codes.contains(QStringLiteral("Eng")));
            // In the files' order, each language once: a second line would silently win.
            qsizetype at = 0;
            for (const TLanguage& language : Languages()) {
                const QString code = QString::fromLatin1(language.Code);
                EXPECT_LE(entry.Codes.count(code), 1) << language.Code;
                const qsizetype index = entry.Codes.indexOf(code);
                if (index < 0) {
                    EXPECT_TRUE(KnownGap(file, entry.Key, code)) << "no " << language.Code << " line";
                    continue;
                }
                EXPECT_GE(index, at) << language.Code << " out of order";
                at = index;
                EXPECT_FALSE(entry.Texts.at(index).trimmed().isEmpty()) << language.Code;
            }
            for (const QString& code : entry.Codes)
                EXPECT_NE(LanguageOf(code), nullptr) << "unknown language " << code.toStdString();
        }
    }
}

// The files are Windows-1252 with CR LF lines: a file saved as UTF-8 would show "Ã©"
// for every "é", and a bare LF would mark a line written by another tool.
TEST(PhraseFiles, AreWindows1252WithCrLfLines) {
    static const QRegularExpression Utf8Pair(QStringLiteral("[\\x{C2}\\x{C3}][\\x{80}-\\x{BF}]"));
    for (const QString file : {"rep_lng", "cust_lng"}) {
        SCOPED_TRACE(file.toStdString());
        const QByteArray bytes = Resource(file);
        const QString text = DecodeWindows1252(bytes);
        const QRegularExpressionMatch pair = Utf8Pair.match(text);
        EXPECT_FALSE(pair.hasMatch()) << "UTF-8 at " << pair.capturedStart();
        for (const char undefined : {'\x81', '\x8D', '\x8F', '\x90', '\x9D'})
            EXPECT_FALSE(bytes.contains(undefined)) << int(uchar(undefined));
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n"));
        // Accented letters of each new language are there, decoded as the letters they are.
        for (const char* word : {"Sensibilit\u00E9", "Sensibilit\u00E0", "Intu\u00EFtief"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word;
    }
}

}  // namespace
