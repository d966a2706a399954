#include "core/EnumName.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <numeric>

namespace enum_detail
{

namespace
{

// A direct table by value pays when it is at most about twice as long as the list.
constexpr uint64_t kDenseSlack = 64;

// FNV-1a, optionally over the lower-case form of the name.
template <bool Fold> uint64_t HashName(std::string_view name) noexcept
{
    uint64_t h = 0xcbf29ce484222325u;
    for (char c : name)
        h = (h ^ static_cast<unsigned char>(Fold ? FoldCase(c) : c)) * 0x100000001b3u;
    return h;
}

template <bool Fold> bool NamesEqual(std::string_view a, std::string_view b) noexcept
{
    if constexpr (Fold)
        return EqualIgnoreCase(a, b);
    else
        return a == b;
}

// The index of the slot that holds a name equal to `name`, or of the free slot that ends its
// probe sequence.
template <bool Fold>
size_t Probe(const std::vector<uint32_t>& slots, const std::vector<RawEntry>& entries,
             std::string_view name) noexcept
{
    const size_t mask = slots.size() - 1;
    for (size_t i = HashName<Fold>(name) & mask;; i = (i + 1) & mask)
    {
        const uint32_t slot = slots[i];
        if (slot == 0 || NamesEqual<Fold>(entries[slot - 1].name, name))
            return i;
    }
}

template <bool Fold>
const RawEntry* FindIn(const std::vector<uint32_t>& slots, const std::vector<RawEntry>& entries,
                       std::string_view name) noexcept
{
    if (slots.empty())
        return nullptr;
    const uint32_t slot = slots[Probe<Fold>(slots, entries, name)];
    return slot == 0 ? nullptr : &entries[slot - 1];
}

} // namespace

EnumIndex::EnumIndex(std::vector<RawEntry> entries) : _entries(std::move(entries))
{
    const auto count = static_cast<uint32_t>(_entries.size());
    if (count == 0)
        return;

    // Names, in list order: the first listed of names equal up to case keeps the folded slot.
    const size_t slotCount = std::bit_ceil(size_t{count} * 2);
    _nameSlots.assign(slotCount, 0);
    _foldedNameSlots.assign(slotCount, 0);
    for (uint32_t pos = 0; pos < count; ++pos)
    {
        uint32_t& slot = _nameSlots[Probe<false>(_nameSlots, _entries, _entries[pos].name)];
        assert(slot == 0 && "an enumeration lists a name twice");
        slot = pos + 1;
        uint32_t& folded = _foldedNameSlots[Probe<true>(_foldedNameSlots, _entries, _entries[pos].name)];
        if (folded == 0)
            folded = pos + 1;
    }

    _byValue.resize(count);
    std::iota(_byValue.begin(), _byValue.end(), 0u);
    std::stable_sort(_byValue.begin(), _byValue.end(),
                     [this](uint32_t a, uint32_t b) { return _entries[a].value < _entries[b].value; });
    _minValue = _entries[_byValue.front()].value;
    const uint64_t span = static_cast<uint64_t>(_entries[_byValue.back()].value - _minValue) + 1;
    if (span > 2 * uint64_t{count} + kDenseSlack)
        return;
    _byDenseValue.assign(span, 0);
    // Walking positions in value order, list order within a value, the first name of a value
    // is the one that stays.
    for (uint32_t pos : _byValue)
    {
        uint32_t& slot = _byDenseValue[static_cast<size_t>(_entries[pos].value - _minValue)];
        if (slot == 0)
            slot = pos + 1;
    }
}

std::string_view EnumIndex::NameOf(int64_t value) const noexcept
{
    if (!_byDenseValue.empty())
    {
        if (value < _minValue)
            return {};
        const auto offset = static_cast<uint64_t>(value - _minValue);
        if (offset >= _byDenseValue.size() || _byDenseValue[offset] == 0)
            return {};
        return _entries[_byDenseValue[offset] - 1].name;
    }
    auto it = std::lower_bound(_byValue.begin(), _byValue.end(), value,
                               [this](uint32_t pos, int64_t v) { return _entries[pos].value < v; });
    if (it == _byValue.end() || _entries[*it].value != value)
        return {};
    return _entries[*it].name;
}

const RawEntry* EnumIndex::Find(std::string_view name) const noexcept
{
    return FindIn<false>(_nameSlots, _entries, name);
}

const RawEntry* EnumIndex::FindIgnoreCase(std::string_view name) const noexcept
{
    return FindIn<true>(_foldedNameSlots, _entries, name);
}

} // namespace enum_detail
