/*
 * Checks the growable raw-byte array TDArray and its integer wrapper TIntegerArray: storage steps,
 * element copying, refused arguments, assignment and the binary stream format. Elements go in and
 * out by address, so small helpers turn hex text into elements and the array's block back into
 * comparable bytes. Tests of refused calls take a TSnapshot first and compare it afterwards, which
 * also catches a needless re-allocation. Stream tests run over an in-memory buffer, or over
 * TPipeDevice where short reads, short writes or an unknown length matter.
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
    // The defaulted comparison works on values, field by field, so the tests can compare whole
    // records in one expectation.
    double A, B, C, D;
    bool operator==(const TRecord&) const = default;
};

// Callers write one literal per element or header field; adjacent literals join, so "0102" "0304"
// yields four bytes.
QByteArray Hex(const char* Text) {
    return QByteArray::fromHex(Text);
}

// Builds the 8 bytes that precede the elements in a stream, count first: Header(3, 2) is 03000000
// 02000000. The parameters are signed so that tests can forge negative counts and sizes.
QByteArray Header(int32_t Count, int32_t ElementSize) {
    QByteArray bytes(8, '\0');
    qToLittleEndian<qint32>(Count, bytes.data());
    qToLittleEndian<qint32>(ElementSize, bytes.data() + 4);
    return bytes;
}

// Returns a deep copy, which stays valid when the array later moves or changes its block. The
// count is widened before the multiplication so that the byte length is not computed in 32 bits.
QByteArray Elements(const TDArray& Array) {
    return QByteArray(static_cast<const char*>(Array.Data()),
                      qsizetype(Array.Count()) * Array.ElementSize());
}

QByteArray Saved(const TDArray& Array) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    Array.SaveToStream(buffer);
    return buffer.data();
}

// The data must be set before the buffer is opened, because QBuffer ignores setData while it is
// open. Exceptions from the load pass through to the test, and bytes left over after the array are
// not looked at.
void Load(TDArray& Array, const QByteArray& Bytes) {
    QBuffer buffer;
    buffer.setData(Bytes);
    buffer.open(QIODevice::ReadOnly);
    Array.LoadFromStream(buffer);
}

// Cuts the bytes into pieces of the array's own element size: 8 bytes into an array of 4-byte
// elements make two Adds. The text must hold a whole number of elements, or the last Add would be
// given an address with too few bytes behind it.
TDArray& AddBytes(TDArray& Array, const char* HexElements) {
    const QByteArray bytes = Hex(HexElements);
    for (qsizetype at = 0; at < bytes.size(); at += Array.ElementSize())
        Array.Add(bytes.constData() + at);
    return Array;
}

// Get writes a full element to the address it is given, so the array must have 8-byte elements; a
// larger size would overrun the vector's slots.
std::vector<double> Doubles(const TDArray& Array) {
    std::vector<double> values(size_t(Array.Count()));
    for (int32_t i = 0; i < Array.Count(); ++i)
        Array.Get(i, &values[size_t(i)]);
    return values;
}

// Everything that a failed operation must leave as it was, block address included.
struct TSnapshot {
    int32_t ElementSize;
    int32_t Count;
    int32_t Capacity;
    const void* Data;
    // A copy of the bytes rather than a view, so that a write in place shows up as a difference
    // even though the address stays equal.
    QByteArray Elements;
    bool operator==(const TSnapshot&) const = default;
};

// The values are matched to the fields by position. The first three are all int32_t, so swapping
// two of them would still compile; keep this order in step with the struct.
TSnapshot Snapshot(const TDArray& Array) {
    return {Array.ElementSize(), Array.Count(), Array.Capacity(), Array.Data(), Elements(Array)};
}

// A pipe-like device: hands out at most ReadChunk bytes per read, has no size, never
// waits, and takes at most WriteLimit bytes in all.
class TPipeDevice : public QIODevice {
public:
    // With the default chunk of 3, an 8-byte header arrives as 3, 3 and 2 bytes, which forces the
    // reader to loop.
    explicit TPipeDevice(QByteArray Source, qint64 ReadChunk = 3, qint64 WriteLimit = 1 << 20)
        : Source(std::move(Source)), ReadChunk(ReadChunk), WriteLimit(WriteLimit) {
        // Unbuffered keeps QIODevice from reading ahead into its own buffer, so Delivered counts
        // what the reader really asked for.
        open(QIODevice::ReadWrite | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    // Doubles as the read position in Source.
    qint64 Delivered = 0;
    QByteArray Written;

protected:
    qint64 readData(char* Data, qint64 MaxSize) override {
        // The smallest of what is asked for, what one read may deliver and what is left. At the
        // end of Source the last term is 0.
        const qint64 bytes = std::min({MaxSize, ReadChunk, Source.size() - Delivered});
        // For a sequential device 0 would mean that nothing has arrived yet, while -1 reports that
        // no more will come, which lets a reader stop.
        if (bytes <= 0)
            return -1;
        std::memcpy(Data, Source.constData() + Delivered, size_t(bytes));
        Delivered += bytes;
        return bytes;
    }
    qint64 writeData(const char* Data, qint64 Size) override {
        // Once the limit is reached this gives 0. With a limit of 7, an 8-byte write is accepted
        // as 7 bytes, so the caller sees a short count and not an error code.
        const qint64 bytes = std::min(Size, WriteLimit - Written.size());
        Written.append(Data, bytes);
        return bytes;
    }

private:
    QByteArray Source;
    qint64 ReadChunk;
    qint64 WriteLimit;
};

}  // namespace

// Capacity counts elements, not bytes: it is 64 for 1-byte and for 64 KiB elements alike, and
// storage exists before the first Add.
TEST(TDArrayTest, NewArrayIsEmptyWithOneStepOfStorage) {
    for (int32_t size : {1, 4, 8, 32, TAbstractArray::MaxElementSize}) {
        TDArray array(size);
        EXPECT_EQ(array.ElementSize(), size);
        EXPECT_EQ(array.Count(), 0);
        EXPECT_EQ(array.Capacity(), 64);
        EXPECT_NE(array.Data(), nullptr);
    }
}

TEST(TDArrayTest, ElementSizeOutsideOneTo64KiBIsRefused) {
    // The values sit directly outside both ends of the valid range as well as at the extremes of
    // int32_t.
    for (int32_t size : {0, -1, INT32_MIN, TAbstractArray::MaxElementSize + 1, INT32_MAX}) {
        try {
            TDArray array(size);
            // Reached only when the constructor did not raise. An exception of another type is not
            // caught here and fails the test through the framework.
            ADD_FAILURE() << "size " << size << " accepted";
        } catch (const EOutofRange& error) {
            EXPECT_STREQ(error.what(), "Out of range!");
        }
    }
}

// Capacity is the next multiple of 64 strictly above the count: count / 64 * 64 + 64. So 63 gives
// 64, 64 gives 128, and 1000 gives 15 * 64 + 64 = 1024. A count of 0 still keeps one step, also
// when it is set twice.
TEST(TDArrayTest, CapacityMovesInStepsOf64BothWays) {
    struct TRow {
        int32_t NewCount;
        int32_t Capacity;
    };
    // Applied in order to one array, so shrinking from above is covered too.
    const std::vector<TRow> rows{{1, 64},      {63, 64}, {64, 128}, {127, 128}, {128, 192},
                                 {1000, 1024}, {63, 64}, {64, 128}, {0, 64},    {0, 64}};
    TDArray array(8);
    for (const TRow& row : rows) {
        array.SetCount(row.NewCount);
        EXPECT_EQ(array.Count(), row.NewCount);
        EXPECT_EQ(array.Capacity(), row.Capacity) << "count " << row.NewCount;
    }
}

TEST(TDArrayTest, AddingThe64thElementGrowsAndSetCountShrinksBack) {
    TDArray array(8);
    for (int i = 0; i < 63; ++i) {
        const double value = i;
        array.Add(&value);
    }
    EXPECT_EQ(array.Capacity(), 64);
    const double last = 63;
    // The 64th element would fit into 64 slots, yet the block grows now, because the capacity
    // stays above the count.
    array.Add(&last);
    EXPECT_EQ(array.Count(), 64);
    EXPECT_EQ(array.Capacity(), 128);
    // Going back below the step re-allocates downwards; the comparison that follows shows that the
    // 63 remaining values came through both moves.
    array.SetCount(63);
    EXPECT_EQ(array.Capacity(), 64);
    std::vector<double> expected(63);
    for (int i = 0; i < 63; ++i)
        expected[size_t(i)] = i;
    EXPECT_EQ(Doubles(array), expected);
}

// The values are multiples of one half and therefore exact in a double, so plain equality is
// enough. A thousand Adds cross 15 steps, at 64, 128 and so on up to 960.
TEST(TDArrayTest, ElementsSurviveManyReallocations) {
    TDArray array(8);
    std::vector<double> expected;
    for (int i = 0; i < 1000; ++i) {
        const double value = i * 0.5 - 17;
        array.Add(&value);
        expected.push_back(value);
    }
    EXPECT_EQ(Doubles(array), expected);
    array.SetCount(130);
    expected.resize(130);
    EXPECT_EQ(array.Capacity(), 192);
    EXPECT_EQ(Doubles(array), expected);
}

// Two equal records are added so that Put at 1 has a neighbour: reading record 0 back shows that
// the write stayed within its own 32 bytes.
TEST(TDArrayTest, PutAndGetCopyWholeRecords) {
    TDArray array(sizeof(TRecord));
    const TRecord first{1, 2, 3, 4};
    const TRecord second{-1.5, 1e300, -0.0, 42};
    array.Add(&first);
    array.Add(&first);
    array.Put(1, &second);
    TRecord read{};
    array.Get(0, &read);
    EXPECT_EQ(read, first);
    array.Get(1, &read);
    EXPECT_EQ(read, second);
}

TEST(TDArrayTest, PutAndGetOutsideTheElementsRaiseAndTouchNothing) {
    TDArray array(4);
    AddBytes(array,
             "0a0b0c0d"
             "01020304");
    // With two elements, 2 is the first index past the end, and 63 lies within the 64 allocated
    // slots. The limit is therefore the count and not the capacity.
    for (int32_t index : {-1, 2, 63, 64, INT32_MIN, INT32_MAX}) {
        const TSnapshot before = Snapshot(array);
        // A recognisable pattern: if a refused Get wrote even one byte, the comparison below would
        // probably show it.
        uint32_t buffer = 0xDEADBEEF;
        EXPECT_THROW(array.Get(index, &buffer), EOutofRange) << index;
        EXPECT_EQ(buffer, 0xDEADBEEF);
        try {
            array.Put(index, &buffer);
            ADD_FAILURE() << "Put " << index << " accepted";
        } catch (const EOutofRange& error) {
            EXPECT_STREQ(error.what(), "Out of range!");
        }
        EXPECT_EQ(Snapshot(array), before);
    }
    // An empty array has storage too, but index 0 is already outside its elements.
    TDArray empty(4);
    uint32_t buffer = 0;
    EXPECT_THROW(empty.Get(0, &buffer), EOutofRange);
}

TEST(TDArrayTest, SetCountOutsideZeroToMaxCountRaisesAndChangesNothing) {
    TDArray array(1);
    AddBytes(array, "0102");
    // MaxCount + 1 still fits into int32_t, so this tests the array's own limit and not an integer
    // overflow in the test.
    for (int32_t newCount : {-1, INT32_MIN, TAbstractArray::MaxCount + 1, INT32_MAX}) {
        const TSnapshot before = Snapshot(array);
        EXPECT_THROW(array.SetCount(newCount), EOutofRange) << newCount;
        EXPECT_EQ(Snapshot(array), before);
    }
}

TEST(TDArrayTest, AddFromAnElementOfTheSameArrayAcrossAGrowth) {
    // The 64th Add re-allocates; the source pointer into the old block must not dangle.
    TDArray array(sizeof(TRecord));
    for (int i = 0; i < 63; ++i) {
        const TRecord value{double(i), 1, 2, 3};
        array.Add(&value);
    }
    // The source lies inside the block that this very call replaces. The new record must carry the
    // 5 that was at index 5 before the move.
    array.Add(array.ItemPtr(5));
    ASSERT_EQ(array.Count(), 64);
    EXPECT_EQ(array.Capacity(), 128);
    TRecord copy{};
    array.Get(63, &copy);
    // The extra parentheses keep the preprocessor from splitting the macro arguments at the commas
    // inside the braces.
    EXPECT_EQ(copy, (TRecord{5, 1, 2, 3}));
}

TEST(TDArrayTest, DeleteMovesTheTailDown) {
    struct TRow {
        const char* Before;
        int32_t Index;
        const char* After;
    };
    // One row each for the first, a middle, the last and the sole element; in the last two cases
    // there is no tail to move.
    const std::vector<TRow> rows{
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
    for (const TRow& row : rows) {
        TDArray array(1);
        AddBytes(array, row.Before);
        array.Delete(row.Index);
        EXPECT_EQ(Elements(array), Hex(row.After)) << row.Before << " delete " << row.Index;
        EXPECT_EQ(array.Capacity(), 64);
    }
}

// Going from 64 to 63 elements crosses a step, so one Delete both moves the tail down and shrinks
// the block. Record i must afterwards hold what was record i + 1, the last one included.
TEST(TDArrayTest, DeletingTheOldestOfAFullHistory) {
    TDArray array(sizeof(TRecord));
    for (int i = 0; i < 64; ++i) {
        const TRecord value{double(i), double(-i), 0, 1};
        array.Add(&value);
    }
    ASSERT_EQ(array.Capacity(), 128);
    array.Delete(0);
    EXPECT_EQ(array.Count(), 63);
    EXPECT_EQ(array.Capacity(), 64);
    for (int i = 0; i < 63; ++i) {
        TRecord value{};
        array.Get(i, &value);
        EXPECT_EQ(value, (TRecord{double(i + 1), double(-i - 1), 0, 1})) << i;
    }
}

TEST(TDArrayTest, DeleteOutsideTheElementsRaisesAndChangesNothing) {
    TDArray array(2);
    AddBytes(array,
             "0102"
             "0304");
    for (int32_t index : {-1, 2, INT32_MAX}) {
        const TSnapshot before = Snapshot(array);
        EXPECT_THROW(array.Delete(index), EOutofRange) << index;
        EXPECT_EQ(Snapshot(array), before);
    }
    TDArray empty(2);
    EXPECT_THROW(empty.Delete(0), EOutofRange);
    EXPECT_EQ(empty.Count(), 0);
}

// 300 elements occupy a capacity of 320; Clear gives that back down to 64 but keeps the element
// size.
TEST(TDArrayTest, ClearKeepsOneStep) {
    TDArray array(4);
    array.SetCount(300);
    array.Clear();
    EXPECT_EQ(array.Count(), 0);
    EXPECT_EQ(array.Capacity(), 64);
    EXPECT_EQ(array.ElementSize(), 4);
}

// The target starts with another element size, so its old layout has to be replaced and not merely
// overwritten. Changing the source afterwards shows that the two arrays do not share a block.
TEST(TDArrayTest, AssignCopiesSizeCountAndBytesIndependently) {
    TDArray source(3);
    AddBytes(source,
             "010203"
             "040506"
             "070809");
    TDArray copy(8);
    AddBytes(copy, "1111111111111111");
    copy.Assign(&source);
    EXPECT_EQ(copy.ElementSize(), 3);
    EXPECT_EQ(copy.Count(), 3);
    EXPECT_EQ(copy.Capacity(), 64);
    EXPECT_EQ(Elements(copy), Hex("010203040506070809"));
    source.Put(0, Hex("ffffff").constData());
    EXPECT_EQ(Elements(copy), Hex("010203040506070809"));
}

// The snapshot holds the block address, so self-assignment must not re-allocate either. An Assign
// that released its own block first would lose the very bytes it is to copy.
TEST(TDArrayTest, AssignOfNullOrItselfChangesNothing) {
    TDArray array(8);
    array.SetCount(100);
    for (int32_t i = 0; i < 100; ++i) {
        const double value = i;
        array.Put(i, &value);
    }
    const TSnapshot before = Snapshot(array);
    array.Assign(nullptr);
    EXPECT_EQ(Snapshot(array), before);
    array.Assign(&array);
    EXPECT_EQ(Snapshot(array), before);
}

// An empty source is not the same as a null one: the element size is taken over and the 200 old
// elements go, with the capacity falling from 256 to 64.
TEST(TDArrayTest, AssignOfAnEmptySourceTakesItsElementSize) {
    TDArray source(32);
    TDArray array(2);
    array.SetCount(200);
    array.Assign(&source);
    EXPECT_EQ(array.ElementSize(), 32);
    EXPECT_EQ(array.Count(), 0);
    EXPECT_EQ(array.Capacity(), 64);
}

TEST(TIntegerArrayTest, HoldsSignedIntegers) {
    TIntegerArray array;
    EXPECT_EQ(array.Count(), 0);
    for (int32_t value : {0, -1, INT32_MIN, INT32_MAX, 12345})
        array.Add(value);
    ASSERT_EQ(array.Count(), 5);
    EXPECT_EQ(array.Get(1), -1);
    EXPECT_EQ(array.Get(2), INT32_MIN);
    EXPECT_EQ(array.Get(3), INT32_MAX);
    EXPECT_EQ(array.Items().ElementSize(), 4);
    array.SetCount(2);
    EXPECT_EQ(array.Count(), 2);
    EXPECT_EQ(array.Get(1), -1);
}

// Index 1 equals the count and is the first one refused; the wrapper raises the same message as
// the array beneath it.
TEST(TIntegerArrayTest, GetOutsideTheElementsRaises) {
    TIntegerArray array;
    array.Add(7);
    for (int32_t index : {1, -1}) {
        try {
            array.Get(index);
            ADD_FAILURE() << "Get " << index << " accepted";
        } catch (const EOutofRange& error) {
            EXPECT_STREQ(error.what(), "Out of range!");
        }
    }
}

TEST(TDArrayStreamTest, SaveWritesCountSizeAndRawElements) {
    TDArray array(2);
    AddBytes(array,
             "0102"
             "0304"
             "0506");
    EXPECT_EQ(Saved(array), Hex("03000000"
                                "02000000"
                                "010203040506"));
    // An empty array still writes its full header, so its element size survives a round trip.
    EXPECT_EQ(Saved(TDArray(4)), Hex("00000000"
                                     "04000000"));
}

TEST(TDArrayStreamTest, LoadTakesTheStreamsElementSize) {
    TDArray array(8);
    AddBytes(array, "0102030405060708");
    Load(array, Hex("03000000"
                    "02000000"
                    "010203040506"));
    EXPECT_EQ(array.ElementSize(), 2);
    EXPECT_EQ(array.Count(), 3);
    EXPECT_EQ(array.Capacity(), 64);
    EXPECT_EQ(Elements(array), Hex("010203040506"));
}

// Loading has to consume exactly 8 + count * size bytes: 8 + 130 * 32 = 4168 for the records, then
// 16 for the flags. One byte more or less would make the second header unreadable or leave the
// buffer short of its end.
TEST(TDArrayStreamTest, RecordsRoundTripAndArraysFollowEachOtherInOneStream) {
    TDArray records(sizeof(TRecord));
    for (int i = 0; i < 130; ++i) {
        const TRecord value{double(i), 0.25, -1, 1e-300};
        records.Add(&value);
    }
    TIntegerArray flags;
    flags.Add(-5);
    flags.Add(9);

    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    records.SaveToStream(buffer);
    flags.Items().SaveToStream(buffer);
    // Reading and writing share one position in the buffer, which stands at the end after the two
    // saves.
    buffer.seek(0);

    TDArray first(1);
    TDArray second(1);
    first.LoadFromStream(buffer);
    second.LoadFromStream(buffer);
    EXPECT_TRUE(buffer.atEnd());
    EXPECT_EQ(first.Count(), 130);
    EXPECT_EQ(first.Capacity(), 192);
    EXPECT_EQ(Elements(first), Elements(records));
    EXPECT_EQ(second.ElementSize(), 4);
    EXPECT_EQ(Elements(second), Elements(flags.Items()));
}

TEST(TDArrayStreamTest, LoadOfAnEmptyArray) {
    TDArray array(1);
    AddBytes(array, "01");
    Load(array, Header(0, 32));
    EXPECT_EQ(array.Count(), 0);
    EXPECT_EQ(array.ElementSize(), 32);
    EXPECT_EQ(array.Capacity(), 64);
}

TEST(TDArrayStreamTest, BadStreamsRaiseAReadErrorAndLeaveTheArrayAsItWas) {
    struct TRow {
        const char* Name;
        QByteArray Bytes;
        const char* Message;
    };
    // max is 2147483583. One more would need a capacity of 2147483648, which no longer fits into
    // int32_t, so the loader refuses that count. Together max and big promise 140737484095488
    // bytes, a product that needs 64 bits.
    const int32_t max = TAbstractArray::MaxCount;
    const int32_t big = TAbstractArray::MaxElementSize;
    const std::vector<TRow> rows{
        {"nothing", QByteArray(), "inside its 8-byte header"},
        {"half a header",
         Hex("03000000"
             "020000"),
         "inside its 8-byte header"},
        {"negative count", Header(-1, 4), "invalid element count: -1"},
        {"lowest count", Header(INT32_MIN, 4), "invalid element count: -2147483648"},
        {"count past the last step", Header(max + 1, 1), "invalid element count: 2147483584"},
        {"zero element size", Header(1, 0) + "x", "invalid element size: 0"},
        {"negative element size", Header(0, -8), "invalid element size: -8"},
        {"huge element size", Header(0, INT32_MAX), "invalid element size: 2147483647"},
        {"element size past the limit", Header(0, big + 1), "invalid element size: 65537"},
        {"one byte short",
         Hex("03000000"
             "02000000"
             "0102030405"),
         "after 5 of 6 element"},
        {"no elements at all", Header(1000, 8), "after 0 of 8000 element"},
        {"largest lie", Header(max, big) + "abc", "after 3 of 140737484095488 element"},
    };
    for (const TRow& row : rows) {
        // A fresh array for each row, so that a row that does damage cannot affect the next one.
        TDArray array(8);
        AddBytes(array,
                 "0102030405060708"
                 "1112131415161718");
        const TSnapshot before = Snapshot(array);
        try {
            Load(array, row.Bytes);
            ADD_FAILURE() << row.Name << ": accepted";
        } catch (const EReadError& error) {
            // Compares a part of the message, so the wording around it may change while the
            // reported numbers may not.
            EXPECT_NE(std::string(error.what()).find(row.Message), std::string::npos)
                << row.Name << ": " << error.what();
        }
        EXPECT_EQ(Snapshot(array), before) << row.Name;
    }
}

TEST(TDArrayStreamTest, SequentialDeviceIsReadInPiecesAsBytesArrive) {
    // More than the first 64 KiB piece, so the block has to grow while reading.
    TDArray source(8);
    for (int i = 0; i < 10000; ++i) {
        const double value = i / 3.0;
        source.Add(&value);
    }
    // The payload is 80000 bytes, and 4093 is not a multiple of 8, so reads end in the middle of
    // an element and the pieces have to be joined without gaps.
    TPipeDevice pipe(Saved(source), 4093);
    TDArray array(1);
    array.LoadFromStream(pipe);
    EXPECT_EQ(array.Count(), 10000);
    EXPECT_EQ(array.Capacity(), 10048);
    EXPECT_EQ(Doubles(array), Doubles(source));
}

TEST(TDArrayStreamTest, SequentialDeviceWithALyingHeaderAllocatesOnlyWhatArrives) {
    // 2^47 promised bytes: trusting the header would fail to allocate (bad_alloc, or an
    // abort under the address sanitizer) instead of reporting the short stream.
    QByteArray bytes = Header(TAbstractArray::MaxCount, TAbstractArray::MaxElementSize);
    bytes.append(QByteArray(100000, 'x'));
    TPipeDevice pipe(bytes, 777);
    TDArray array(4);
    AddBytes(array, "01020304");
    const TSnapshot before = Snapshot(array);
    EXPECT_THROW(array.LoadFromStream(pipe), EReadError);
    // The loader reads on until the device has nothing more to give, and raises only then.
    EXPECT_EQ(pipe.Delivered, bytes.size());
    EXPECT_EQ(Snapshot(array), before);
}

TEST(TDArrayStreamTest, ADeviceThatTakesFewerBytesRaisesAWriteError) {
    TDArray array(4);
    AddBytes(array,
             "01020304"
             "05060708");
    // The limits cut the 16-byte stream before its first byte, inside the header, and one byte
    // before the end of the elements. The device with exactly 16 is accepted.
    for (qint64 limit : {0, 7, 15}) {
        TPipeDevice pipe(QByteArray(), 1, limit);
        EXPECT_THROW(array.SaveToStream(pipe), EWriteError) << limit;
    }
    TPipeDevice enough(QByteArray(), 1, 16);
    array.SaveToStream(enough);
    EXPECT_EQ(enough.Written, Hex("02000000"
                                  "04000000"
                                  "0102030405060708"));
}

TEST(TDArrayStreamTest, ArbitraryStreamsEitherLoadExactlyOrLeaveTheArrayAlone) {
    // Small headers, some of them invalid, over payloads of random length and content.
    std::mt19937 random(20240611);
    for (int round = 0; round < 3000; ++round) {
        // Gives -3 to 50. The cast comes before the subtraction, which in unsigned arithmetic
        // would wrap instead of going negative.
        const int32_t count = int32_t(random() % 54) - 3;
        const int32_t size = int32_t(random() % 24) - 3;
        // Negative values count as 0 here, so that a bad header promises nothing and the modulus
        // below stays positive.
        const int32_t promised = std::max(count, 0) * std::max(size, 0);
        // From 0 to promised + 2 bytes, which yields streams that are short, exact or too long.
        const int32_t extra = int32_t(random() % uint32_t(promised + 3));
        QByteArray bytes = Header(count, size);
        for (int32_t i = 0; i < extra; ++i)
            bytes.append(char(random()));
        // Surplus bytes do not make a stream invalid; the loader leaves them unread, and the
        // comparison below cuts them off with mid.
        const bool valid = count >= 0 && size >= 1 && extra >= promised;

        TDArray array(2);
        AddBytes(array, "abcd");
        const TSnapshot before = Snapshot(array);
        try {
            Load(array, bytes);
            EXPECT_TRUE(valid) << count << " x " << size << " over " << extra;
            EXPECT_EQ(array.Count(), count);
            EXPECT_EQ(array.ElementSize(), size);
            EXPECT_EQ(Elements(array), bytes.mid(8, promised));
        } catch (const EReadError&) {
            EXPECT_FALSE(valid) << count << " x " << size << " over " << extra;
            EXPECT_EQ(Snapshot(array), before);
        }
    }
}
