/*
 * Writes a panel's state to a QDataStream and reads it back. The stream starts with a magic number
 * and a version; then come properties, each a length byte, a name and a value whose form depends
 * on the name, until a zero length byte. ReadPanelState loops over the names and hands each to
 * ReadProperty, which tries the Boolean, window and other properties in turn, while TStateReader
 * checks every read and throws EReadError on failure. Both directions use the caller's stream
 * settings, so the byte order must be the same for writing and reading.
 */
#include "plot/upanelstate.h"

#include <QDataStream>
#include <QStringDecoder>

#include <bit>
#include <cmath>

namespace {

// "TDP1": the stream holds a panel.
constexpr quint32 StreamMagic = 0x54445031;
// The reader accepts exactly this number, so raising it makes it refuse streams stored under the
// old one.
constexpr quint16 StreamVersion = 1;
// Bounds on what a stream may claim, so that a damaged one cannot make us allocate much:
// property names are short identifiers, drawer names object names.
constexpr int MaxPropertyName = 64;
constexpr quint32 MaxStoredDrawers = 65536;
constexpr int MaxDrawerName = 1024;
constexpr qint32 MaxBorderWidth = 65535;

// Reads the primitive values of a panel stream, refusing any that ends early.
class TStateReader {
public:
    // Checking here refuses a stream that had already failed before the first read.
    explicit TStateReader(QDataStream& Stream) : FStream(Stream) { Check(); }

    template <typename T>
    T Read() {
        T value{};
        FStream >> value;
        Check();
        return value;
    }

    // Length must be bounded by the caller, since the buffer is allocated before the bytes arrive.
    // It may start uninitialised because a short read throws instead of returning it.
    QByteArray ReadBytes(int Length) {
        QByteArray bytes(Length, Qt::Uninitialized);
        if (Length > 0 && FStream.readRawData(bytes.data(), Length) != Length)
            Fail();
        return bytes;
    }

    bool ReadBool(const char* Name) {
        const quint8 value = Read<quint8>();
        if (value > 1)
            Refuse(Name, "is not a Boolean");
        return value == 1;
    }

    double ReadDouble(const char* Name) {
        // The bits travel as a 64-bit integer, so the stream's floating-point precision setting
        // has no effect on them. Infinities and NaN are refused before they can reach the window.
        const double value = std::bit_cast<double>(Read<quint64>());
        if (!std::isfinite(value))
            Refuse(Name, "is not a finite number");
        return value;
    }

    [[noreturn]] static void Refuse(const char* Name, const char* Problem) {
        throw EReadError(QStringLiteral("Panel stream: property %1 %2")
                             .arg(QLatin1String(Name), QLatin1String(Problem))
                             .toStdString());
    }

private:
    void Check() {
        if (FStream.status() != QDataStream::Ok)
            Fail();
    }
    [[noreturn]] static void Fail() { throw EReadError("Panel stream ended early"); }

    QDataStream& FStream;
};

// The length counts UTF-8 bytes, not characters, and is checked before the buffer is allocated.
QString ReadDrawerName(TStateReader& Reader) {
    const quint16 length = Reader.Read<quint16>();
    if (length > MaxDrawerName)
        TStateReader::Refuse("Drawers", "holds a name that is too long");
    const QByteArray bytes = Reader.ReadBytes(length);
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString name = decoder(bytes);
    if (decoder.hasError())
        TStateReader::Refuse("Drawers", "holds a name that is not UTF-8");
    return name;
}

QStringList ReadDrawerNames(TStateReader& Reader) {
    const quint32 count = Reader.Read<quint32>();
    if (count > MaxStoredDrawers)
        TStateReader::Refuse("Drawers", "holds too many names");
    // No reserve: the count is only a claim, and each name must arrive before it is kept.
    QStringList names;
    for (quint32 i = 0; i < count; ++i)
        names.append(ReadDrawerName(Reader));
    return names;
}

// Width is the size of the length field in bytes: 1 for property names, otherwise 2. The casts
// would cut a longer size without notice, so callers must pass names that fit; WritePanelState
// checks drawer names beforehand.
void WriteName(QDataStream& Stream, const QByteArray& Utf8, int Width) {
    if (Width == 1) {
        Stream << static_cast<quint8>(Utf8.size());
    } else {
        Stream << static_cast<quint16>(Utf8.size());
    }
    Stream.writeRawData(Utf8.constData(), static_cast<int>(Utf8.size()));
}

// The value must follow at once. "Color" takes 10 bytes in all: 1 for the length, 5 for the name
// and 4 for the value.
void WriteProperty(QDataStream& Stream, const char* Name) {
    WriteName(Stream, QByteArray(Name), 1);
}

void WriteBool(QDataStream& Stream, const char* Name, bool Value) {
    WriteProperty(Stream, Name);
    Stream << static_cast<quint8>(Value ? 1 : 0);
}

void WriteDouble(QDataStream& Stream, const char* Name, double Value) {
    WriteProperty(Stream, Name);
    Stream << std::bit_cast<quint64>(Value);
}

// Ties a stored name to the member it fills. These tables serve reading only; WritePanelState
// spells the names out itself, so a new property needs both an entry here and a write there.
struct TBoolProperty {
    const char* Name;
    bool TPanelState::*Field;
};

const TBoolProperty BoolProperties[] = {
    {"PrintMouseCoords", &TPanelState::PrintMouseCoords},
    {"MaintainAspect", &TPanelState::MaintainAspect},
    {"BWColors", &TPanelState::BWColors},
    {"ScaleAllowed", &TPanelState::ScaleAllowed},
    {"ImmediateDrag", &TPanelState::ImmediateDrag},
    {"OutputAllowed", &TPanelState::OutputAllowed},
    {"AxisVisible", &TPanelState::AxisVisible},
};

struct TWindowProperty {
    const char* Name;
    double TScaleRect::*Field;
};

const TWindowProperty WindowProperties[] = {
    {"X0", &TScaleRect::X0},
    {"Y0", &TScaleRect::Y0},
    {"X1", &TScaleRect::X1},
    {"Y1", &TScaleRect::Y1},
};

// False means that nothing was read: the value is taken from the stream only after the name
// matches, so the next group can still try the same property.
bool ReadBoolProperty(TStateReader& Reader, const QByteArray& Name, TPanelState& State) {
    for (const TBoolProperty& property : BoolProperties) {
        if (Name != property.Name)
            continue;
        State.*property.Field = Reader.ReadBool(property.Name);
        return true;
    }
    return false;
}

bool ReadWindowProperty(TStateReader& Reader, const QByteArray& Name, TPanelState& State) {
    for (const TWindowProperty& property : WindowProperties) {
        if (Name != property.Name)
            continue;
        State.Window.*property.Field = Reader.ReadDouble(property.Name);
        return true;
    }
    return false;
}

bool ReadOtherProperty(TStateReader& Reader, const QByteArray& Name, TPanelState& State) {
    if (Name == "Color") {
        const quint32 color = Reader.Read<quint32>();
        // A set top byte is refused here, not masked off as in writing: 0x01000000 throws.
        if (color > 0xFFFFFF)
            TStateReader::Refuse("Color", "is not a colour 0x00BBGGRR");
        State.Color = color;
    } else if (Name == "BorderWidth") {
        const qint32 width = Reader.Read<qint32>();
        if (width < 0 || width > MaxBorderWidth) {
            TStateReader::Refuse("BorderWidth", "is out of range");
        }
        State.BorderWidth = width;
    } else if (Name == "Drawers") {
        // The stored list replaces the one in State as a whole, and only once every name has been
        // read.
        State.Drawers = ReadDrawerNames(Reader);
    } else {
        return false;
    }
    return true;
}

// The value of one property, stored into State; false for a name no panel has.
bool ReadProperty(TStateReader& Reader, const QByteArray& Name, TPanelState& State) {
    // The || stops at the first group that knows the name, so one value is read at most once.
    return ReadBoolProperty(Reader, Name, State) || ReadWindowProperty(Reader, Name, State) ||
           ReadOtherProperty(Reader, Name, State);
}

}  // namespace

