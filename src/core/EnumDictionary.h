#pragma once
// A map keyed by an enumeration value, stored under the value's 32-bit integer.

#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>
#include <utility>

#include "core/BitConvert.h"

namespace Tessik
{

/// A key-value map whose keys are values of a 32-bit signed enumeration. Every operation turns
/// the key into its integer (BitConvert) and works on an inner hash map of integers, so lookups
/// hash plain integers; keys the enumeration does not name are kept like any other.
///
/// The inner map keeps its entries in one dense array and finds them through an open-addressing
/// index (linear probing over a power-of-two table, at most half full), so a lookup is a
/// multiply, a shift and usually one comparison, and iteration walks contiguous memory. Nothing
/// is allocated before the first insertion. Pointers from Find last until the next insertion
/// or removal.
///
/// Failures are exceptions, and none of them changes the map:
///   - Add of a present key: std::invalid_argument;
///   - reading an absent key with operator[]: std::out_of_range;
///   - stepping or reading an iterator (range-for, Enumerator, Keys, Values) after the map
///     gained, lost or cleared entries: std::logic_error. Replacing the value of a present
///     key does not count as a change.
/// Writing goes through Set (adds or replaces), so a misspelt read can never insert.
template <typename TKey, typename TValue>
class EnumDictionary
{
    static_assert(std::is_enum_v<TKey> && sizeof(TKey) == sizeof(int32_t) &&
                      std::is_signed_v<std::underlying_type_t<TKey>>,
                  "EnumDictionary keys are 32-bit signed enumerations");

    struct Entry
    {
        int32_t key;
        TValue value;
    };

public:
    static constexpr int32_t ToInternalKey(TKey key) noexcept { return BitConvert::Enum32ToInt(key); }
    static constexpr TKey ToExternalKey(int32_t key) noexcept { return BitConvert::IntToEnum32<TKey>(key); }

    /// Walks the entries as (key, value reference) pairs; `Const` iterators hand out const values.
    template <bool Const>
    class BasicIterator
    {
        using Dict = std::conditional_t<Const, const EnumDictionary, EnumDictionary>;
        using Value = std::conditional_t<Const, const TValue, TValue>;

    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::pair<TKey, Value&>;
        using reference = value_type;
        using difference_type = std::ptrdiff_t;

        BasicIterator() = default;
        BasicIterator(Dict* dict, size_t index) : _dict(dict), _index(index), _version(dict->_version) {}

        value_type operator*() const
        {
            _dict->CheckVersion(_version);
            auto& entry = _dict->_entries[_index];
            return value_type(ToExternalKey(entry.key), entry.value);
        }
        BasicIterator& operator++()
        {
            _dict->CheckVersion(_version);
            ++_index;
            return *this;
        }
        BasicIterator operator++(int)
        {
            BasicIterator old = *this;
            ++*this;
            return old;
        }
        bool operator==(const BasicIterator& other) const { return _index == other._index; }

    private:
        Dict* _dict = nullptr;
        size_t _index = 0;
        uint64_t _version = 0;
    };
    using iterator = BasicIterator<false>;
    using const_iterator = BasicIterator<true>;

    /// An explicit iterator placed before the first entry: MoveNext steps (false after the
    /// last entry), Current reads the entry it stands on.
    class Enumerator
    {
    public:
        explicit Enumerator(EnumDictionary* dict) : _dict(dict), _version(dict->_version) {}

        bool MoveNext()
        {
            _dict->CheckVersion(_version);
            if (_next < _dict->_entries.size())
            {
                _current = _next++;
                return true;
            }
            _current = _next = _dict->_entries.size() + 1;
            return false;
        }
        std::pair<TKey, TValue&> Current() const
        {
            _dict->CheckVersion(_version);
            if (_current >= _dict->_entries.size())
                throw std::logic_error("Enumeration has either not started or has already finished.");
            Entry& entry = _dict->_entries[_current];
            return {ToExternalKey(entry.key), entry.value};
        }

    private:
        EnumDictionary* _dict;
        uint64_t _version;
        size_t _next = 0;
        size_t _current = static_cast<size_t>(-1);
    };

