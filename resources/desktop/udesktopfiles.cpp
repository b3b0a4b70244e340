// trivane_desktopfiles: writes the installed menu entry and AppStream metainfo with every
// language's texts, taken from the compiled translation files, beside the English ones of
// the two templates.
//
//   trivane_desktopfiles DESKTOP_IN DESKTOP_OUT METAINFO_IN METAINFO_OUT QM_FILE...
//
// Each QM_FILE is a trivane_<language>.qm. A text of a template that the translations
// cannot hold, or that a language has not translated, stops the build with one line naming
// it, and no output is written: an English line where a German one belongs would otherwise
// ship unnoticed.

#include "resources/desktop/udesktoptexts.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QStringList>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

struct ETemplate : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Refuse(const QString& Message) {
    throw ETemplate(Message.toStdString());
}

struct TLanguageFile {
    QString Code;
    std::unique_ptr<QTranslator> Translator;
};

// Looks the templates' texts up in every language, and remembers which of the listed
// texts were asked for, so that one left behind by an edit of a template is found.
class TTexts {
public:
    explicit TTexts(const QStringList& QmFiles) {
        static const QRegularExpression name(QStringLiteral("^trivane_([a-z]+)\\.qm$"));
        for (const QString& path : QmFiles) {
            const QRegularExpressionMatch match = name.match(QFileInfo(path).fileName());
            if (!match.hasMatch())
                Refuse(QStringLiteral("%1 is not named trivane_<language>.qm").arg(path));
            auto translator = std::make_unique<QTranslator>();
            if (!translator->load(path))
                Refuse(QStringLiteral("cannot read the translation file %1").arg(path));
            Languages.push_back({match.captured(1), std::move(translator)});
        }
        for (const char* text : DesktopTexts())
            Listed.insert(QString::fromUtf8(text));
    }

    const std::vector<TLanguageFile>& Files() const { return Languages; }

    // The translation of an English text of the file Where into the language of File.
    QString Translate(const TLanguageFile& File, const QString& English, const QString& Where) {
        if (!Listed.contains(English))
            Refuse(QStringLiteral("%1: \"%2\" is not among the texts of udesktoptexts.cpp, so no "
                                  "translation file holds it")
                       .arg(Where, English));
        Used.insert(English);
        const QByteArray source = English.toUtf8();
        const QString translated =
            File.Translator->translate(DesktopTextContext, source.constData());
        if (translated.trimmed().isEmpty())
            Refuse(QStringLiteral("%1: trivane_%2.qm has no translation of \"%3\"")
                       .arg(Where, File.Code, English));
        return translated;
    }

    void CheckAllUsed() const {
        for (const QString& text : Listed) {
            if (!Used.contains(text))
                Refuse(QStringLiteral("\"%1\" of udesktoptexts.cpp is in neither the menu entry "
                                      "nor the metainfo")
                           .arg(text));
        }
    }

private:
    std::vector<TLanguageFile> Languages;
    QSet<QString> Listed;
    QSet<QString> Used;
};

QByteArray ReadAll(const QString& Path) {
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly))
        Refuse(QStringLiteral("cannot read %1: %2").arg(Path, file.errorString()));
    return file.readAll();
}

void WriteAll(const QString& Path, const QByteArray& Content) {
    QSaveFile file(Path);
    if (!file.open(QIODevice::WriteOnly) || file.write(Content) != Content.size() || !file.commit())
        Refuse(QStringLiteral("cannot write %1: %2").arg(Path, file.errorString()));
}

// A desktop entry's string values escape the backslash and the line break.
QString DesktopValue(QString Text) {
    Text.replace(u'\\', QStringLiteral("\\\\"));
    Text.replace(u'\n', QStringLiteral("\\n"));
    return Text;
}

// After each translated key of the [Desktop Entry] group, its value in every language as
// Key[language]=..., so that a menu shows the user's own.
QByteArray LocalizedDesktop(const QString& Path, const QByteArray& Content, TTexts& Texts) {
    static const QStringList translated{QStringLiteral("Name"), QStringLiteral("GenericName"),
                                        QStringLiteral("Comment"), QStringLiteral("Keywords")};
    static const QRegularExpression entry(QStringLiteral("^([A-Za-z0-9-]+)(\\[[^\\]]*\\])?=(.*)$"));
    const QString where = QFileInfo(Path).fileName();
    QString out;
    bool inEntry = false;
    const QStringList lines = QString::fromUtf8(Content).split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (i == lines.size() - 1 && line.isEmpty())
            break;
        out += line + u'\n';
        if (line.startsWith(u'[')) {
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const QRegularExpressionMatch match = entry.match(line);
        if (!inEntry || !match.hasMatch() || !translated.contains(match.captured(1)))
            continue;
        const QString key = match.captured(1);
        if (match.hasCaptured(2))
            Refuse(
                QStringLiteral("%1: %2%3 is written here from the translation files, not by hand")
                    .arg(where, key, match.captured(2)));
        const QString english = match.captured(3);
        for (const TLanguageFile& file : Texts.Files()) {
            const QString value = Texts.Translate(file, english, where + u' ' + key);
            // A list written with commas, as prose would have it, is one long keyword to a
            // menu's search; the closing semicolon of the English list shows its form kept.
            if (english.endsWith(u';') && !value.endsWith(u';'))
                Refuse(QStringLiteral("%1 %2: the trivane_%3.qm translation \"%4\" does not end "
                                      "with a semicolon")
                           .arg(where, key, file.Code, value));
            out += QStringLiteral("%1[%2]=%3\n").arg(key, file.Code, DesktopValue(value));
        }
    }
    return out.toUtf8();
}

