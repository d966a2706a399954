#pragma once
// Server records: plain structs whose members are declared once, in wire order, through one
// X-macro list per record. The list gives each member's type, wire name and initial value:
//
//     #define GC_MEMBERS_ItemInfo(X) \
//         X(int32_t, item_id, 0)     \
//         X(int32_t, quantity, 0)
//     struct ItemInfo
//     {
//         GC_RECORD(ItemInfo, GC_MEMBERS_ItemInfo);
//     };
//
// declares `int32_t item_id = 0; int32_t quantity = 0;` and `Members()`, a tuple of
// (wire name, member pointer) in list order. The JSON reader and writer (RecordJson.h, for
// .cpp files only) walk that tuple, so no record calls a JSON library itself and another
// reader can replace the first one without touching a record.
//
// Member types the readers understand:
//   int32_t, int64_t, bool, std::string        plain values
//   std::optional<int32_t>, std::optional<bool> values the server may leave out or send as null
//   std::vector<T>                             a JSON array of any of these types
//   std::shared_ptr<R>                         a nested record that may hold nothing (null)
//   R                                          a nested record by value (list elements)
//   an enumeration of core/EnumName.h          its value name ("Map_Forest"); a name it lacks fails
//
// A record that repeats another record's members (the reward members that many replies carry)
// extends it: GC_RECORD_EXTENDS(Name, Base, LIST) puts Base's members first, so the same
// struct can be handed to code that takes the base.
//
// Counts: members that the protocol gives as counts, totals or times left, which are never
// negative, are named once with GC_RECORD_COUNTS("gold", "cash") inside the record. A reply
// with a negative value in one of them is unreadable: its read fails as a wrong type does.
// An extending record also checks its base's counts.
//
// Presence: a reader also notes which declared members the reply held, so code can tell an
// absent member from one that arrived empty ("apply the list when the reply holds it").
// `record.Has(&Record::member)` is true when the last read found the member with a value;
// a member the reply lacked, or sent as null, is absent. A record built in code holds no
// members until it is read; writing ignores presence (requests write every member).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace Network
{

/// One declared member of a record: its wire name and where it lives.
template <typename Owner, typename T> struct Member
{
    using Type = T;
    std::string_view name;
    T Owner::*pointer;
};
template <typename Owner, typename T> Member(std::string_view, T Owner::*) -> Member<Owner, T>;

/// The members a read found, by their position in the record's member table. Extending
/// records share their base's set: the base's members keep their positions.
class MemberPresence
{
public:
    static constexpr size_t Capacity = 128;

    bool Test(size_t index) const { return index < Capacity && ((_bits[index / 64] >> (index % 64)) & 1U) != 0; }
    void Set(size_t index, bool present)
    {
        if (index >= Capacity)
            return;
        const uint64_t bit = uint64_t{1} << (index % 64);
        _bits[index / 64] = present ? (_bits[index / 64] | bit) : (_bits[index / 64] & ~bit);
    }
    bool Any() const { return (_bits[0] | _bits[1]) != 0; }

private:
    uint64_t _bits[2] = {0, 0};
};

namespace detail
{
/// The position of `pointer` in R's member table; Capacity when R does not declare it.
template <typename R, typename C, typename T> size_t MemberIndex(T C::*pointer)
{
    size_t index = MemberPresence::Capacity;
    size_t position = 0;
    std::apply(
        [&](const auto&... member)
        {
            auto match = [&](const auto& m)
            {
                using M = std::remove_cvref_t<decltype(m)>;
                if constexpr (std::is_same_v<typename M::Type, T>)
                    if (index == MemberPresence::Capacity &&
                        static_cast<T R::*>(m.pointer) == static_cast<T R::*>(pointer))
                        index = position;
                ++position;
            };
            (match(member), ...);
        },
        R::Members());
    return index;
}
} // namespace detail

/// A record declared with GC_RECORD or GC_RECORD_EXTENDS.
template <typename T>
concept Record = requires
{
    T::Members();
    T::RecordName;
};

/// A new record of type T with its initial values: the initial value of record members that
/// start as "a new record".
template <typename T> std::shared_ptr<T> New()
{
    return std::make_shared<T>();
}

} // namespace Network

#define GC_RECORD_DETAIL_FIELD(type, name, init) type name = init;
#define GC_RECORD_DETAIL_HAS(Name)                                                                           \
    template <typename C, typename T> bool Has(T C::*pointer) const                                           \
    {                                                                                                        \
        static_assert(std::is_base_of_v<C, Name>, "a member of another record");                            \
        static_assert(std::tuple_size_v<decltype(Members())> <= ::Network::MemberPresence::Capacity,         \
                      "too many members for the presence set");                                             \
        return _presence.Test(::Network::detail::MemberIndex<Name>(pointer));                                \
    }                                                                                                        \
    static_assert(true, "")
#define GC_RECORD_DETAIL_MEMBER(type, name, init)                                                            \
    ::Network::Member{std::string_view(#name, sizeof(#name) - 1), &Self::name},

/// Declares the members of LIST and the record's member table inside struct Name.
#define GC_RECORD(Name, LIST)                                                                                \
    LIST(GC_RECORD_DETAIL_FIELD)                                                                             \
    static constexpr std::string_view RecordName = #Name;                                                    \
    static constexpr auto Members()                                                                          \
    {                                                                                                        \
        using Self = Name;                                                                                   \
        return std::tuple{LIST(GC_RECORD_DETAIL_MEMBER)};                                                    \
    }                                                                                                        \
    /* Written by the readers; see Has. */                                                                   \
    ::Network::MemberPresence _presence;                                                                     \
    GC_RECORD_DETAIL_HAS(Name)

/// Names the members of the record that are never negative (see "Counts" above).
#define GC_RECORD_COUNTS(...) static constexpr std::string_view CountMembers[] = {__VA_ARGS__}

/// As GC_RECORD, for struct Name deriving from the record Base: Base's members come first.
#define GC_RECORD_EXTENDS(Name, Base, LIST)                                                                  \
    LIST(GC_RECORD_DETAIL_FIELD)                                                                             \
    using RecordBase = Base;                                                                                 \
    static constexpr std::string_view RecordName = #Name;                                                    \
    static constexpr auto Members()                                                                          \
    {                                                                                                        \
        using Self = Name;                                                                                   \
        return std::tuple_cat(Base::Members(), std::tuple{LIST(GC_RECORD_DETAIL_MEMBER)});                   \
    }                                                                                                        \
    GC_RECORD_DETAIL_HAS(Name)
