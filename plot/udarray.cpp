#include "plot/udarray.h"

#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <string>

namespace {

constexpr int32_t CapacityStep = 64;
constexpr int HeaderSize = 8;
const char* const OutOfRange = "Out of range!";

// A sequential device reading from an unbounded source gets this long to deliver
// more bytes before the stream counts as ended.
constexpr int ReadTimeoutMs = 30000;
// A sequential device's elements are read into a block that starts this small (or at
// one 64-slot step) and doubles only as bytes arrive, so a lying header costs nothing.
constexpr size_t SequentialStartBytes = 65536;

struct TFreeBlock {
    void operator()(void* Block) const { std::free(Block); }
};
using TBlock = std::unique_ptr<void, TFreeBlock>;

// Count must lie in 0 .. MaxCount, which keeps the result within int32_t.
int32_t CapacityFor(int32_t Count) {
    return (Count / CapacityStep + 1) * CapacityStep;
}

// Counts and sizes are 32-bit, so their product always fits in 64 bits; only a
// platform with a smaller address space can fail to represent it.
size_t BytesFor(int32_t Count, int32_t ElementSize) {
    const uint64_t bytes = uint64_t(uint32_t(Count)) * uint64_t(uint32_t(ElementSize));
    if (bytes > uint64_t(PTRDIFF_MAX))
        throw std::bad_alloc();
    return size_t(bytes);
}

// Keeps the old block untouched when the allocation fails.
void* Reallocate(void* Block, size_t Bytes) {
    void* result = std::realloc(Block, std::max<size_t>(Bytes, 1));
    if (!result)
        throw std::bad_alloc();
    return result;
}

bool ValidCount(int32_t Count) {
    return Count >= 0 && Count <= TAbstractArray::MaxCount;
}

bool ValidElementSize(int32_t ElementSize) {
    return ElementSize >= 1 && ElementSize <= TAbstractArray::MaxElementSize;
}

// Reads until Bytes are there or the device has nothing more; returns the bytes read.
// Each pass either reads something or ends, so a device that keeps claiming readiness
// without data cannot hold the loop.
qint64 ReadUpTo(QIODevice& Stream, char* Buffer, qint64 Bytes) {
    qint64 done = 0;
    while (done < Bytes) {
        qint64 got = Stream.read(Buffer + done, Bytes - done);
        if (got == 0 && Stream.isSequential() && Stream.waitForReadyRead(ReadTimeoutMs))
            got = Stream.read(Buffer + done, Bytes - done);
        if (got <= 0)
            break;
        done += got;
    }
    return done;
}

struct THeader {
    int32_t Count;
    int32_t ElementSize;
};

THeader ReadHeader(QIODevice& Stream) {
    char bytes[HeaderSize];
    if (ReadUpTo(Stream, bytes, HeaderSize) < HeaderSize)
        throw EReadError("Array stream ends inside its 8-byte header");
    const THeader header{qFromLittleEndian<qint32>(bytes), qFromLittleEndian<qint32>(bytes + 4)};
    if (!ValidCount(header.Count))
        throw EReadError("Array stream has an invalid element count: " +
                         std::to_string(header.Count));
    if (!ValidElementSize(header.ElementSize))
        throw EReadError("Array stream has an invalid element size: " +
                         std::to_string(header.ElementSize));
    return header;
}

std::string EndedEarly(size_t Got, size_t Wanted) {
    return "Array stream ends after " + std::to_string(Got) + " of " + std::to_string(Wanted) +
           " element bytes";
}

// A random-access device tells its remaining size, so a lying header is refused
// before anything is allocated.
void CheckAvailable(QIODevice& Stream, size_t Payload) {
    if (Stream.isSequential())
        return;
    const qint64 available = std::max<qint64>(Stream.bytesAvailable(), 0);
    if (uint64_t(available) < Payload)
        throw EReadError(EndedEarly(size_t(available), Payload));
}

// Reads Payload bytes into a block that ends up BlockBytes long; the block only grows
// as far as the bytes that have actually arrived.
TBlock ReadElements(QIODevice& Stream, size_t Payload, size_t BlockBytes, int32_t ElementSize) {
    size_t size = BlockBytes;
    if (Stream.isSequential())
        size = std::min(BlockBytes,
                        std::max(SequentialStartBytes, BytesFor(CapacityStep, ElementSize)));
    TBlock block(Reallocate(nullptr, size));
    size_t done = 0;
    while (done < Payload) {
        if (done == size) {
            size = std::min(BlockBytes, size * 2);
            block.reset(Reallocate(block.release(), size));
        }
        const size_t want = std::min(Payload, size) - done;
        const qint64 got = ReadUpTo(Stream, static_cast<char*>(block.get()) + done, qint64(want));
        done += size_t(got);
        if (size_t(got) < want)
            throw EReadError(EndedEarly(done, Payload));
    }
    if (size != BlockBytes)
        block.reset(Reallocate(block.release(), BlockBytes));
    return block;
}

void WriteAll(QIODevice& Stream, const void* Buffer, qint64 Bytes) {
    if (Bytes > 0 && Stream.write(static_cast<const char*>(Buffer), Bytes) != Bytes)
        throw EWriteError("Array stream took fewer bytes than written");
}

bool PointsInto(const void* Pointer, const void* Block, size_t Bytes) {
    const auto* p = static_cast<const std::byte*>(Pointer);
    const auto* begin = static_cast<const std::byte*>(Block);
    return std::greater_equal<const std::byte*>()(p, begin) &&
           std::less<const std::byte*>()(p, begin + Bytes);
}

}  // namespace

