#pragma once

// Growable arrays of fixed-size elements that go in and out as raw bytes.
//
// Storage is one contiguous block that grows and shrinks in steps of 64 elements:
// Capacity is always (Count div 64 + 1) × 64, so it is never 0 and always above Count.
//
// Stream format, all integers little-endian: Count (signed 32-bit), ElementSize (signed
// 32-bit), then Count × ElementSize bytes of elements in index order.

#include "plot/uerrors.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>

class QIODevice;

// A stream that ended early, or whose header promises what no array can hold.
class EReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A stream that took fewer bytes than the array wrote to it.
class EWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TAbstractArray {
public:
    // Elements are records, not blobs: this bound keeps an empty array's 64-slot block
    // (and so what a stream header alone can make us allocate) at 4 MiB.
    static constexpr int32_t MaxElementSize = 65536;
    // The largest count whose Capacity still fits in a signed 32-bit integer.
    static constexpr int32_t MaxCount = INT32_MAX - 64;

    virtual ~TAbstractArray() = default;
    TAbstractArray(const TAbstractArray&) = delete;
    TAbstractArray& operator=(const TAbstractArray&) = delete;

    int32_t Count() const { return FCount; }
    int32_t ElementSize() const { return FElementSize; }

    // No range check; valid until the next change of Count or Capacity.
    virtual void* ItemPtr(int32_t Index) = 0;
    virtual const void* ItemPtr(int32_t Index) const = 0;
    virtual void SetCount(int32_t NewCount) = 0;
    // Null changes nothing.
    virtual void Assign(const TAbstractArray* Source) = 0;
    virtual void Put(int32_t Index, const void* Buffer) = 0;
    virtual void Get(int32_t Index, void* Buffer) const = 0;
    virtual void Add(const void* Buffer) = 0;
    virtual void Clear() = 0;
    virtual void Delete(int32_t Index) = 0;
    virtual void SaveToStream(QIODevice& Stream) const = 0;
    virtual void LoadFromStream(QIODevice& Stream) = 0;

protected:
    TAbstractArray() = default;

    int32_t FElementSize = 0;
    int32_t FCount = 0;
};

class TDArray : public TAbstractArray {
public:
    // ElementSize must lie in 1 .. MaxElementSize, else EOutofRange "Out of range!".
    explicit TDArray(int32_t ElementSize);
    ~TDArray() override;

    int32_t Capacity() const { return FCapacity; }
    // The storage block, Capacity × ElementSize bytes.
    void* Data() { return FData; }
    const void* Data() const { return FData; }

    void* ItemPtr(int32_t Index) override;
    const void* ItemPtr(int32_t Index) const override;
    // NewCount must lie in 0 .. MaxCount, else EOutofRange and nothing changes.
    void SetCount(int32_t NewCount) override;
    void Assign(const TAbstractArray* Source) override;
    // Index must lie in 0 .. Count − 1, else EOutofRange and nothing is copied.
    void Put(int32_t Index, const void* Buffer) override;
    void Get(int32_t Index, void* Buffer) const override;
    void Add(const void* Buffer) override;
    void Clear() override;
    // Index must lie in 0 .. Count − 1, else EOutofRange and nothing changes.
    void Delete(int32_t Index) override;
    // Throws EWriteError when the device takes fewer bytes than written.
    void SaveToStream(QIODevice& Stream) const override;
    // Replaces element size, count and elements with the stream's, or throws EReadError
    // and leaves the array exactly as it was. Never allocates more than the bytes the
    // stream actually delivers, plus one 64-slot step.
    void LoadFromStream(QIODevice& Stream) override;

protected:
    // Re-allocates the block only when the capacity for NeededCount differs. Protected
    // because on its own it could shrink the block below Count.
    void AdjustCapacity(int32_t NeededCount);

private:
    void ReplaceStorage(void* Block, int32_t ElementSize, int32_t Count);
    void CheckIndex(int32_t Index) const;

    int32_t FCapacity = 0;
    void* FData = nullptr;
};

// 32-bit integers kept in a TDArray of 4-byte elements.
class TIntegerArray {
public:
    TIntegerArray();

    int32_t Count() const { return FItems.Count(); }
    void SetCount(int32_t NewCount) { FItems.SetCount(NewCount); }
    // EOutofRange "Out of range!" outside 0 .. Count − 1.
    int32_t Get(int32_t Index) const;
    void Add(int32_t Value);
    const TDArray& Items() const { return FItems; }

private:
    TDArray FItems;
};
