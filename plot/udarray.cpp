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
    const uint64_t Bytes = uint64_t(uint32_t(Count)) * uint64_t(uint32_t(ElementSize));
    if (Bytes > uint64_t(PTRDIFF_MAX))
        throw std::bad_alloc();
    return size_t(Bytes);
}

// Keeps the old block untouched when the allocation fails.
void* Reallocate(void* Block, size_t Bytes) {
    void* Result = std::realloc(Block, std::max<size_t>(Bytes, 1));
    if (!Result)
        throw std::bad_alloc();
    return Result;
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
    qint64 Done = 0;
    while (Done < Bytes) {
        qint64 Got = Stream.read(Buffer + Done, Bytes - Done);
        if (Got == 0 && Stream.isSequential() && Stream.waitForReadyRead(ReadTimeoutMs))
            Got = Stream.read(Buffer + Done, Bytes - Done);
        if (Got <= 0)
            break;
        Done += Got;
    }
    return Done;
}

struct THeader {
    int32_t Count;
    int32_t ElementSize;
};

THeader ReadHeader(QIODevice& Stream) {
    char Bytes[HeaderSize];
    if (ReadUpTo(Stream, Bytes, HeaderSize) < HeaderSize)
        throw EReadError("Array stream ends inside its 8-byte header");
    const THeader Header{qFromLittleEndian<qint32>(Bytes), qFromLittleEndian<qint32>(Bytes + 4)};
    if (!ValidCount(Header.Count))
        throw EReadError("Array stream has an invalid element count: " +
                         std::to_string(Header.Count));
    if (!ValidElementSize(Header.ElementSize))
        throw EReadError("Array stream has an invalid element size: " +
                         std::to_string(Header.ElementSize));
    return Header;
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
    const qint64 Available = std::max<qint64>(Stream.bytesAvailable(), 0);
    if (uint64_t(Available) < Payload)
        throw EReadError(EndedEarly(size_t(Available), Payload));
}

// Reads Payload bytes into a block that ends up BlockBytes long; the block only grows
// as far as the bytes that have actually arrived.
TBlock ReadElements(QIODevice& Stream, size_t Payload, size_t BlockBytes, int32_t ElementSize) {
    size_t Size = BlockBytes;
    if (Stream.isSequential())
        Size = std::min(BlockBytes,
                        std::max(SequentialStartBytes, BytesFor(CapacityStep, ElementSize)));
    TBlock Block(Reallocate(nullptr, Size));
    size_t Done = 0;
    while (Done < Payload) {
        if (Done == Size) {
            Size = std::min(BlockBytes, Size * 2);
            Block.reset(Reallocate(Block.release(), Size));
        }
        const size_t Want = std::min(Payload, Size) - Done;
        const qint64 Got = ReadUpTo(Stream, static_cast<char*>(Block.get()) + Done, qint64(Want));
        Done += size_t(Got);
        if (size_t(Got) < Want)
            throw EReadError(EndedEarly(Done, Payload));
    }
    if (Size != BlockBytes)
        Block.reset(Reallocate(Block.release(), BlockBytes));
    return Block;
}

void WriteAll(QIODevice& Stream, const void* Buffer, qint64 Bytes) {
    if (Bytes > 0 && Stream.write(static_cast<const char*>(Buffer), Bytes) != Bytes)
        throw EWriteError("Array stream took fewer bytes than written");
}

bool PointsInto(const void* Pointer, const void* Block, size_t Bytes) {
    const auto* P = static_cast<const std::byte*>(Pointer);
    const auto* Begin = static_cast<const std::byte*>(Block);
    return std::greater_equal<const std::byte*>()(P, Begin) &&
           std::less<const std::byte*>()(P, Begin + Bytes);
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
    const int32_t Wanted = CapacityFor(NeededCount);
    if (Wanted == FCapacity)
        return;
    FData = Reallocate(FData, BytesFor(Wanted, FElementSize));
    FCapacity = Wanted;
}

void TDArray::SetCount(int32_t NewCount) {
    AdjustCapacity(NewCount);
    FCount = NewCount;
}

void TDArray::Assign(const TAbstractArray* Source) {
    if (!Source || Source == this)
        return;
    const int32_t Size = Source->ElementSize();
    const int32_t Count = Source->Count();
    if (!ValidElementSize(Size) || !ValidCount(Count))
        throw EOutofRange(OutOfRange);
    TBlock Block(Reallocate(nullptr, BytesFor(CapacityFor(Count), Size)));
    if (Count > 0)
        std::memcpy(Block.get(), Source->ItemPtr(0), BytesFor(Count, Size));
    ReplaceStorage(Block.release(), Size, Count);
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
    const void* OldData = FData;
    const bool Inside = PointsInto(Buffer, OldData, BytesFor(FCapacity, FElementSize));
    const size_t Offset =
        Inside
            ? size_t(static_cast<const std::byte*>(Buffer) - static_cast<const std::byte*>(OldData))
            : 0;
    AdjustCapacity(FCount + 1);
    const void* From = Inside ? static_cast<const std::byte*>(FData) + Offset : Buffer;
    std::memmove(ItemPtr(FCount), From, size_t(FElementSize));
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
    char Header[HeaderSize];
    qToLittleEndian<qint32>(FCount, Header);
    qToLittleEndian<qint32>(FElementSize, Header + 4);
    WriteAll(Stream, Header, HeaderSize);
    WriteAll(Stream, FData, qint64(BytesFor(FCount, FElementSize)));
}

void TDArray::LoadFromStream(QIODevice& Stream) {
    const THeader Header = ReadHeader(Stream);
    const size_t Payload = BytesFor(Header.Count, Header.ElementSize);
    CheckAvailable(Stream, Payload);
    const size_t BlockBytes = BytesFor(CapacityFor(Header.Count), Header.ElementSize);
    TBlock Block = ReadElements(Stream, Payload, BlockBytes, Header.ElementSize);
    ReplaceStorage(Block.release(), Header.ElementSize, Header.Count);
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
    int32_t Value;
    FItems.Get(Index, &Value);
    return Value;
}

void TIntegerArray::Add(int32_t Value) {
    FItems.Add(&Value);
}
