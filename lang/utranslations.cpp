#include "lang/utranslations.h"

#include "lang/ulanguages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <vector>

namespace {

// Accents for the letters of the pseudo-language, "a" to "z" and "A" to "Z".
const char16_t LowerAccents[] = u"àƀçđéƒĝĥíĵķĺḿñóƥʠŕšţúṽŵẋýž";
const char16_t UpperAccents[] = u"ÀƁÇĐÉƑĜĤÍĴĶĹḾÑÓƤɊŔŠŢÚṼŴẊÝŽ";

// Letters get accents; what a program reads in a text stays as it is: the place markers
// %1 and %n, HTML tags and entities, and the accelerator marker's "&&".
QString Accented(const QString& Text) {
    QString result;
    result.reserve(Text.size() + 2);
    result += u'⟦';
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const QChar c = Text.at(i);
        if (c == u'%' && i + 1 < Text.size() &&
            (Text.at(i + 1).isDigit() || Text.at(i + 1) == u'n' || Text.at(i + 1) == u'L')) {
            // "%1", "%n", "%L1" and "%Ln" stay whole.
            qsizetype end = i + 1;
            if (Text.at(end) == u'L')
                ++end;
            while (end < Text.size() && (Text.at(end).isDigit() || Text.at(end) == u'n'))
                ++end;
            result += Text.mid(i, end - i);
            i = end - 1;
        } else if (c == u'<' || c == u'&') {
            const QChar close = c == u'<' ? u'>' : u';';
            const qsizetype end = Text.indexOf(close, i);
            const bool entity = c == u'&' && end > i && end - i < 10 &&
                                !Text.mid(i + 1, end - i - 1).contains(u' ');
            if (c == u'<' && end > i) {
                result += Text.mid(i, end - i + 1);
                i = end;
            } else if (entity) {
                result += Text.mid(i, end - i + 1);
                i = end;
            } else {
                result += c;
            }
        } else if (c >= u'a' && c <= u'z') {
            result += QChar(LowerAccents[c.unicode() - u'a']);
        } else if (c >= u'A' && c <= u'Z') {
            result += QChar(UpperAccents[c.unicode() - u'A']);
        } else {
            result += c;
        }
    }
    result += u'⟧';
    return result;
}

class TPseudoTranslator : public QTranslator {
public:
    QString translate(const char* Context, const char* SourceText, const char* Disambiguation,
                      int N) const override {
        Q_UNUSED(Context);
        Q_UNUSED(Disambiguation);
        Q_UNUSED(N);
        if (!SourceText || !*SourceText)
            return {};
        return Accented(QString::fromUtf8(SourceText));
    }
    bool isEmpty() const override { return false; }
};

// A text registered by Retranslated(): it lives as long as its owner.
class TRetranslation : public QObject {
public:
    TRetranslation(QObject* Owner, std::function<void()> Apply);
    ~TRetranslation() override;
    std::function<void()> Apply;
};

std::vector<TRetranslation*>& Retranslations() {
    static std::vector<TRetranslation*> all;
    return all;
}

TRetranslation::TRetranslation(QObject* Owner, std::function<void()> Apply)
    : QObject(Owner), Apply(std::move(Apply)) {
    Retranslations().push_back(this);
}

TRetranslation::~TRetranslation() {
    std::erase(Retranslations(), this);
}

struct TInstalled {
    QString Code = EnglishLang;
    std::unique_ptr<QTranslator> Ours;
    std::unique_ptr<QTranslator> Qts;
};

TInstalled& Installed() {
    static TInstalled installed;
    return installed;
}

// English has a file too: the forms of its counted words ("1 day", "2 days").
std::unique_ptr<QTranslator> OursOf(const QString& Iso) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/i18n/trivane_") + Iso))
        return nullptr;
    return translator;
}

// Every application of the program counts in English from its start, before any language
// is chosen, tests included.
void InstallEnglish() {
    if (qEnvironmentVariableIsSet("TRIVANE_PSEUDO_LANGUAGE")) {
        TTranslations::Use(PseudoLang);
        return;
    }
    TInstalled& installed = Installed();
    if (installed.Ours)
        return;
    installed.Ours = OursOf(QStringLiteral("en"));
    if (installed.Ours)
        QCoreApplication::installTranslator(installed.Ours.get());
}
Q_COREAPP_STARTUP_FUNCTION(InstallEnglish)

// Qt's own words; Debian ships Portuguese as Brazil's only.
std::unique_ptr<QTranslator> QtTranslator(const QString& Iso) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString& name : {Iso, Iso + QStringLiteral("_BR")}) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(QStringLiteral("qtbase_") + name, folder))
            return translator;
    }
    return nullptr;
}

void Retranslate() {
    // Copied first: an Apply may create or destroy texts of its own.
    const std::vector<TRetranslation*> all = Retranslations();
    for (TRetranslation* text : all) {
        if (std::find(Retranslations().begin(), Retranslations().end(), text) !=
            Retranslations().end())
            text->Apply();
    }
}

}  // namespace

void TTranslations::Use(const QString& Code) {
    TInstalled& installed = Installed();
    if (installed.Ours)
        QCoreApplication::removeTranslator(installed.Ours.get());
    if (installed.Qts)
        QCoreApplication::removeTranslator(installed.Qts.get());
    installed.Ours.reset();
    installed.Qts.reset();
    // Set for a whole process (tests, translators), the pseudo-language stands in for every
    // choice.
    static const bool pseudoOnly = qEnvironmentVariableIsSet("TRIVANE_PSEUDO_LANGUAGE");
    installed.Code = Code == PseudoLang || pseudoOnly ? PseudoLang
                     : LanguageOf(Code)               ? Code
                                                      : EnglishLang;
    if (installed.Code == PseudoLang) {
        installed.Ours = std::make_unique<TPseudoTranslator>();
    } else {
        const QString iso = QString::fromLatin1(LanguageOf(installed.Code)->Iso);
        installed.Ours = OursOf(iso);
        // Qt's texts are written in English.
        if (installed.Code != EnglishLang)
            installed.Qts = QtTranslator(iso);
    }
    if (installed.Qts)
        QCoreApplication::installTranslator(installed.Qts.get());
    if (installed.Ours)
        QCoreApplication::installTranslator(installed.Ours.get());
    QLocale::setDefault(LocaleOf(installed.Code, UserLocale()));
    Retranslate();
}

QString TTranslations::Current() {
    return Installed().Code;
}

QLocale TTranslations::LocaleOf(const QString& Code, const QLocale& User) {
    const TLanguage* language = LanguageOf(Code);
    if (!language)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    const QLocale plain(QString::fromLatin1(language->Iso));
    // The "C" locale's forms are the English ones a terminal user asked for.
    if (User.language() == plain.language() ||
        (Code == EnglishLang && User.language() == QLocale::C))
        return User;
    // The region where the language is spoken in the user's own country ("fr_BE" for a
    // Dutch speaker in Belgium who reads French), else the language's main one.
    const QLocale regional(plain.language(), User.territory());
    return regional.language() == plain.language() && regional.territory() == User.territory()
               ? regional
               : plain;
}

QLocale TTranslations::UserLocale() {
    static const QLocale user;
    return user;
}

int TTranslations::Registered() {
    return int(Retranslations().size());
}

void Retranslated(QObject* Owner, std::function<void()> Apply) {
    Apply();
    new TRetranslation(Owner, std::move(Apply));
}