    /// A live, read-only view of the keys.
    class KeyCollection
    {
    public:
        class Iterator
        {
        public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = TKey;
            using reference = TKey;
            using difference_type = std::ptrdiff_t;
            Iterator() = default;
            explicit Iterator(const_iterator it) : _it(it) {}
            TKey operator*() const { return (*_it).first; }
            Iterator& operator++()
            {
                ++_it;
                return *this;
            }
            bool operator==(const Iterator& other) const { return _it == other._it; }

        private:
            const_iterator _it;
        };

        explicit KeyCollection(const EnumDictionary* dict) : _dict(dict) {}
        int32_t Count() const { return _dict->Count(); }
        bool Contains(TKey key) const { return _dict->ContainsKey(key); }
        Iterator begin() const { return Iterator(_dict->begin()); }
        Iterator end() const { return Iterator(_dict->end()); }

    private:
        const EnumDictionary* _dict;
    };

    /// A live, read-only view of the values.
    class ValueCollection
    {
    public:
        class Iterator
        {
        public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = TValue;
            using reference = const TValue&;
            using difference_type = std::ptrdiff_t;
            Iterator() = default;
            explicit Iterator(const_iterator it) : _it(it) {}
            const TValue& operator*() const { return (*_it).second; }
            Iterator& operator++()
            {
                ++_it;
                return *this;
            }
            bool operator==(const Iterator& other) const { return _it == other._it; }

        private:
            const_iterator _it;
        };

        explicit ValueCollection(const EnumDictionary* dict) : _dict(dict) {}
        int32_t Count() const { return _dict->Count(); }
        bool Contains(const TValue& value) const
            requires std::equality_comparable<TValue>
        {
            return _dict->ContainsValue(value);
        }
        Iterator begin() const { return Iterator(_dict->begin()); }
        Iterator end() const { return Iterator(_dict->end()); }

    private:
        const EnumDictionary* _dict;
    };

    EnumDictionary() = default;

    int32_t Count() const { return static_cast<int32_t>(_entries.size()); }

    void Add(TKey key, TValue value)
    {
        const int32_t k = ToInternalKey(key);
        if (IndexOf(k) >= 0)
            throw std::invalid_argument("An item with the same key has already been added. Key: " + std::to_string(k));
        Insert(k, std::move(value));
    }

    /// Adds the entry, or replaces the value of a present key.
    void Set(TKey key, TValue value)
    {
        const int32_t k = ToInternalKey(key);
        const ptrdiff_t i = IndexOf(k);
        if (i >= 0)
            _entries[static_cast<size_t>(i)].value = std::move(value);
        else
            Insert(k, std::move(value));
    }

    /// The value stored under `key`; throws std::out_of_range when the key is absent.
    const TValue& operator[](TKey key) const
    {
        if (const TValue* v = Find(key))
            return *v;
        throw std::out_of_range("The given key '" + std::to_string(ToInternalKey(key)) +
                                "' was not present in the dictionary.");
    }

    /// The stored value for in-place use, or null when the key is absent.
    TValue* Find(TKey key)
    {
        const ptrdiff_t i = IndexOf(ToInternalKey(key));
        return i < 0 ? nullptr : &_entries[static_cast<size_t>(i)].value;
    }
    const TValue* Find(TKey key) const
    {
        const ptrdiff_t i = IndexOf(ToInternalKey(key));
        return i < 0 ? nullptr : &_entries[static_cast<size_t>(i)].value;
    }

    /// A copy of the stored value, or none when the key is absent.
    std::optional<TValue> TryGetValue(TKey key) const
    {
        if (const TValue* v = Find(key))
            return *v;
        return std::nullopt;
    }

    bool ContainsKey(TKey key) const { return IndexOf(ToInternalKey(key)) >= 0; }

    /// A linear scan under the value type's own equality.
    bool ContainsValue(const TValue& value) const
        requires std::equality_comparable<TValue>
    {
        for (const Entry& entry : _entries)
            if (entry.value == value)
                return true;
        return false;
    }

