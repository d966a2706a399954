#pragma once
// Name tables of enumerations: the project's one mechanism, generated from one X-macro list
// per enumeration, so that a name is written exactly once.
//
//     #define GC_LIST_SceneName(X) X(None, 0) X(MainScene, 1)
//     GC_ENUM(SceneName, GC_LIST_SceneName);
//
// declares `enum class SceneName : int32_t { None = 0, MainScene = 1, };` and its name table
// (real lists put one X(name, value) per line). Values are integer constant expressions and
// may repeat (Type_Attribution's StatStart and None are both 0); names must not repeat.
//   GC_ENUM           at namespace scope, global or in a namespace (Network::PacketID);
//   GC_NESTED_ENUM    inside a class (SaveManager::Key, LogManager::Tag);
//   GC_ENUM_DECLARE   in a header plus GC_ENUM_DEFINE in one .cpp, for long enumerations
//                     that most files include (MessageID), so only one file compiles the table.
//
// Lookups, for every enumeration declared so, found through argument-dependent lookup of the
// table hook that the macro declares beside the enumeration:
//   EnumToString(value)         the name, or an empty view for a value with no name; for a
//                               repeated value the name listed first.
//   EnumFromString<E>(name)     the value of exactly that name (case-sensitive).
//   EnumFromStringIgnoreCase<E> the same, ASCII case-insensitive; the first listed match.
//   EnumEntries<E>()            every (value, name) in list order.
// At run time the lookups use an index built once per enumeration on first use: by value a
// direct table when the values are dense, else a binary search; by name a hash table (one
// for exact names, one for names folded to lower case). In constant expressions (GC_ENUM and
// GC_NESTED_ENUM only) they scan the list.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

/// One named value of an enumeration declared with GC_ENUM or GC_NESTED_ENUM.
template <typename E> struct EnumEntry
{
    E value;
    std::string_view name;
};

namespace enum_detail
{

// Stops ordinary lookup here, so that calls below find the hook by argument-dependent lookup
// only (in the enumeration's namespace, or as a hidden friend of its class).
void GcEnumEntries() = delete;

template <typename E>
concept HasNameTable = std::is_enum_v<E> && requires(E e)
{
    {
        GcEnumEntries(e)
        } -> std::same_as<std::span<const EnumEntry<E>>>;
};

struct RawEntry
{
    int64_t value;
    std::string_view name;
};

/// The run-time index of one enumeration, independent of its type. Entries keep list order.
class EnumIndex
{
public:
    explicit EnumIndex(std::vector<RawEntry> entries);

    /// The first listed name of `value`, empty when none.
    std::string_view NameOf(int64_t value) const noexcept;
    /// The entry named exactly `name`, null when none.
    const RawEntry* Find(std::string_view name) const noexcept;
    /// The first listed entry whose name equals `name` ignoring ASCII case, null when none.
    const RawEntry* FindIgnoreCase(std::string_view name) const noexcept;

private:
    std::vector<RawEntry> _entries;
    int64_t _minValue = 0;
    // Dense enumerations: _byDenseValue[value - _minValue] is the entry's position + 1 (0: no
    // name). Sparse ones leave it empty and search _byValue instead.
    std::vector<uint32_t> _byDenseValue;
    std::vector<uint32_t> _byValue; // positions ordered by value, list order within a value
    // Open addressing with linear probing, a power of two at least twice the entry count:
    // position + 1 of the entry whose (folded) name hashes there, 0 for a free slot.
    std::vector<uint32_t> _nameSlots;
    std::vector<uint32_t> _foldedNameSlots; // holds only the first listed of names equal up to case
};

template <typename E> constexpr std::span<const EnumEntry<E>> Entries() noexcept
{
    return GcEnumEntries(E{});
}

template <typename E> const EnumIndex& IndexOf()
{
    static const EnumIndex index = []
    {
        std::vector<RawEntry> raw;
        raw.reserve(Entries<E>().size());
        for (const EnumEntry<E>& e : Entries<E>())
            raw.push_back({static_cast<int64_t>(e.value), e.name});
        return EnumIndex(std::move(raw));
    }();
    return index;
}

constexpr char FoldCase(char c) noexcept
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool EqualIgnoreCase(std::string_view a, std::string_view b) noexcept
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (FoldCase(a[i]) != FoldCase(b[i]))
            return false;
    return true;
}

} // namespace enum_detail

/// An enumeration declared with GC_ENUM or GC_NESTED_ENUM.
template <typename E>
concept NamedEnum = enum_detail::HasNameTable<E>;

/// Every (value, name) of E in list order.
template <NamedEnum E> constexpr std::span<const EnumEntry<E>> EnumEntries() noexcept
{
    return enum_detail::Entries<E>();
}

