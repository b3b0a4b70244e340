/*
 * Stores a window's state as compact JSON and reads it back. Decoding rejects only bytes that are
 * not a JSON object; after that each field is judged alone, so one bad value does not cost the
 * others. The two flag helpers turn a list of switches into the text of zeros and ones that the
 * cycles check accepts, and back.
 */
#include "app/settings/uwindowmemory.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr int32_t LeastPeriod = 10;
constexpr int32_t MostPeriod = 365;
// Enough for the catalogue's seven cycles and a few more in a later version.
constexpr qsizetype MostCycles = 32;

// An invalid date is stored as null, which DateOf reads as empty text and so turns back into an
// invalid date.
QJsonValue DateValue(const QDate& Date) {
    return Date.isValid() ? QJsonValue(Date.toString(Qt::ISODate)) : QJsonValue();
}

QDate DateOf(const QJsonValue& Value) {
    const QDate date = QDate::fromString(Value.toString(), Qt::ISODate);
    return date.isValid() && date.year() >= 1 && date.year() <= 9999 ? date : QDate();
}

// Empty text passes, so a missing cycles entry decodes to an empty string.
bool IsFlags(const QString& Text) {
    if (Text.size() > MostCycles)
        return false;
    for (const QChar c : Text) {
        if (c != u'0' && c != u'1')
            return false;
    }
    return true;
}

}  // namespace

QByteArray EncodeWindowMemory(const TWindowMemory& Memory) {
    const QJsonObject compare{{"on", Memory.Compare.On},
                              {"name", Memory.Compare.Name},
                              {"birth", DateValue(Memory.Compare.Birth)},
                              {"combine", Memory.Compare.Combine}};
    const QJsonObject object{{"name", Memory.Name},
                             {"birth", DateValue(Memory.Birth)},
                             {"period", Memory.Period},
                             {"cycles", Memory.Cycles},
                             {"day", DateValue(Memory.Day)},
                             {"tab", Memory.Tab},
                             {"compare", compare},
                             {"geometry", QString::fromLatin1(Memory.Geometry.toBase64())}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<TWindowMemory> DecodeWindowMemory(const QByteArray& Bytes) {
    const QJsonDocument document = QJsonDocument::fromJson(Bytes);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    TWindowMemory memory;
    memory.Name = object.value("name").toString();
    memory.Birth = DateOf(object.value("birth"));
    // A missing or non-numeric period reads as 0, which is below the range, so the period keeps
    // its initial value.
    if (const int period = object.value("period").toInt();
        period >= LeastPeriod && period <= MostPeriod)
        memory.Period = period;
    if (const QString cycles = object.value("cycles").toString(); IsFlags(cycles))
        memory.Cycles = cycles;
    memory.Day = DateOf(object.value("day"));
    // Negative tabs become 0, but no upper limit is applied here; the number of tabs is not known
    // to this code.
    memory.Tab = qMax(0, object.value("tab").toInt());
    const QJsonObject compare = object.value("compare").toObject();
    memory.Compare.On = compare.value("on").toBool();
    memory.Compare.Name = compare.value("name").toString();
    memory.Compare.Birth = DateOf(compare.value("birth"));
    memory.Compare.Combine = compare.value("combine").toBool();
    const QByteArray geometry = object.value("geometry").toString().toLatin1();
    // Text that is not valid base64 leaves the geometry as it was initialised, instead of storing
    // a partly decoded one.
    if (auto decoded =
            QByteArray::fromBase64Encoding(geometry, QByteArray::AbortOnBase64DecodingErrors))
        memory.Geometry = *decoded;
    return memory;
}

QString FlagsText(const std::vector<bool>& Flags) {
    QString text;
    for (const bool flag : Flags)
        text += flag ? u'1' : u'0';
    return text;
}

// Flags comes in by value as the starting state, and its length decides the result's. Text "01"
// over true, true, true gives false, true, true; surplus characters are ignored.
std::vector<bool> FlagsOf(const QString& Text, std::vector<bool> Flags) {
    for (qsizetype i = 0; i < Text.size() && size_t(i) < Flags.size(); ++i)
        Flags[size_t(i)] = Text[i] == u'1';
    return Flags;
}
