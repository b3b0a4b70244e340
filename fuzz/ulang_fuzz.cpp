// The translator over arbitrary language-file bytes, read both as a file on disk and as a
// compiled-in resource, then asked for a few keys in a few languages.

#include "fuzzsupport.h"

#include "lang/ulang.h"

#include <QFile>
#include <QHashFunctions>
#include <QLocale>
#include <QResource>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>

namespace {

// A name no compiled-in file has, so that the bundle below is the only match.
const QString BundleName = QStringLiteral("fuzz_lng");
const char* const Languages[] = {"Eng", "Deu", "Spa", "Por", "Fra", "Ita", "Nld", ""};
const char* const Keys[] = {"Day", "Physical", "csname", "23 Day: Physical", "", "$"};

std::unique_ptr<QTemporaryDir> Scratch;
QString ScratchFile;

void Append16(QByteArray& Bytes, quint16 Value) {
    char Buffer[2];
    qToBigEndian(Value, Buffer);
    Bytes.append(Buffer, 2);
}

void Append32(QByteArray& Bytes, quint32 Value) {
    char Buffer[4];
    qToBigEndian(Value, Buffer);
    Bytes.append(Buffer, 4);
}

// One file at the root of a resource bundle in rcc's binary format, version 2: a 20-byte
// header, a tree of 22-byte nodes (the root folder, then the file), the file's bytes and
// its name, every number big-endian. Qt looks the file up and reads it exactly as it does
// a compiled-in one.
QByteArray BundleOf(const QString& Name, QByteArrayView Content) {
    constexpr quint16 DirectoryFlag = 2;
    constexpr quint32 HeaderSize = 20;
    QByteArray Tree;
    // The root: its own name is never read; one child, node 1.
    Append32(Tree, 0);
    Append16(Tree, DirectoryFlag);
    Append32(Tree, 1);
    Append32(Tree, 1);
    Tree.append(8, '\0');  // last modified
    // The file, uncompressed, for the C locale that every locale falls back to.
    Append32(Tree, 0);
    Append16(Tree, 0);
    Append16(Tree, QLocale::AnyTerritory);
    Append16(Tree, QLocale::C);
    Append32(Tree, 0);
    Tree.append(8, '\0');

    QByteArray Data;
    Append32(Data, quint32(Content.size()));
    Data.append(Content);

    QByteArray Names;
    Append16(Names, quint16(Name.size()));
    Append32(Names, qt_hash(Name));
    for (QChar Char : Name)
        Append16(Names, Char.unicode());

    QByteArray Bundle("qres");
    Append32(Bundle, 2);
    Append32(Bundle, HeaderSize);
    Append32(Bundle, HeaderSize + quint32(Tree.size()));
    Append32(Bundle, HeaderSize + quint32(Tree.size() + Data.size()));
    return Bundle + Tree + Data + Names;
}

// Keeps a bundle registered for its own lifetime; Qt reads the bytes in place.
class TRegisteredBundle {
public:
    explicit TRegisteredBundle(QByteArray Bundle) : FBundle(std::move(Bundle)) {
        Require(QResource::registerResource(Bytes()), "the resource bundle is refused");
    }
    ~TRegisteredBundle() { QResource::unregisterResource(Bytes()); }
    TRegisteredBundle(const TRegisteredBundle&) = delete;
    TRegisteredBundle& operator=(const TRegisteredBundle&) = delete;

private:
    const uchar* Bytes() const { return reinterpret_cast<const uchar*>(FBundle.constData()); }

    QByteArray FBundle;
};

// The fixed keys, and the text between the first two '$' of the input, which lets the
// fuzzer name a key of its own entries.
QStringList KeysFor(const QByteArray& Bytes) {
    QStringList KeyList;
    for (const char* Key : Keys)
        KeyList.append(QString::fromLatin1(Key));
    const qsizetype Open = Bytes.indexOf('$');
    const qsizetype Close = Open < 0 ? -1 : Bytes.indexOf('$', Open + 1);
    if (Close > Open)
        KeyList.append(DecodeWindows1252(Bytes.mid(Open + 1, Close - Open - 1)));
    return KeyList;
}

// Every key in every language, through one translator.
QStringList LookupAll(TLang& Translator, const QStringList& KeyList) {
    QStringList Texts;
    for (const char* Language : Languages) {
        Translator.Lang = QString::fromLatin1(Language);
        for (const QString& Key : KeyList)
            Texts.append(Translator.Lookup(Key));
    }
    return Texts;
}

QStringList LookupFile(const QByteArray& Bytes, const QStringList& KeyList) {
    QFile File(ScratchFile);
    Require(File.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                File.write(Bytes) == Bytes.size(),
            "the scratch file cannot be written");
    File.close();
    TLang Translator;
    Translator.FileName = ScratchFile;
    return LookupAll(Translator, KeyList);
}

QStringList LookupResource(const QString& Name, const QStringList& KeyList) {
    TLang Translator;
    Translator.Resource = Name;
    return LookupAll(Translator, KeyList);
}

// Text without a byte order mark that is plain ASCII, or that even Qt's lenient decoder
// refuses as UTF-8, is Windows-1252 to both readers, so they must agree on it.
bool ReadersMustAgree(const QByteArray& Bytes) {
    if (Bytes.startsWith("\xEF\xBB\xBF"))
        return false;
    if (std::all_of(Bytes.begin(), Bytes.end(), [](char C) { return uchar(C) < 0x80; }))
        return true;
    QStringDecoder Decoder(QStringDecoder::Utf8);
    const QString Ignored = Decoder(Bytes);
    return Decoder.hasError();
}

// The harness's bundle must be read like a compiled-in file, or the resource half of this
// target would test something else.
void CheckBundleAgainstCompiledIn() {
    QFile Compiled(QStringLiteral(":/cust_lng"));
    Require(Compiled.open(QIODevice::ReadOnly), "the compiled-in cust_lng is missing");
    const QByteArray Bytes = Compiled.readAll();
    const QStringList KeyList = KeysFor(Bytes);
    const TRegisteredBundle Bundle(BundleOf(BundleName, Bytes));
    Require(LookupResource(BundleName, KeyList) ==
                LookupResource(QStringLiteral("cust_lng"), KeyList),
            "the bundle reads differently from the compiled-in file");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartApplication(false);
    Scratch = std::make_unique<QTemporaryDir>();
    Require(Scratch->isValid(), "no scratch folder");
    ScratchFile = Scratch->filePath(QStringLiteral("phrases"));
    CheckBundleAgainstCompiledIn();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const QByteArray Bytes = InputBytes(Data, Size);
    const QStringList KeyList = KeysFor(Bytes);
    const QStringList FromFile = LookupFile(Bytes, KeyList);
    const TRegisteredBundle Bundle(BundleOf(BundleName, Bytes));
    const QStringList FromResource = LookupResource(BundleName, KeyList);
    if (ReadersMustAgree(Bytes))
        Require(FromFile == FromResource, "file and resource read the same bytes differently");
    return 0;
}
