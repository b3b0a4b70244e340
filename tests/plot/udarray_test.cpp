/*
 * Checks the growable array of raw elements and its int32_t wrapper for count, capacity, stored
 * bytes and errors. Small helpers turn hex text into elements and an array back into bytes, and
 * pass those bytes through an in-memory buffer to save and load. Tests of refused calls compare a
 * snapshot taken before the call with one taken after it, so a partial change shows up as well as
 * a missing exception. Where short transfers matter, a sequential device with capped reads and
 * writes replaces the buffer. The tests share no state, so their order does not matter.
 */
#include "plot/udarray.h"

#include <gtest/gtest.h>

#include "qtprinters.h"

#include <QBuffer>
#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// A plain record of the size of a world window: four doubles, 32 bytes.
struct TRecord {
    double A, B, C, D;
    // Compares the fields as doubles, not as bytes: -0.0 equals 0.0, and a NaN field would make a
    // record differ from itself.
    bool operator==(const TRecord&) const = default;
};

// Two digits make one byte, so "0a0b" gives 2 bytes.
QByteArray Hex(const char* Text) {
    return QByteArray::fromHex(Text);
}

// Builds the 8 bytes that precede the elements in a stream: the count, then the element size, both
// little-endian whatever the host. Header(3, 2) gives 03000000 02000000. Nothing is range-checked,
// which lets the tests build invalid headers.
QByteArray Header(int32_t Count, int32_t ElementSize) {
    QByteArray Bytes(8, '\0');
    qToLittleEndian<qint32>(Count, Bytes.data());
    qToLittleEndian<qint32>(ElementSize, Bytes.data() + 4);
    return Bytes;
}

// Copies Count × ElementSize bytes and leaves out the spare capacity behind them. The count is
// widened before the multiplication, so the product is not limited to 32 bits. The result owns its
// bytes and stays valid when the array changes.
QByteArray Elements(const TDArray& Array) {
    return QByteArray(static_cast<const char*>(Array.Data()),
                      qsizetype(Array.Count()) * Array.ElementSize());
}

QByteArray Saved(const TDArray& Array) {
    QBuffer Buffer;
    Buffer.open(QIODevice::WriteOnly);
    Array.SaveToStream(Buffer);
    return Buffer.data();
}

// Loads through a random-access buffer, whose size is known up front, unlike that of TPipeDevice.
// The data has to be set before opening, because QBuffer ignores setData while it is open. Read
// errors pass through to the caller.
void Load(TDArray& Array, const QByteArray& Bytes) {
    QBuffer Buffer;
    Buffer.setData(Bytes);
    Buffer.open(QIODevice::ReadOnly);
    Array.LoadFromStream(Buffer);
}

// Adds one element per ElementSize bytes: "01020304" becomes two elements in an array of size 2.
// The text must hold a whole number of elements, as Add gets just a pointer and cannot tell where
// the bytes end.
TDArray& AddBytes(TDArray& Array, const char* HexElements) {
    const QByteArray Bytes = Hex(HexElements);
    for (qsizetype At = 0; At < Bytes.size(); At += Array.ElementSize())
        Array.Add(Bytes.constData() + At);
    return Array;
}

// Needs an array with 8-byte elements, since Get copies a whole element into each double.
std::vector<double> Doubles(const TDArray& Array) {
    std::vector<double> Values(size_t(Array.Count()));
    for (int32_t I = 0; I < Array.Count(); ++I)
        Array.Get(I, &Values[size_t(I)]);
    return Values;
}

// Everything that a failed operation must leave as it was, block address included.
struct TSnapshot {
    int32_t ElementSize;
    int32_t Count;
    int32_t Capacity;
    // Compared as an address and not followed, so a snapshot may outlive the block it names.
    const void* Data;
    // A copy of the bytes, so later writes to the array do not alter the snapshot.
    QByteArray Elements;
    bool operator==(const TSnapshot&) const = default;
};

TSnapshot Snapshot(const TDArray& Array) {
    return {Array.ElementSize(), Array.Count(), Array.Capacity(), Array.Data(), Elements(Array)};
}