/// The name of `value`: empty for a value with no name, the first listed name for a value that
/// has several.
template <NamedEnum E> constexpr std::string_view EnumToString(E value)
{
    if (std::is_constant_evaluated())
    {
        for (const EnumEntry<E>& e : enum_detail::Entries<E>())
            if (e.value == value)
                return e.name;
        return {};
    }
    return enum_detail::IndexOf<E>().NameOf(static_cast<int64_t>(value));
}

/// The value named exactly `name`, none when no value has that name.
template <NamedEnum E> constexpr std::optional<E> EnumFromString(std::string_view name)
{
    if (std::is_constant_evaluated())
    {
        for (const EnumEntry<E>& e : enum_detail::Entries<E>())
            if (e.name == name)
                return e.value;
        return std::nullopt;
    }
    if (const enum_detail::RawEntry* e = enum_detail::IndexOf<E>().Find(name))
        return static_cast<E>(e->value);
    return std::nullopt;
}

/// The value whose name equals `name` ignoring ASCII case (the first listed when names differ
/// only in case), none when no name matches.
template <NamedEnum E> constexpr std::optional<E> EnumFromStringIgnoreCase(std::string_view name)
{
    if (std::is_constant_evaluated())
    {
        for (const EnumEntry<E>& e : enum_detail::Entries<E>())
            if (enum_detail::EqualIgnoreCase(e.name, name))
                return e.value;
        return std::nullopt;
    }
    if (const enum_detail::RawEntry* e = enum_detail::IndexOf<E>().FindIgnoreCase(name))
        return static_cast<E>(e->value);
    return std::nullopt;
}

// Implementation of the declaring macros. The table sits in a struct of its own so that the
// entry macro can name the enumeration (Self) although the list passes it only (name, value).
#define GC_ENUM_DETAIL_ENUMERATOR(name, value) name = (value),
// The explicit length spares the compiler a constant-evaluated strlen per name.
#define GC_ENUM_DETAIL_ENTRY(name, value)                                                                    \
    ::EnumEntry<Self>{Self::name, std::string_view(#name, sizeof(#name) - 1)},
#define GC_ENUM_DETAIL_TABLE(Name, LIST)                                                                     \
    struct GcEnumTable_##Name                                                                                \
    {                                                                                                        \
        using Self = Name;                                                                                   \
        static constexpr ::EnumEntry<Name> entries[] = {LIST(GC_ENUM_DETAIL_ENTRY)};                         \
    };

/// Declares `enum class Name : int32_t` with the values of LIST, and its name table, at
/// namespace scope (global or any namespace).
#define GC_ENUM(Name, LIST)                                                                                  \
    enum class Name : int32_t                                                                                \
    {                                                                                                        \
        LIST(GC_ENUM_DETAIL_ENUMERATOR)                                                                      \
    };                                                                                                       \
    GC_ENUM_DETAIL_TABLE(Name, LIST)                                                                         \
    constexpr std::span<const ::EnumEntry<Name>> GcEnumEntries(Name) noexcept                                \
    {                                                                                                        \
        return GcEnumTable_##Name::entries;                                                                  \
    }                                                                                                        \
    static_assert(true, "")

/// Declares `enum class Name : int32_t` with the values of LIST, and its name table, inside a
/// class; the enumeration and its table take the access of the place where the macro stands.
#define GC_NESTED_ENUM(Name, LIST)                                                                           \
    enum class Name : int32_t                                                                                \
    {                                                                                                        \
        LIST(GC_ENUM_DETAIL_ENUMERATOR)                                                                      \
    };                                                                                                       \
    GC_ENUM_DETAIL_TABLE(Name, LIST)                                                                         \
    friend constexpr std::span<const ::EnumEntry<Name>> GcEnumEntries(Name) noexcept                         \
    {                                                                                                        \
        return GcEnumTable_##Name::entries;                                                                  \
    }                                                                                                        \
    static_assert(true, "")

/// GC_ENUM_DECLARE in a header declares the enumeration and its table hook; GC_ENUM_DEFINE, with
/// the same list in one .cpp and inside the same namespace, defines the table.
#define GC_ENUM_DECLARE(Name, LIST)                                                                          \
    enum class Name : int32_t                                                                                \
    {                                                                                                        \
        LIST(GC_ENUM_DETAIL_ENUMERATOR)                                                                      \
    };                                                                                                       \
    std::span<const ::EnumEntry<Name>> GcEnumEntries(Name) noexcept;                                         \
    static_assert(true, "")

#define GC_ENUM_DEFINE(Name, LIST)                                                                           \
    GC_ENUM_DETAIL_TABLE(Name, LIST)                                                                         \
    std::span<const ::EnumEntry<Name>> GcEnumEntries(Name) noexcept                                          \
    {                                                                                                        \
        return GcEnumTable_##Name::entries;                                                                  \
    }                                                                                                        \
    static_assert(true, "")