// Property by property in declaration order, each under its name. A name of length 0 ends
// the properties.
void WritePanelState(QDataStream& Stream, const TPanelState& State) {
    // All names are measured before the first byte goes out, so one that is too long leaves the
    // stream untouched. The limit is in UTF-8 bytes, as in ReadDrawerName.
    for (const QString& name : State.Drawers) {
        if (name.toUtf8().size() > MaxDrawerName) {
            throw EWriteError("Panel stream: a drawer name is too long to store");
        }
    }
    Stream << StreamMagic << StreamVersion;
    WriteBool(Stream, "PrintMouseCoords", State.PrintMouseCoords);
    WriteBool(Stream, "MaintainAspect", State.MaintainAspect);
    WriteBool(Stream, "BWColors", State.BWColors);
    WriteBool(Stream, "ScaleAllowed", State.ScaleAllowed);
    WriteDouble(Stream, "X0", State.Window.X0);
    WriteDouble(Stream, "Y0", State.Window.Y0);
    WriteDouble(Stream, "X1", State.Window.X1);
    WriteDouble(Stream, "Y1", State.Window.Y1);
    // The top byte of a colour carries nothing.
    WriteProperty(Stream, "Color");
    Stream << static_cast<quint32>(State.Color & 0xFFFFFF);
    WriteBool(Stream, "ImmediateDrag", State.ImmediateDrag);
    WriteBool(Stream, "OutputAllowed", State.OutputAllowed);
    WriteBool(Stream, "AxisVisible", State.AxisVisible);
    WriteProperty(Stream, "BorderWidth");
    Stream << static_cast<qint32>(State.BorderWidth);
    WriteProperty(Stream, "Drawers");
    Stream << static_cast<quint32>(State.Drawers.size());
    for (const QString& name : State.Drawers)
        WriteName(Stream, name.toUtf8(), 2);
    // This takes the place of the next property's length byte, which is how the reading loop knows
    // to stop.
    Stream << static_cast<quint8>(0);
    // One check at the end is enough, because QDataStream keeps its first error until it is reset.
    if (Stream.status() != QDataStream::Ok)
        throw EWriteError("Panel stream could not be written");
}

// State comes in by value as the set of defaults: a property absent from the stream keeps the
// value passed in, and a repeated one takes its last value. Order does not matter. When anything
// throws, the partly filled copy is lost and the caller's own state is unchanged.
TPanelState ReadPanelState(QDataStream& Stream, TPanelState State) {
    TStateReader reader(Stream);
    if (reader.Read<quint32>() != StreamMagic)
        throw EReadError("Not a panel stream");
    const quint16 version = reader.Read<quint16>();
    if (version != StreamVersion) {
        throw EReadError(
            QStringLiteral("Panel stream version %1 is not supported").arg(version).toStdString());
    }
    for (;;) {
        const quint8 length = reader.Read<quint8>();
        if (length == 0)
            break;
        if (length > MaxPropertyName)
            throw EReadError("Panel stream: property name too long");
        const QByteArray name = reader.ReadBytes(length);
        // An unknown name has to end the reading: the stream does not record how long a value is,
        // so there is no way to skip to the next property.
        if (!ReadProperty(reader, name, State)) {
            throw EReadError(QStringLiteral("Panel stream: unknown property \"%1\"")
                                 .arg(QString::fromLatin1(name))
                                 .toStdString());
        }
    }
    return State;
}
