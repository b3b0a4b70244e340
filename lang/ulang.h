#pragma once

// Language files and the translator that reads them.
//
// A language file is line-oriented 8-bit text (Windows-1252): a "[Translate]" section
// of entries, each a "$key$" line followed by one line per language ("Eng Day",
// "Deu Tage" ...). Comments start at the last ';' of a line. Files compiled into the
// program are Qt resources; a translator can also read the same format from disk.

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

class QIODevice;

// Raised when a translator's resource name is not compiled into the program.
class EResNotFound : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Windows-1252 bytes to Unicode; the five bytes the code page leaves undefined map to
// the control characters of the same value, as Windows itself does.
QString DecodeWindows1252(const QByteArray& Bytes);

// Line reader over a device it does not own.
class TTextStream {
public:
    explicit TTextStream(QIODevice* Stream);

    // The next line: LF ends it and is not part of it, CR bytes are dropped wherever
    // they stand. At the end of the stream the bytes collected so far are the line.
    QByteArray ReadLine();
    bool EndOfStream() const;

private:
    QIODevice* Stream;
};

// Cleaning and splitting of language-file lines into blank-separated fields;
// "blank" is a space or a tab.
class TKanal {
public:
    TKanal() = delete;

    static QString CleanLine(const QString& Line);
    static int ColumnCount(const QString& Line);
    // The n-th field, counted from 1; beyond the last field the empty text.
    static QString Column(const QString& Line, int N);
};

class TLang : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Resource MEMBER Resource)
    Q_PROPERTY(QString FileName MEMBER FileName)
    Q_PROPERTY(QString Lang MEMBER Lang)

public:
    explicit TLang(QObject* Owner = nullptr);

    // Name of a compiled-in language file (":/" + Resource); when set it wins over
    // FileName. Both are read once, at the first lookup.
    QString Resource;
    QString FileName;
    // The language code whose lines Lookup returns; empty matches no line.
    QString Lang;
    // The language whose line stands in when an entry has none for Lang, so that a
    // phrase missing from one language reads in another rather than as its key; empty
    // for none.
    QString Fallback;

    // The text of key in Lang, else in Fallback, else key itself when the file has no
    // such entry or no line for either. Keys compare without regard to letter case.
    // Throws EResNotFound on the first lookup when Resource names no compiled-in file.
    QString Lookup(const QString& Key);

    // The lines after the header "[name]" up to the next section header.
    static QStringList ExtractSection(const QString& Name, const QStringList& Lines);

signals:
    void AfterTranslate();

private:
    void Load();
    void LoadResource(QStringList& Lines) const;
    void LoadFile(QStringList& Lines) const;

    // Cleaned, non-empty lines of the whole file, present from the first lookup on.
    std::optional<QStringList> Lines;
    // The "[Translate]" section of Lines, extracted once: Lines never change after
    // they are loaded, so every lookup would extract the same list.
    std::optional<QStringList> Section;
};