// A pipe-like device: hands out at most ReadChunk bytes per read, has no size, never
// waits, and takes at most WriteLimit bytes in all.
class TPipeDevice : public QIODevice {
public:
    explicit TPipeDevice(QByteArray Source, qint64 ReadChunk = 3, qint64 WriteLimit = 1 << 20)
        : Source(std::move(Source)), ReadChunk(ReadChunk), WriteLimit(WriteLimit) {
        // Unbuffered keeps QIODevice from reading ahead, so Delivered counts just the bytes that
        // the reader asked for and got.
        open(QIODevice::ReadWrite | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    // Serves both as the read position in Source and as the total handed out so far.
    qint64 Delivered = 0;
    QByteArray Written;

protected:
    qint64 readData(char* Data, qint64 MaxSize) override {
        // With the default chunk of 3, a source of 8 bytes arrives as 3, 3 and 2, and the next
        // read returns -1 for the end. A reader that takes one short read for the end would stop
        // too early.
        const qint64 Bytes = std::min({MaxSize, ReadChunk, Source.size() - Delivered});
        if (Bytes <= 0)
            return -1;
        std::memcpy(Data, Source.constData() + Delivered, size_t(Bytes));
        Delivered += Bytes;
        return Bytes;
    }
    qint64 writeData(const char* Data, qint64 Size) override {
        // The remainder cannot go negative, because a write appends no more than is left. Once the
        // limit is reached the device returns 0 and not an error code, so the writer has to
        // compare the returned length with what it sent.
        const qint64 Bytes = std::min(Size, WriteLimit - Written.size());
        Written.append(Data, Bytes);
        return Bytes;
    }

private:
    QByteArray Source;
    qint64 ReadChunk;
    qint64 WriteLimit;
};

}  // namespace

TEST(TDArrayTest, NewArrayIsEmptyWithOneStepOfStorage) {
    for (int32_t Size : {1, 4, 8, 32, TAbstractArray::MaxElementSize}) {
        TDArray Array(Size);
        EXPECT_EQ(Array.ElementSize(), Size);
        EXPECT_EQ(Array.Count(), 0);
        EXPECT_EQ(Array.Capacity(), 64);
        // The block exists before the first element does, so Data is not null even at count 0.
        EXPECT_NE(Array.Data(), nullptr);
    }
}

TEST(TDArrayTest, ElementSizeOutsideOneTo64KiBIsRefused) {
    // Zero and MaxElementSize + 1 lie just outside the two ends of the valid range; the others are
    // far beyond them.
    for (int32_t Size : {0, -1, INT32_MIN, TAbstractArray::MaxElementSize + 1, INT32_MAX}) {
        try {
            TDArray Array(Size);
            ADD_FAILURE() << "size " << Size << " accepted";
        } catch (const EOutofRange& Error) {
            EXPECT_STREQ(Error.what(), "Out of range!");
        }
    }
}

TEST(TDArrayTest, CapacityMovesInStepsOf64BothWays) {
    struct TRow {
        int32_t NewCount;
        // The expected value is (NewCount / 64 + 1) × 64 in whole numbers, which leaves at least
        // one slot spare. 63 gives 64, but 64 already gives 128, and 1000 gives (15 + 1) × 64 =
        // 1024.
        int32_t Capacity;
    };
    // Applied in order to one array, so shrinking from above is covered too.
    const std::vector<TRow> Rows{{1, 64},      {63, 64}, {64, 128}, {127, 128}, {128, 192},
                                 {1000, 1024}, {63, 64}, {64, 128}, {0, 64},    {0, 64}};
    TDArray Array(8);
    for (const TRow& Row : Rows) {
        Array.SetCount(Row.NewCount);
        EXPECT_EQ(Array.Count(), Row.NewCount);
        EXPECT_EQ(Array.Capacity(), Row.Capacity) << "count " << Row.NewCount;
    }
}

TEST(TDArrayTest, AddingThe64thElementGrowsAndSetCountShrinksBack) {
    TDArray Array(8);
    for (int I = 0; I < 63; ++I) {
        const double Value = I;
        Array.Add(&Value);
    }
    // 63 elements still fit the first step; the next one grows the block although slot 63 is free.
    EXPECT_EQ(Array.Capacity(), 64);
    const double Last = 63;
    Array.Add(&Last);
    EXPECT_EQ(Array.Count(), 64);
    EXPECT_EQ(Array.Capacity(), 128);
    Array.SetCount(63);
    EXPECT_EQ(Array.Capacity(), 64);
    std::vector<double> Expected(63);
    for (int I = 0; I < 63; ++I)
        Expected[size_t(I)] = I;
    // Shrinking re-allocates as well, so the remaining 63 values are checked after it and not just
    // the capacity.
    EXPECT_EQ(Doubles(Array), Expected);
}

TEST(TDArrayTest, ElementsSurviveManyReallocations) {
    TDArray Array(8);
    std::vector<double> Expected;
    for (int I = 0; I < 1000; ++I) {
        // Multiples of one half are exact in binary, so the comparisons below need no tolerance.
        // The 1000 adds cross 15 capacity steps, from 64 up to 1024.
        const double Value = I * 0.5 - 17;
        Array.Add(&Value);
        Expected.push_back(Value);
    }
    EXPECT_EQ(Doubles(Array), Expected);
    Array.SetCount(130);
    Expected.resize(130);
    EXPECT_EQ(Array.Capacity(), 192);
    EXPECT_EQ(Doubles(Array), Expected);
}

TEST(TDArrayTest, PutAndGetCopyWholeRecords) {
    TDArray Array(sizeof(TRecord));
    const TRecord First{1, 2, 3, 4};
    const TRecord Second{-1.5, 1e300, -0.0, 42};
    Array.Add(&First);
    Array.Add(&First);
    Array.Put(1, &Second);
    TRecord Read{};
    Array.Get(0, &Read);
    // Element 0 is read after the Put to show that overwriting its neighbour left it alone.
    EXPECT_EQ(Read, First);
    Array.Get(1, &Read);
    EXPECT_EQ(Read, Second);
}

TEST(TDArrayTest, PutAndGetOutsideTheElementsRaiseAndTouchNothing) {
    TDArray Array(4);
    AddBytes(Array,
             "0a0b0c0d"
             "01020304");
    // The bound is the count of 2, not the capacity: 63 lies inside the allocated block and must
    // be refused all the same.
    for (int32_t Index : {-1, 2, 63, 64, INT32_MIN, INT32_MAX}) {
        const TSnapshot Before = Snapshot(Array);
        // A marker value: if it is still there after the failed Get, nothing was copied out.
        uint32_t Buffer = 0xDEADBEEF;
        EXPECT_THROW(Array.Get(Index, &Buffer), EOutofRange) << Index;
        EXPECT_EQ(Buffer, 0xDEADBEEF);
        try {
            Array.Put(Index, &Buffer);
            ADD_FAILURE() << "Put " << Index << " accepted";
        } catch (const EOutofRange& Error) {
            EXPECT_STREQ(Error.what(), "Out of range!");
        }
        EXPECT_EQ(Snapshot(Array), Before);
    }
    // Index 0 is refused here although the empty array already has storage for 64 elements.
    TDArray Empty(4);
    uint32_t Buffer = 0;
    EXPECT_THROW(Empty.Get(0, &Buffer), EOutofRange);
}

TEST(TDArrayTest, SetCountOutsideZeroToMaxCountRaisesAndChangesNothing) {
    TDArray Array(1);
    AddBytes(Array, "0102");
    // MaxCount is the last count whose capacity fits int32_t. MaxCount + 1 is 2147483584, and
    // (2147483584 / 64 + 1) × 64 would be 2147483648, one more than INT32_MAX.
    for (int32_t NewCount : {-1, INT32_MIN, TAbstractArray::MaxCount + 1, INT32_MAX}) {
        const TSnapshot Before = Snapshot(Array);
        EXPECT_THROW(Array.SetCount(NewCount), EOutofRange) << NewCount;
        EXPECT_EQ(Snapshot(Array), Before);
    }
}

TEST(TDArrayTest, AddFromAnElementOfTheSameArrayAcrossAGrowth) {
    // The 64th Add re-allocates; the source pointer into the old block must not dangle.
    TDArray Array(sizeof(TRecord));
    for (int I = 0; I < 63; ++I) {
        const TRecord Value{double(I), 1, 2, 3};
        Array.Add(&Value);
    }
    Array.Add(Array.ItemPtr(5));
    // Stops the test on a wrong count, because Get(63) below would raise without a 64th element.
    ASSERT_EQ(Array.Count(), 64);
    EXPECT_EQ(Array.Capacity(), 128);
    TRecord Copy{};
    Array.Get(63, &Copy);
    EXPECT_EQ(Copy, (TRecord{5, 1, 2, 3}));
}

TEST(TDArrayTest, DeleteMovesTheTailDown) {
    struct TRow {
        const char* Before;
        int32_t Index;
        const char* After;
    };
    // First, middle, last and sole element: the tail to move is 2, 1, 0 and 0 bytes long.
    const std::vector<TRow> Rows{
        {"aa"
         "bb"
         "cc",
         0,
         "bb"
         "cc"},
        {"aa"
         "bb"
         "cc",
         1,
         "aa"
         "cc"},
        {"aa"
         "bb"
         "cc",
         2,
         "aa"
         "bb"},
        {"aa", 0, ""},
    };
    for (const TRow& Row : Rows) {
        TDArray Array(1);
        AddBytes(Array, Row.Before);
        Array.Delete(Row.Index);
        EXPECT_EQ(Elements(Array), Hex(Row.After)) << Row.Before << " delete " << Row.Index;
        EXPECT_EQ(Array.Capacity(), 64);
    }
}

TEST(TDArrayTest, DeletingTheOldestOfAFullHistory) {
    TDArray Array(sizeof(TRecord));
    for (int I = 0; I < 64; ++I) {
        const TRecord Value{double(I), double(-I), 0, 1};
        Array.Add(&Value);
    }
    ASSERT_EQ(Array.Capacity(), 128);
    // Going from 64 to 63 elements also crosses a capacity step, so this one call both moves the
    // tail and shrinks the block.
    Array.Delete(0);
    EXPECT_EQ(Array.Count(), 63);
    EXPECT_EQ(Array.Capacity(), 64);
    for (int I = 0; I < 63; ++I) {
        TRecord Value{};
        Array.Get(I, &Value);
        EXPECT_EQ(Value, (TRecord{double(I + 1), double(-I - 1), 0, 1})) << I;
    }
}

TEST(TDArrayTest, DeleteOutsideTheElementsRaisesAndChangesNothing) {
    TDArray Array(2);
    AddBytes(Array,
             "0102"
             "0304");
    // Index 2 equals the count, the first position past the last element.
    for (int32_t Index : {-1, 2, INT32_MAX}) {
        const TSnapshot Before = Snapshot(Array);
        EXPECT_THROW(Array.Delete(Index), EOutofRange) << Index;
        EXPECT_EQ(Snapshot(Array), Before);
    }
    TDArray Empty(2);
    EXPECT_THROW(Empty.Delete(0), EOutofRange);
    EXPECT_EQ(Empty.Count(), 0);
}

TEST(TDArrayTest, ClearKeepsOneStep) {
    TDArray Array(4);
    // 300 elements take a capacity of 320, so Clear has storage to give back.
    Array.SetCount(300);
    Array.Clear();
    EXPECT_EQ(Array.Count(), 0);
    EXPECT_EQ(Array.Capacity(), 64);
    EXPECT_EQ(Array.ElementSize(), 4);
}

TEST(TDArrayTest, AssignCopiesSizeCountAndBytesIndependently) {
    // A size of 3 is no power of two, so rounding the element size up for alignment would show in
    // the bytes.
    TDArray Source(3);
    AddBytes(Source,
             "010203"
             "040506"
             "070809");
    TDArray Copy(8);
    AddBytes(Copy, "1111111111111111");
    Copy.Assign(&Source);
    EXPECT_EQ(Copy.ElementSize(), 3);
    EXPECT_EQ(Copy.Count(), 3);
    EXPECT_EQ(Copy.Capacity(), 64);
    EXPECT_EQ(Elements(Copy), Hex("010203040506070809"));
    // Writing to the source afterwards proves that the two arrays do not share a block. The
    // temporary from Hex lives until the end of the statement, long enough for Put to read it.
    Source.Put(0, Hex("ffffff").constData());
    EXPECT_EQ(Elements(Copy), Hex("010203040506070809"));
}

TEST(TDArrayTest, AssignOfNullOrItselfChangesNothing) {
    TDArray Array(8);
    Array.SetCount(100);
    for (int32_t I = 0; I < 100; ++I) {
        const double Value = I;
        Array.Put(I, &Value);
    }
    const TSnapshot Before = Snapshot(Array);
    Array.Assign(nullptr);
    EXPECT_EQ(Snapshot(Array), Before);
    // Releasing the old block before copying would destroy the source here, as both are the same
    // array.
    Array.Assign(&Array);
    EXPECT_EQ(Snapshot(Array), Before);
}

TEST(TDArrayTest, AssignOfAnEmptySourceTakesItsElementSize) {
    TDArray Source(32);
    TDArray Array(2);
    // A count of 200 means a capacity of 256, so the assignment has to shrink the block as well as
    // change the element size.
    Array.SetCount(200);
    Array.Assign(&Source);
    EXPECT_EQ(Array.ElementSize(), 32);
    EXPECT_EQ(Array.Count(), 0);
    EXPECT_EQ(Array.Capacity(), 64);
}

TEST(TIntegerArrayTest, HoldsSignedIntegers) {
    TIntegerArray Array;
    EXPECT_EQ(Array.Count(), 0);
    for (int32_t Value : {0, -1, INT32_MIN, INT32_MAX, 12345})
        Array.Add(Value);
    ASSERT_EQ(Array.Count(), 5);
    EXPECT_EQ(Array.Get(1), -1);
    EXPECT_EQ(Array.Get(2), INT32_MIN);
    EXPECT_EQ(Array.Get(3), INT32_MAX);
    // Items exposes the underlying array, which the stream tests use to save the integers.
    EXPECT_EQ(Array.Items().ElementSize(), 4);
    Array.SetCount(2);
    EXPECT_EQ(Array.Count(), 2);
    EXPECT_EQ(Array.Get(1), -1);
}

TEST(TIntegerArrayTest, GetOutsideTheElementsRaises) {
    TIntegerArray Array;
    Array.Add(7);
    // With one element stored, index 1 is the first one past the end.
    for (int32_t Index : {1, -1}) {
        try {
            Array.Get(Index);
            ADD_FAILURE() << "Get " << Index << " accepted";
        } catch (const EOutofRange& Error) {
            EXPECT_STREQ(Error.what(), "Out of range!");
        }
    }
}

TEST(TDArrayStreamTest, SaveWritesCountSizeAndRawElements) {
    TDArray Array(2);
    AddBytes(Array,
             "0102"
             "0304"
             "0506");
    // Count 3, size 2, then 6 element bytes in index order; the 61 spare slots are not written. An
    // empty array saves its header alone.
    EXPECT_EQ(Saved(Array), Hex("03000000"
                                "02000000"
                                "010203040506"));
    EXPECT_EQ(Saved(TDArray(4)), Hex("00000000"
                                     "04000000"));
}

TEST(TDArrayStreamTest, LoadTakesTheStreamsElementSize) {
    TDArray Array(8);
    AddBytes(Array, "0102030405060708");
    // Loading replaces what was there and does not append: the old 8-byte element is gone, and its
    // size gives way to the one in the header.
    Load(Array, Hex("03000000"
                    "02000000"
                    "010203040506"));
    EXPECT_EQ(Array.ElementSize(), 2);
    EXPECT_EQ(Array.Count(), 3);
    EXPECT_EQ(Array.Capacity(), 64);
    EXPECT_EQ(Elements(Array), Hex("010203040506"));
}

TEST(TDArrayStreamTest, RecordsRoundTripAndArraysFollowEachOtherInOneStream) {
    TDArray Records(sizeof(TRecord));
    for (int I = 0; I < 130; ++I) {
        const TRecord Value{double(I), 0.25, -1, 1e-300};
        Records.Add(&Value);
    }
    TIntegerArray Flags;
    Flags.Add(-5);
    Flags.Add(9);

    QBuffer Buffer;
    Buffer.open(QIODevice::ReadWrite);
    Records.SaveToStream(Buffer);
    Flags.Items().SaveToStream(Buffer);
    // QBuffer has one position for reading and writing, so it has to go back to the start before
    // loading.
    Buffer.seek(0);

    TDArray First(1);
    TDArray Second(1);
    // This load must stop right after its own 8 + 130 × 32 = 4168 bytes, or the second would not
    // begin at its header.
    First.LoadFromStream(Buffer);
    Second.LoadFromStream(Buffer);
    EXPECT_TRUE(Buffer.atEnd());
    EXPECT_EQ(First.Count(), 130);
    EXPECT_EQ(First.Capacity(), 192);
    EXPECT_EQ(Elements(First), Elements(Records));
    EXPECT_EQ(Second.ElementSize(), 4);
    EXPECT_EQ(Elements(Second), Elements(Flags.Items()));
}

TEST(TDArrayStreamTest, LoadOfAnEmptyArray) {
    TDArray Array(1);
    AddBytes(Array, "01");
    Load(Array, Header(0, 32));
    EXPECT_EQ(Array.Count(), 0);
    EXPECT_EQ(Array.ElementSize(), 32);
    EXPECT_EQ(Array.Capacity(), 64);
}

TEST(TDArrayStreamTest, BadStreamsRaiseAReadErrorAndLeaveTheArrayAsItWas) {
    struct TRow {
        const char* Name;
        QByteArray Bytes;
        // A part of the expected text; the rest of the message is left open.
        const char* Message;
    };
    const int32_t Max = TAbstractArray::MaxCount;
    const int32_t Big = TAbstractArray::MaxElementSize;
    // The header rows show that the element size is checked even when the count is 0. In the short
    // rows the second number is count × size. For the last it is 2147483583 × 65536 =
    // 140737484095488, which needs 64-bit arithmetic.
    const std::vector<TRow> Rows{
        {"nothing", QByteArray(), "inside its 8-byte header"},
        {"half a header",
         Hex("03000000"
             "020000"),
         "inside its 8-byte header"},
        {"negative count", Header(-1, 4), "invalid element count: -1"},
        {"lowest count", Header(INT32_MIN, 4), "invalid element count: -2147483648"},
        {"count past the last step", Header(Max + 1, 1), "invalid element count: 2147483584"},
        {"zero element size", Header(1, 0) + "x", "invalid element size: 0"},
        {"negative element size", Header(0, -8), "invalid element size: -8"},
        {"huge element size", Header(0, INT32_MAX), "invalid element size: 2147483647"},
        {"element size past the limit", Header(0, Big + 1), "invalid element size: 65537"},
        {"one byte short",
         Hex("03000000"
             "02000000"
             "0102030405"),
         "after 5 of 6 element"},
        {"no elements at all", Header(1000, 8), "after 0 of 8000 element"},
        {"largest lie", Header(Max, Big) + "abc", "after 3 of 140737484095488 element"},
    };
    for (const TRow& Row : Rows) {
        TDArray Array(8);
        AddBytes(Array,
                 "0102030405060708"
                 "1112131415161718");
        // Two elements are in place beforehand, so a load that cleared the array before failing
        // would be noticed.
        const TSnapshot Before = Snapshot(Array);
        try {
            Load(Array, Row.Bytes);
            ADD_FAILURE() << Row.Name << ": accepted";
        } catch (const EReadError& Error) {
            EXPECT_NE(std::string(Error.what()).find(Row.Message), std::string::npos)
                << Row.Name << ": " << Error.what();
        }
        EXPECT_EQ(Snapshot(Array), Before) << Row.Name;
    }
}

TEST(TDArrayStreamTest, SequentialDeviceIsReadInPiecesAsBytesArrive) {
    // More than the first 64 KiB piece, so the block has to grow while reading.
    TDArray Source(8);
    for (int I = 0; I < 10000; ++I) {
        const double Value = I / 3.0;
        Source.Add(&Value);
    }
    // The chunk of 4093 is not a multiple of 8, so reads end in the middle of elements. The stream
    // holds 8 + 80000 bytes and takes about twenty reads.
    TPipeDevice Pipe(Saved(Source), 4093);
    TDArray Array(1);
    Array.LoadFromStream(Pipe);
    EXPECT_EQ(Array.Count(), 10000);
    // (10000 / 64 + 1) × 64 = 10048: the final capacity follows the usual steps, however the block
    // grew while reading.
    EXPECT_EQ(Array.Capacity(), 10048);
    EXPECT_EQ(Doubles(Array), Doubles(Source));
}

TEST(TDArrayStreamTest, SequentialDeviceWithALyingHeaderAllocatesOnlyWhatArrives) {
    // 2^47 promised bytes: trusting the header would fail to allocate (bad_alloc, or an
    // abort under the address sanitizer) instead of reporting the short stream.
    QByteArray Bytes = Header(TAbstractArray::MaxCount, TAbstractArray::MaxElementSize);
    Bytes.append(QByteArray(100000, 'x'));
    TPipeDevice Pipe(Bytes, 777);
    TDArray Array(4);
    AddBytes(Array, "01020304");
    const TSnapshot Before = Snapshot(Array);
    EXPECT_THROW(Array.LoadFromStream(Pipe), EReadError);
    // The reader took all 100008 bytes before giving up, since a sequential device cannot tell
    // beforehand how much is to come.
    EXPECT_EQ(Pipe.Delivered, Bytes.size());
    EXPECT_EQ(Snapshot(Array), Before);
}

TEST(TDArrayStreamTest, ADeviceThatTakesFewerBytesRaisesAWriteError) {
    TDArray Array(4);
    AddBytes(Array,
             "01020304"
             "05060708");
    // The full stream is 8 header bytes and 8 element bytes. A limit of 0 takes nothing, 7 breaks
    // inside the header, and 15 loses just the last byte.
    for (qint64 Limit : {0, 7, 15}) {
        TPipeDevice Pipe(QByteArray(), 1, Limit);
        EXPECT_THROW(Array.SaveToStream(Pipe), EWriteError) << Limit;
    }
    // Exactly 16 bytes is enough, which fixes the border between success and failure.
    TPipeDevice Enough(QByteArray(), 1, 16);
    Array.SaveToStream(Enough);
    EXPECT_EQ(Enough.Written, Hex("02000000"
                                  "04000000"
                                  "0102030405060708"));
}

TEST(TDArrayStreamTest, ArbitraryStreamsEitherLoadExactlyOrLeaveTheArrayAlone) {
    // Small headers, some of them invalid, over payloads of random length and content.
    std::mt19937 Random(20240611);
    for (int Round = 0; Round < 3000; ++Round) {
        // Counts run from -3 to 50 and sizes, below, from -3 to 20. The fixed seed gives the same
        // rounds on each run.
        const int32_t Count = int32_t(Random() % 54) - 3;
        const int32_t Size = int32_t(Random() % 24) - 3;
        // Negative values are raised to 0 first; otherwise -2 × -3 would promise 6 bytes.
        const int32_t Promised = std::max(Count, 0) * std::max(Size, 0);
        // Ranges from 0 to Promised + 2, so payloads fall short, fit or run over by up to 2 bytes.
        // Adding 3 also keeps the divisor above 0 when nothing is promised.
        const int32_t Extra = int32_t(Random() % uint32_t(Promised + 3));
        QByteArray Bytes = Header(Count, Size);
        for (int32_t I = 0; I < Extra; ++I)
            Bytes.append(char(Random()));
        // A count of 0 is valid but a size of 0 is not, and surplus bytes do no harm. For 3 × 2,
        // payloads of 6, 7 and 8 bytes load, while 5 fail.
        const bool Valid = Count >= 0 && Size >= 1 && Extra >= Promised;

        TDArray Array(2);
        AddBytes(Array, "abcd");
        const TSnapshot Before = Snapshot(Array);
        try {
            Load(Array, Bytes);
            // Reached when the load did not raise, so an invalid stream that was accepted fails
            // here.
            EXPECT_TRUE(Valid) << Count << " x " << Size << " over " << Extra;
            EXPECT_EQ(Array.Count(), Count);
            EXPECT_EQ(Array.ElementSize(), Size);
            // Skips the header and leaves out surplus bytes, which must not end up in the array.
            EXPECT_EQ(Elements(Array), Bytes.mid(8, Promised));
        } catch (const EReadError&) {
            EXPECT_FALSE(Valid) << Count << " x " << Size << " over " << Extra;
            EXPECT_EQ(Snapshot(Array), Before);
        }
    }
}
