#include "lang/ulang.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QStringView>

#include <algorithm>

namespace {

// Code points of the Windows-1252 bytes 0x80..0x9F; the five bytes the code page
// leaves undefined stand for the C1 control characters of the same value.
constexpr char16_t Windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

bool IsBlank(QChar C) {
    return C == u' ' || C == u'\t';
}

// Fields are runs of non-blank characters; the line is taken as it is, uncleaned.
int CountFields(QStringView Line) {
    int count = 0;
    bool inField = false;
    for (QChar c : Line) {
        const bool blank = IsBlank(c);
        if (!blank && !inField) {
            ++count;
        }
        inField = !blank;
    }
    return count;
}

QStringView FirstField(QStringView Line) {
    const auto start = std::find_if_not(Line.begin(), Line.end(), IsBlank);
    const auto end = std::find_if(start, Line.end(), IsBlank);
    return Line.sliced(start - Line.begin(), end - start);
}

bool IsSectionHeader(const QString& Line) {
    return Line.startsWith(u'[') && CountFields(Line) == 1;
}

void DropCarriageReturns(QByteArray& Bytes) {
    Bytes.removeIf([](char c) { return c == '\r'; });
}

// Strict UTF-8 (RFC 3629): no overlong forms, no surrogates, nothing above U+10FFFF,
// no sequence cut off by the end.
bool IsValidUtf8(QByteArrayView Bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(Bytes.data());
    const qsizetype size = Bytes.size();
    qsizetype i = 0;
    while (i < size) {
        const unsigned char lead = p[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int length;
        char32_t code;
        char32_t least;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2, code = lead & 0x1F, least = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3, code = lead & 0x0F, least = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4, code = lead & 0x07, least = 0x10000;
        } else {
            return false;
        }
        if (size - i < length) {
            return false;
        }
        for (int k = 1; k < length; ++k) {
            const unsigned char next = p[i + k];
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            code = (code << 6) | (next & 0x3F);
        }
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

// Every line of stream, decoded and cleaned; lines that clean to nothing are dropped. At
// least one line is read, so an empty stream gives one empty line, which is dropped too.
void AppendCleanedLines(QIODevice& Stream, bool Utf8, QStringList& Lines) {
    TTextStream reader(&Stream);
    do {
        const QByteArray raw = reader.ReadLine();
        QString cleaned = TKanal::CleanLine(Utf8 ? QString::fromUtf8(raw) : DecodeWindows1252(raw));
        if (!cleaned.isEmpty()) {
            Lines.append(std::move(cleaned));
        }
    } while (!reader.EndOfStream());
}

// The path of the compiled-in file called name. Names compare as the platform's
// resource names do: an exact match first, then one that differs only in letter case.
QString ResourcePath(const QString& Name) {
    const bool flat = !Name.contains(u'/');
    if (flat && QFileInfo(QStringLiteral(":/") + Name).isFile()) {
        return QStringLiteral(":/") + Name;
    }
    const QStringList entries = QDir(QStringLiteral(":/")).entryList(QDir::Files | QDir::Hidden);
    for (const QString& entry : entries) {
        if (entry.compare(Name, Qt::CaseInsensitive) == 0) {
            return QStringLiteral(":/") + entry;
        }
    }
    return {};
}

}  // namespace

QString DecodeWindows1252(const QByteArray& Bytes) {
    QString text(Bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (char byte : Bytes) {
        const auto b = static_cast<unsigned char>(byte);
        *out++ = (b >= 0x80 && b <= 0x9F) ? QChar(Windows1252High[b - 0x80]) : QChar(b);
    }
    return text;
}

// ---------------------------------------------------------------------------------
// TTextStream

TTextStream::TTextStream(QIODevice* stream) : Stream(stream) {}

QByteArray TTextStream::ReadLine() {
    if (EndOfStream()) {
        return {};
    }
    // Reads up to and including the next LF, however long the line is.
    QByteArray line = Stream->readLine();
    if (line.endsWith('\n')) {
        line.chop(1);
    }
    DropCarriageReturns(line);
    return line;
}

bool TTextStream::EndOfStream() const {
    return Stream == nullptr || Stream->atEnd();
}

// ---------------------------------------------------------------------------------
// TKanal

QString TKanal::CleanLine(const QString& Line) {
    qsizetype end = Line.size();
    // A ';' in the first position is not a comment marker.
    const qsizetype semicolon = Line.lastIndexOf(u';');
    if (semicolon >= 1) {
        end = semicolon;
    }
    while (end > 0 && (IsBlank(Line[end - 1]) || Line[end - 1] == u';')) {
        --end;
    }
    qsizetype begin = 0;
    while (begin < end && IsBlank(Line[begin])) {
        ++begin;
    }
    if (begin == 0 && end == Line.size()) {
        return Line;
    }
    return Line.sliced(begin, end - begin);
}

int TKanal::ColumnCount(const QString& Line) {
    return CountFields(CleanLine(Line));
}

QString TKanal::Column(const QString& Line, int N) {
    if (N < 1) {
        return {};
    }
    const QString cleaned = CleanLine(Line);
    QStringView rest(cleaned);
    for (int field = 1;; ++field) {
        const QStringView current = FirstField(rest);
        if (current.isEmpty()) {
            return {};
        }
        if (field == N) {
            return CleanLine(current.toString());
        }
        rest = rest.sliced(current.data() + current.size() - rest.data());
    }
}

// ---------------------------------------------------------------------------------
// TLang

TLang::TLang(QObject* Owner) : QObject(Owner) {}

QString TLang::Lookup(const QString& Key) {
    if (!Lines) {
        Load();
    }
    if (!Section) {
        Section = ExtractSection(QStringLiteral("Translate"), *Lines);
    }
    if (Lang.isEmpty()) {
        return Key;
    }

    const QString keyLine = u'$' + Key + u'$';
    const QStringList& section = *Section;
    const auto entry = std::find_if(section.begin(), section.end(), [&](const QString& line) {
        return line.compare(keyLine, Qt::CaseInsensitive) == 0;
    });
    if (entry == section.end()) {
        return Key;
    }

    std::optional<QString> result;
    std::optional<QString> standIn;
    for (auto it = entry + 1; it != section.end() && !it->startsWith(u'$'); ++it) {
        // The code and the one character that separates it from the text.
        const QStringView code = FirstField(*it);
        if (code == Lang) {
            result = it->mid(Lang.size() + 1);
        } else if (!Fallback.isEmpty() && code == Fallback) {
            standIn = it->mid(Fallback.size() + 1);
        }
    }
    return result.value_or(standIn.value_or(Key));
}

QStringList TLang::ExtractSection(const QString& Name, const QStringList& Lines) {
    const QString header = u'[' + Name + u']';
    const auto start = std::find_if(Lines.begin(), Lines.end(), [&](const QString& line) {
        return line == header && CountFields(line) == 1;
    });
    if (start == Lines.end()) {
        return {};
    }
    const auto end = std::find_if(start + 1, Lines.end(), IsSectionHeader);
    return QStringList(start + 1, end);
}

void TLang::Load() {
    // The list exists before reading, so a resource that is missing is not looked for
    // again: later lookups find an empty list and answer with their keys.
    Lines.emplace();
    QStringList lines;
    if (!Resource.isEmpty()) {
        LoadResource(lines);
    } else {
        LoadFile(lines);
    }
    *Lines = std::move(lines);
}

void TLang::LoadResource(QStringList& Lines) const {
    const QString path = ResourcePath(Resource);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        throw EResNotFound(QStringLiteral("Resource %1 not found").arg(Resource).toStdString());
    }
    AppendCleanedLines(file, false, Lines);
}

void TLang::LoadFile(QStringList& Lines) const {
    // Only regular files: a FIFO, a device or a directory could block or never end.
    if (FileName.isEmpty() || !QFileInfo(FileName).isFile()) {
        return;
    }
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly) || file.isSequential()) {
        return;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return;
    }

    // Files on disk may be UTF-8 or Windows-1252: valid UTF-8 is taken as UTF-8.
    const qsizetype start = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    const bool utf8 = IsValidUtf8(QByteArrayView(bytes).sliced(start));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    buffer.seek(start);
    AppendCleanedLines(buffer, utf8, Lines);
}
