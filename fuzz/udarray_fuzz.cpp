// Growable arrays loaded from arbitrary bytes, one array after another while the stream
// lasts, from a random-access buffer and from a pipe that hands out a few bytes at a time.
// Both must see the same arrays, each loaded exactly or refused without a trace.

#include "fuzzsupport.h"

#include "plot/udarray.h"

#include <QBuffer>
#include <QIODevice>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

namespace {

// Arrays read from one stream before the target stops; each adds little new.
constexpr int MaxArrays = 4;

// A device without a size that delivers at most Chunk bytes per read and never waits.
class TPipeDevice : public QIODevice {
public:
    TPipeDevice(QByteArray Source, qint64 Chunk) : FSource(std::move(Source)), FChunk(Chunk) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    qint64 Delivered() const { return FDelivered; }

protected:
    qint64 readData(char* Data, qint64 MaxSize) override {
        const qint64 Bytes = std::min({MaxSize, FChunk, FSource.size() - FDelivered});
        if (Bytes <= 0)
            return -1;
        std::memcpy(Data, FSource.constData() + FDelivered, size_t(Bytes));
        FDelivered += Bytes;
        return Bytes;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray FSource;
    qint64 FChunk;
    qint64 FDelivered = 0;
};

QByteArray Saved(const TDArray& Array) {
    QBuffer Buffer;
    Buffer.open(QIODevice::WriteOnly);
    Array.SaveToStream(Buffer);
    return Buffer.data();
}

// What a refused load must leave, the block's address included.
struct TSnapshot {
    int32_t ElementSize;
    int32_t Count;
    int32_t Capacity;
    const void* Data;
    QByteArray Saved;
    bool operator==(const TSnapshot&) const = default;
};

TSnapshot Snapshot(const TDArray& Array) {
    return {Array.ElementSize(), Array.Count(), Array.Capacity(), Array.Data(), Saved(Array)};
}

// A small array of 2-byte elements for a load to replace.
void FillBefore(TDArray& Array) {
    for (const char* Element : {"ab", "cd", "ef"})
        Array.Add(Element);
}

// The saved form of every array the stream held, in order, up to the first refusal.
std::vector<QByteArray> LoadAll(QIODevice& Stream, const std::function<qint64()>& Position) {
    std::vector<QByteArray> Arrays;
    for (int I = 0; I < MaxArrays; ++I) {
        TDArray Array(2);
        FillBefore(Array);
        const TSnapshot Before = Snapshot(Array);
        const qint64 Start = Position();
        try {
            Array.LoadFromStream(Stream);
        } catch (const EReadError&) {
            Require(Snapshot(Array) == Before, "a refused load changed the array");
            break;
        }
        const QByteArray Stored = Saved(Array);
        Require(Position() - Start == Stored.size(), "a load read more or less than its array");
        Require(Array.Capacity() == (Array.Count() / 64 + 1) * 64, "capacity off its steps");
        Arrays.push_back(Stored);
    }
    return Arrays;
}

// The elements of a loaded 4-byte array, added one by one to an integer array, must give
// back the same stream.
void CheckIntegers(const QByteArray& Stored) {
    TDArray Array(4);
    QBuffer Buffer;
    Buffer.setData(Stored);
    Buffer.open(QIODevice::ReadOnly);
    Array.LoadFromStream(Buffer);
    if (Array.ElementSize() != 4)
        return;
    TIntegerArray Integers;
    for (int32_t I = 0; I < Array.Count(); ++I) {
        int32_t Value;
        Array.Get(I, &Value);
        Integers.Add(Value);
        Require(Integers.Get(I) == Value, "an integer changed on its way in");
    }
    Require(Saved(Integers.Items()) == Stored, "integers saved differently");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const QByteArray Bytes = InputBytes(Data, Size);
    QBuffer Buffer;
    Buffer.setData(Bytes);
    Buffer.open(QIODevice::ReadOnly);
    const std::vector<QByteArray> FromBuffer = LoadAll(Buffer, [&] { return Buffer.pos(); });

    // Odd chunk sizes make reads end inside headers and elements.
    TPipeDevice Pipe(Bytes, qint64(1 + Size % 7));
    const std::vector<QByteArray> FromPipe = LoadAll(Pipe, [&] { return Pipe.Delivered(); });
    Require(FromBuffer == FromPipe, "buffer and pipe loaded different arrays");

    QByteArray Expected;
    for (const QByteArray& Stored : FromBuffer) {
        Expected += Stored;
        CheckIntegers(Stored);
    }
    Require(Bytes.startsWith(Expected), "the arrays saved differ from the bytes they came from");
    return 0;
}