    /// Removes the entry; false (and no change) when the key is absent.
    bool Remove(TKey key)
    {
        const int32_t k = ToInternalKey(key);
        if (_slots.empty())
            return false;
        size_t slot = HomeSlot(k);
        while (true)
        {
            const uint32_t ref = _slots[slot];
            if (ref == 0)
                return false;
            if (_entries[ref - 1].key == k)
                break;
            slot = (slot + 1) & Mask();
        }
        const size_t index = _slots[slot] - 1;
        EraseSlot(slot);
        // Keep the entries dense: the last entry takes the freed place.
        const size_t last = _entries.size() - 1;
        if (index != last)
        {
            _slots[SlotOf(_entries[last].key)] = static_cast<uint32_t>(index + 1);
            _entries[index] = std::move(_entries[last]);
        }
        _entries.pop_back();
        ++_version;
        return true;
    }

    void Clear()
    {
        _entries.clear();
        std::fill(_slots.begin(), _slots.end(), 0u);
        ++_version;
    }

    Enumerator GetEnumerator() { return Enumerator(this); }
    KeyCollection Keys() const { return KeyCollection(this); }
    ValueCollection Values() const { return ValueCollection(this); }

    iterator begin() { return iterator(this, 0); }
    iterator end() { return iterator(this, _entries.size()); }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, _entries.size()); }

private:
    void CheckVersion(uint64_t version) const
    {
        if (version != _version)
            throw std::logic_error("Collection was modified; enumeration operation may not execute.");
    }

    size_t Mask() const { return _slots.size() - 1; }
    // Fibonacci hashing: the top bits of the product, so that neighbouring keys spread out.
    size_t HomeSlot(int32_t key) const { return (static_cast<uint32_t>(key) * 0x9E3779B9u) >> _shift; }

    /// The entry index of `key`, or -1.
    ptrdiff_t IndexOf(int32_t key) const
    {
        if (_slots.empty())
            return -1;
        for (size_t slot = HomeSlot(key);; slot = (slot + 1) & Mask())
        {
            const uint32_t ref = _slots[slot];
            if (ref == 0)
                return -1;
            if (_entries[ref - 1].key == key)
                return static_cast<ptrdiff_t>(ref - 1);
        }
    }

    /// The slot that refers to the present `key`.
    size_t SlotOf(int32_t key) const
    {
        size_t slot = HomeSlot(key);
        while (_entries[_slots[slot] - 1].key != key)
            slot = (slot + 1) & Mask();
        return slot;
    }

    void Insert(int32_t key, TValue value)
    {
        if ((_entries.size() + 1) * 2 > _slots.size())
            Grow();
        _entries.push_back(Entry{key, std::move(value)});
        size_t slot = HomeSlot(key);
        while (_slots[slot] != 0)
            slot = (slot + 1) & Mask();
        _slots[slot] = static_cast<uint32_t>(_entries.size());
        ++_version;
    }

    void Grow()
    {
        const size_t size = _slots.empty() ? 8 : _slots.size() * 2;
        int bits = 0;
        while ((size_t{1} << bits) < size)
            ++bits;
        _shift = 32 - bits;
        _slots.assign(size, 0u);
        for (size_t i = 0; i < _entries.size(); ++i)
        {
            size_t slot = HomeSlot(_entries[i].key);
            while (_slots[slot] != 0)
                slot = (slot + 1) & Mask();
            _slots[slot] = static_cast<uint32_t>(i + 1);
        }
    }

    /// Empties `hole` and shifts later members of its probe run back, so that no lookup stops
    /// early at the hole (no tombstones).
    void EraseSlot(size_t hole)
    {
        for (size_t next = (hole + 1) & Mask(); _slots[next] != 0; next = (next + 1) & Mask())
        {
            const size_t home = HomeSlot(_entries[_slots[next] - 1].key);
            // The entry at `next` may move into the hole unless its home lies cyclically in
            // (hole, next].
            const bool homeBetween = hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
            if (!homeBetween)
            {
                _slots[hole] = _slots[next];
                hole = next;
            }
        }
        _slots[hole] = 0;
    }

    std::vector<Entry> _entries;  // dense, in no particular order
    std::vector<uint32_t> _slots; // entry index + 1, 0 for an empty slot
    int _shift = 32;
    uint64_t _version = 0;
};

} // namespace Tessik
