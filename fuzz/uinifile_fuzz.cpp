// The settings file's reader over arbitrary bytes: whatever it accepts, it writes back as a
// file that reads as the same settings, and every value it reads survives being set again.

#include "fuzzsupport.h"

#include "app/settings/uinifile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const QByteArray Bytes = InputBytes(Data, Size);
    const std::optional<TIniFile> File = TIniFile::Parse(Bytes);
    if (!File)
        return 0;
    const QByteArray Text = File->Text();
    const std::optional<TIniFile> Again = TIniFile::Parse(Text);
    Require(Again.has_value(), "the written text is refused");
    Require(*Again == *File, "the written text reads as other settings");
    Require(Again->Text() == Text, "the text changes when written a second time");
    TIniFile Copy = *File;
    for (const QString& Key : File->Keys()) {
        const QVariant Value = File->Value(Key);
        if (Value.typeId() != QMetaType::QString && Value.typeId() != QMetaType::QByteArray)
            continue;
        Copy.SetValue(Key, Value);
        Require(Copy.Value(Key) == Value, "a value read is not the value set");
    }
    return 0;
}
