#pragma once
// A map keyed by an enumeration value, stored under the value's 32-bit integer.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "core/BitConvert.h"

namespace Tessik
{

/// A key-value map whose keys are values of a 32-bit signed enumeration. Every operation turns
/// the key into its integer (BitConvert) and forwards to an inner hash map of integers, so
/// lookups hash plain integers; keys the enumeration does not name are kept like any other.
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

public:
    using RawMap = std::unordered_map<int32_t, TValue>;

    static constexpr int32_t ToInternalKey(TKey key) noexcept { return BitConvert::Enum32ToInt(key); }
    static constexpr TKey ToExternalKey(int32_t key) noexcept { return BitConvert::IntToEnum32<TKey>(key); }

    /// Walks the entries as (key, value reference) pairs; `Const` iterators hand out const values.
    template <bool Const>
    class BasicIterator
    {
        using Dict = std::conditional_t<Const, const EnumDictionary, EnumDictionary>;
        using RawIt = std::conditional_t<Const, typename RawMap::const_iterator, typename RawMap::iterator>;
        using Value = std::conditional_t<Const, const TValue, TValue>;

    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::pair<TKey, Value&>;
        using reference = value_type;
        using difference_type = std::ptrdiff_t;

        BasicIterator() = default;
        BasicIterator(Dict* dict, RawIt it) : _dict(dict), _it(it), _version(dict->_version) {}

        value_type operator*() const
        {
            _dict->CheckVersion(_version);
            return value_type(ToExternalKey(_it->first), _it->second);
        }
        BasicIterator& operator++()
        {
            // Checked before touching the inner iterator, which a rehash may have invalidated.
            _dict->CheckVersion(_version);
            ++_it;
            return *this;
        }
        BasicIterator operator++(int)
        {
            BasicIterator old = *this;
            ++*this;
            return old;
        }
        bool operator==(const BasicIterator& other) const { return _it == other._it; }

    private:
        friend class EnumDictionary;
        Dict* _dict = nullptr;
        RawIt _it{};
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
            if (!_started)
            {
                _started = true;
                _it = _dict->_raw.begin();
            }
            else if (_it != _dict->_raw.end())
            {
                ++_it;
            }
            return _it != _dict->_raw.end();
        }
        std::pair<TKey, TValue&> Current() const
        {
            _dict->CheckVersion(_version);
            if (!_started || _it == _dict->_raw.end())
                throw std::logic_error("Enumeration has either not started or has already finished.");
            return {ToExternalKey(_it->first), _it->second};
        }

    private:
        EnumDictionary* _dict;
        typename RawMap::iterator _it{};
        uint64_t _version;
        bool _started = false;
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

    int32_t Count() const { return static_cast<int32_t>(_raw.size()); }

    void Add(TKey key, TValue value)
    {
        const int32_t k = ToInternalKey(key);
        if (_raw.find(k) != _raw.end())
            throw std::invalid_argument("An item with the same key has already been added. Key: " + std::to_string(k));
        _raw.emplace(k, std::move(value));
        ++_version;
    }

    /// Adds the entry, or replaces the value of a present key.
    void Set(TKey key, TValue value)
    {
        auto [it, inserted] = _raw.insert_or_assign(ToInternalKey(key), std::move(value));
        (void)it;
        if (inserted)
            ++_version;
    }

    /// The value stored under `key`; throws std::out_of_range when the key is absent.
    const TValue& operator[](TKey key) const
    {
        auto it = _raw.find(ToInternalKey(key));
        if (it == _raw.end())
            throw std::out_of_range("The given key '" + std::to_string(ToInternalKey(key)) +
                                    "' was not present in the dictionary.");
        return it->second;
    }

    /// The stored value for in-place use, or null when the key is absent.
    TValue* Find(TKey key)
    {
        auto it = _raw.find(ToInternalKey(key));
        return it == _raw.end() ? nullptr : &it->second;
    }
    const TValue* Find(TKey key) const
    {
        auto it = _raw.find(ToInternalKey(key));
        return it == _raw.end() ? nullptr : &it->second;
    }

    /// A copy of the stored value, or none when the key is absent.
    std::optional<TValue> TryGetValue(TKey key) const
    {
        if (const TValue* v = Find(key))
            return *v;
        return std::nullopt;
    }

    bool ContainsKey(TKey key) const { return _raw.find(ToInternalKey(key)) != _raw.end(); }

    /// A linear scan under the value type's own equality.
    bool ContainsValue(const TValue& value) const
        requires std::equality_comparable<TValue>
    {
        for (const auto& entry : _raw)
            if (entry.second == value)
                return true;
        return false;
    }

    /// Removes the entry; false (and no change) when the key is absent.
    bool Remove(TKey key)
    {
        if (_raw.erase(ToInternalKey(key)) == 0)
            return false;
        ++_version;
        return true;
    }

    void Clear()
    {
        _raw.clear();
        ++_version;
    }

    Enumerator GetEnumerator() { return Enumerator(this); }
    KeyCollection Keys() const { return KeyCollection(this); }
    ValueCollection Values() const { return ValueCollection(this); }

    iterator begin() { return iterator(this, _raw.begin()); }
    iterator end() { return iterator(this, _raw.end()); }
    const_iterator begin() const { return const_iterator(this, _raw.begin()); }
    const_iterator end() const { return const_iterator(this, _raw.end()); }

    /// The inner map of integer keys.
    const RawMap& Raw() const { return _raw; }

private:
    void CheckVersion(uint64_t version) const
    {
        if (version != _version)
            throw std::logic_error("Collection was modified; enumeration operation may not execute.");
    }

    RawMap _raw;
    uint64_t _version = 0;
};

} // namespace Tessik