TDArray::TDArray(int32_t ElementSize) {
    if (!ValidElementSize(ElementSize))
        throw EOutofRange(OutOfRange);
    FData = Reallocate(nullptr, BytesFor(CapacityStep, ElementSize));
    FElementSize = ElementSize;
    FCapacity = CapacityStep;
}

TDArray::~TDArray() {
    std::free(FData);
}

void* TDArray::ItemPtr(int32_t Index) {
    Q_ASSERT(Index >= 0 && Index <= FCapacity);
    return static_cast<std::byte*>(FData) + ptrdiff_t(Index) * FElementSize;
}

const void* TDArray::ItemPtr(int32_t Index) const {
    Q_ASSERT(Index >= 0 && Index <= FCapacity);
    return static_cast<const std::byte*>(FData) + ptrdiff_t(Index) * FElementSize;
}

void TDArray::AdjustCapacity(int32_t NeededCount) {
    if (!ValidCount(NeededCount))
        throw EOutofRange(OutOfRange);
    const int32_t wanted = CapacityFor(NeededCount);
    if (wanted == FCapacity)
        return;
    FData = Reallocate(FData, BytesFor(wanted, FElementSize));
    FCapacity = wanted;
}

void TDArray::SetCount(int32_t NewCount) {
    AdjustCapacity(NewCount);
    FCount = NewCount;
}

void TDArray::Assign(const TAbstractArray* Source) {
    if (!Source || Source == this)
        return;
    const int32_t size = Source->ElementSize();
    const int32_t count = Source->Count();
    if (!ValidElementSize(size) || !ValidCount(count))
        throw EOutofRange(OutOfRange);
    TBlock block(Reallocate(nullptr, BytesFor(CapacityFor(count), size)));
    if (count > 0)
        std::memcpy(block.get(), Source->ItemPtr(0), BytesFor(count, size));
    ReplaceStorage(block.release(), size, count);
}

void TDArray::CheckIndex(int32_t Index) const {
    if (Index < 0 || Index >= FCount)
        throw EOutofRange(OutOfRange);
}

// memmove throughout: a caller may pass a pointer into this very array.
void TDArray::Put(int32_t Index, const void* Buffer) {
    CheckIndex(Index);
    std::memmove(ItemPtr(Index), Buffer, size_t(FElementSize));
}

void TDArray::Get(int32_t Index, void* Buffer) const {
    CheckIndex(Index);
    std::memmove(Buffer, ItemPtr(Index), size_t(FElementSize));
}

// The element is written before Count changes, so a failed growth leaves the array
// as it was; a Buffer inside the old block is followed to the new one.
void TDArray::Add(const void* Buffer) {
    if (FCount >= MaxCount)
        throw EOutofRange(OutOfRange);
    const void* oldData = FData;
    const bool inside = PointsInto(Buffer, oldData, BytesFor(FCapacity, FElementSize));
    const size_t offset =
        inside
            ? size_t(static_cast<const std::byte*>(Buffer) - static_cast<const std::byte*>(oldData))
            : 0;
    AdjustCapacity(FCount + 1);
    const void* from = inside ? static_cast<const std::byte*>(FData) + offset : Buffer;
    std::memmove(ItemPtr(FCount), from, size_t(FElementSize));
    ++FCount;
}

void TDArray::Clear() {
    SetCount(0);
}

// The block for Count − 1 elements still holds Count of them, so it is resized first
// and a failed re-allocation leaves the array untouched.
void TDArray::Delete(int32_t Index) {
    CheckIndex(Index);
    AdjustCapacity(FCount - 1);
    if (Index + 1 < FCount)
        std::memmove(ItemPtr(Index), ItemPtr(Index + 1),
                     BytesFor(FCount - Index - 1, FElementSize));
    --FCount;
}

void TDArray::SaveToStream(QIODevice& Stream) const {
    char header[HeaderSize];
    qToLittleEndian<qint32>(FCount, header);
    qToLittleEndian<qint32>(FElementSize, header + 4);
    WriteAll(Stream, header, HeaderSize);
    WriteAll(Stream, FData, qint64(BytesFor(FCount, FElementSize)));
}

void TDArray::LoadFromStream(QIODevice& Stream) {
    const THeader header = ReadHeader(Stream);
    const size_t payload = BytesFor(header.Count, header.ElementSize);
    CheckAvailable(Stream, payload);
    const size_t blockBytes = BytesFor(CapacityFor(header.Count), header.ElementSize);
    TBlock block = ReadElements(Stream, payload, blockBytes, header.ElementSize);
    ReplaceStorage(block.release(), header.ElementSize, header.Count);
}

void TDArray::ReplaceStorage(void* Block, int32_t ElementSize, int32_t Count) {
    std::free(FData);
    FData = Block;
    FElementSize = ElementSize;
    FCount = Count;
    FCapacity = CapacityFor(Count);
}

TIntegerArray::TIntegerArray() : FItems(sizeof(int32_t)) {}

int32_t TIntegerArray::Get(int32_t Index) const {
    int32_t value;
    FItems.Get(Index, &value);
    return value;
}

void TIntegerArray::Add(int32_t Value) {
    FItems.Add(&Value);
}
