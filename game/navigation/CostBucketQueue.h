#pragma once
// The open set of the path search (Pathfinding): open cells by total cost, and among equal
// totals by storage place, lowest first.
//
// Every total is even and lies within 15 even values above the lowest open one, which never
// falls, so the set is a ring of 16 buckets, one per total. A bucket holds (storage place, cell)
// keys. The bucket being taken from is kept sorted: a key sorting before all of its unspent ones
// (the place just freed) goes into the spent slot in front, one sorting after them is appended,
// anything else is inserted. The other buckets only collect keys and are put in order when their
// turn comes, which also drops the keys of cells no longer open (left behind when a cell was
// filed again under a lower total) and keeps one key per place.
//
// The queue of one search lives on the stack so that its bucket heads stay in registers; what
// lasts between searches (the key stores, grown as needed, and the sorting scratch) is a Storage.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

class CostBucketQueue {
public:
    static constexpr int BucketCount = 16;

    struct Storage {
        // For storage places 0 to places - 1.
        explicit Storage(std::size_t places) : cellAtPlace(places), placeBits(places / 64 + 1) {
            for (std::vector<std::uint64_t>& store : keys) store.resize(64);
        }
        std::vector<std::uint64_t> keys[BucketCount];
        std::vector<int> cellAtPlace;
        std::vector<std::uint64_t> placeBits;  // all zero between turns
    };

    // An empty queue whose lowest total starts at `lowest` (even).
    CostBucketQueue(Storage& storage, int lowest) : _storage(storage), _lowest(lowest) {
        for (int i = 0; i < BucketCount; ++i) _buckets[i] = {storage.keys[i].data(), 0, 0, storage.keys[i].size()};
    }

    // Files an open cell under its total: even, no lower than the lowest total and less than 32
    // above it. A cell filed again under a lower total leaves its old key behind. Inlined: it
    // runs for every cell a search opens or improves.
    [[gnu::always_inline]] void Push(int total, int place, int cell) {
        const std::uint64_t key = Key(place, cell);
        const int slot = Slot(total);
        Bucket& bucket = _buckets[slot];
        if (total != _lowest || bucket.head == bucket.size || key > bucket.keys[bucket.size - 1]) {
            // A later bucket is put in order when its turn comes; a new place sorts last anyway.
            if (bucket.size == bucket.capacity) Grow(slot);
            bucket.keys[bucket.size++] = key;
        } else if (bucket.head > 0 && key < bucket.keys[bucket.head]) {
            // The place just freed by the taken cell: back into the spent slot in front.
            bucket.keys[--bucket.head] = key;
        } else {
            if (bucket.size == bucket.capacity) Grow(slot);
            std::uint64_t* const at = std::upper_bound(bucket.keys + bucket.head, bucket.keys + bucket.size, key);
            std::copy_backward(at, bucket.keys + bucket.size, bucket.keys + bucket.size + 1);
            *at = key;
            ++bucket.size;
        }
    }

    // Takes the open cell of the lowest total that sits first in place order; the set must hold
    // an open cell. `isOpen(cell)` tells whether a cell is still open. Every unspent key of the
    // bucket being taken from names an open cell: keys left behind were dropped when its turn
    // came, and no total can fall below the lowest.
    template <class IsOpen>
    int PopLowest(const IsOpen& isOpen) {
        for (;;) {
            Bucket& bucket = _buckets[Slot(_lowest)];
            if (bucket.head < bucket.size) return CellOf(bucket.keys[bucket.head++]);
            bucket.head = 0;
            bucket.size = 0;
            _lowest += 2;
            PutInOrder(_buckets[Slot(_lowest)], isOpen);
        }
    }

    // The total of the bucket being taken from.
    int Lowest() const { return _lowest; }

private:
    // A bucket's keys as the search sees them; `head` is where the unspent keys begin.
    struct Bucket {
        std::uint64_t* keys;
        std::size_t head;
        std::size_t size;
        std::size_t capacity;
    };

    static int Slot(int total) { return (total >> 1) & (BucketCount - 1); }
    static std::uint64_t Key(int place, int cell) {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(place)) << 32 | static_cast<std::uint32_t>(cell);
    }
    static int CellOf(std::uint64_t key) { return static_cast<int>(static_cast<std::uint32_t>(key)); }
    static std::uint32_t PlaceOf(std::uint64_t key) { return static_cast<std::uint32_t>(key >> 32); }

    [[gnu::always_inline]] void Grow(int slot) {
        std::vector<std::uint64_t>& store = _storage.keys[slot];
        store.resize(2 * store.size());
        _buckets[slot].keys = store.data();
        _buckets[slot].capacity = store.size();
    }

    // A bucket's turn: keeps the keys of cells still open and puts them in place order, by
    // setting their places' bits in a row of words and reading the row back.
    template <class IsOpen>
    void PutInOrder(Bucket& bucket, const IsOpen& isOpen) {
        std::uint64_t* const placeBits = _storage.placeBits.data();
        int* const cellAtPlace = _storage.cellAtPlace.data();
        std::size_t lowWord = _storage.placeBits.size();
        std::size_t highWord = 0;
        for (std::size_t i = 0; i < bucket.size; ++i) {
            const std::uint64_t key = bucket.keys[i];
            const int cell = CellOf(key);
            const std::uint32_t place = PlaceOf(key);
            const bool open = isOpen(cell);
            placeBits[place >> 6] |= static_cast<std::uint64_t>(open) << (place & 63);
            const int known = cellAtPlace[place];
            cellAtPlace[place] = open ? cell : known;
            lowWord = std::min<std::size_t>(lowWord, place >> 6);
            highWord = std::max<std::size_t>(highWord, place >> 6);
        }
        std::size_t kept = 0;
        for (std::size_t word = lowWord; word <= highWord; ++word) {
            std::uint64_t left = placeBits[word];
            placeBits[word] = 0;
            while (left != 0) {
                const int place = static_cast<int>(word * 64) + std::countr_zero(left);
                left &= left - 1;
                bucket.keys[kept++] = Key(place, cellAtPlace[place]);
            }
        }
        bucket.head = 0;
        bucket.size = kept;
    }

    Storage& _storage;
    Bucket _buckets[BucketCount];
    int _lowest;
};