// The metainfo's texts that software centres show in the user's language: the summary and
// the paragraphs and list items of the component's description. The releases' notes stay
// English, as they are written once per release.
bool IsTranslated(const QStringList& Path) {
    const QString joined = Path.join(u'/');
    return joined == QLatin1String("component/summary") ||
           joined == QLatin1String("component/description/p") ||
           joined == QLatin1String("component/description/ul/li") ||
           joined == QLatin1String("component/description/ol/li");
}

// The template holds English only; the other languages' elements are this tool's to write.
void RefuseLanguage(const QXmlStreamAttributes& Attributes, QStringView Element,
                    const QString& Where) {
    for (const QXmlStreamAttribute& attribute : Attributes) {
        if (attribute.qualifiedName() == QLatin1String("xml:lang"))
            Refuse(QStringLiteral("%1: <%2 xml:lang=...> is written here from the translation "
                                  "files, not by hand")
                       .arg(Where, Element));
    }
}

// The element's text in one line, as it is listed; markup inside it could not be carried
// into the translations, so it is refused.
QString ElementText(QXmlStreamReader& Reader, const QString& Where) {
    const QString element = Reader.name().toString();
    const QString text = Reader.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
    if (Reader.error() == QXmlStreamReader::UnexpectedElementError)
        Refuse(QStringLiteral("%1: <%2> holds markup, which the translation files cannot carry")
                   .arg(Where, element));
    if (Reader.hasError())
        Refuse(QStringLiteral("%1: %2").arg(Where, Reader.errorString()));
    return text.simplified();
}

QByteArray LocalizedMetainfo(const QString& Path, const QByteArray& Content, TTexts& Texts) {
    const QString file = QFileInfo(Path).fileName();
    QXmlStreamReader reader(Content);
    QByteArray out;
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(2);
    QStringList path;
    while (!reader.atEnd()) {
        reader.readNext();
        const QString where = QStringLiteral("%1:%2").arg(file).arg(reader.lineNumber());
        switch (reader.tokenType()) {
            case QXmlStreamReader::StartDocument:
                writer.writeStartDocument();
                break;
            case QXmlStreamReader::StartElement: {
                path.append(reader.name().toString());
                const QString element = reader.name().toString();
                const QXmlStreamAttributes attributes = reader.attributes();
                RefuseLanguage(attributes, element, where);
                if (!IsTranslated(path)) {
                    writer.writeStartElement(element);
                    writer.writeAttributes(attributes);
                    break;
                }
                const QString english = ElementText(reader, where);
                writer.writeStartElement(element);
                writer.writeAttributes(attributes);
                writer.writeCharacters(english);
                writer.writeEndElement();
                for (const TLanguageFile& language : Texts.Files()) {
                    writer.writeStartElement(element);
                    writer.writeAttributes(attributes);
                    writer.writeAttribute(QStringLiteral("xml:lang"), language.Code);
                    writer.writeCharacters(Texts.Translate(language, english, where));
                    writer.writeEndElement();
                }
                path.removeLast();
                break;
            }
            case QXmlStreamReader::EndElement:
                writer.writeEndElement();
                path.removeLast();
                break;
            case QXmlStreamReader::Characters:
                if (!reader.isWhitespace())
                    writer.writeCharacters(reader.text().toString().simplified());
                break;
            case QXmlStreamReader::Comment:
                writer.writeComment(reader.text().toString());
                break;
            case QXmlStreamReader::EndDocument:
                writer.writeEndDocument();
                break;
            default:
                break;
        }
    }
    if (reader.hasError())
        Refuse(QStringLiteral("%1:%2: %3")
                   .arg(file)
                   .arg(reader.lineNumber())
                   .arg(reader.errorString()));
    return out;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    if (arguments.size() < 5) {
        std::fputs(
            "usage: trivane_desktopfiles DESKTOP_IN DESKTOP_OUT METAINFO_IN METAINFO_OUT "
            "QM_FILE...\n",
            stderr);
        return 2;
    }
    try {
        TTexts texts(arguments.mid(4));
        // Both are made before either is written, so that a refusal leaves both as they were.
        const QByteArray desktop = LocalizedDesktop(arguments[0], ReadAll(arguments[0]), texts);
        const QByteArray metainfo = LocalizedMetainfo(arguments[2], ReadAll(arguments[2]), texts);
        texts.CheckAllUsed();
        WriteAll(arguments[1], desktop);
        WriteAll(arguments[3], metainfo);
    } catch (const ETemplate& error) {
        std::fprintf(stderr, "trivane_desktopfiles: %s\n", error.what());
        return 1;
    }
    return 0;
}
