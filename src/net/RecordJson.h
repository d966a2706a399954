#pragma once
// The JSON backend of the server records (nlohmann-json). Include it only from .cpp files:
// record headers stay free of the JSON library, so a faster reader can replace this one.
//
// Reading follows the wire rules of the records:
//   - members are matched by name; members the record does not declare are skipped;
//   - a member the reply lacks keeps its initial value (an optional stays without value);
//   - the record's presence set (Record.h) marks each member found with a value, and clears
//     the mark of a member found as null; a member the reply lacks keeps its mark;
//   - null leaves an optional without value and a record member holding nothing (null
//     pointer); text and list members, which cannot hold nothing here, read null as empty;
//   - anything else of the wrong shape (a string for an integer, an object for a list, a
//     number outside the member's range, null for a plain integer or boolean or for a list
//     element) fails the whole read: the reader returns none and writes one error line
//     naming the record and the member's path.
// Writing puts every member in declaration order; a member holding nothing is null.

#include <nlohmann/json.hpp>

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/EnumName.h"
#include "net/Record.h"

namespace Network
{

/// Why a record could not be read: the member path and what was found there.
struct RecordReadError
{
    // Segments are collected innermost first while the reader unwinds ("count", "[1]", "buffs").
    std::vector<std::string> path;
    std::string message;

    /// "dungeon.buffs[1].count: expected an integer, got a string"
    std::string Describe() const;
};

namespace record_json
{

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

template <typename T> struct IsOptional : std::false_type
{
};
template <typename T> struct IsOptional<std::optional<T>> : std::true_type
{
};
template <typename T> struct IsVector : std::false_type
{
};
template <typename T, typename A> struct IsVector<std::vector<T, A>> : std::true_type
{
};
template <typename T> struct IsSharedPtr : std::false_type
{
};
template <typename T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type
{
};
template <typename T> inline constexpr bool AlwaysFalse = false;

/// Records `expected` against the kind of `got`; always false, so readers can return it.
bool FailType(RecordReadError& error, std::string_view expected, const Json& got);
/// The same for a number that does not fit the member.
bool FailRange(RecordReadError& error, std::string_view expected, const Json& got);
/// Writes the one error line of a failed read.
void LogReadError(std::string_view what, const RecordReadError& error);

template <std::integral I> bool ReadInteger(const Json& j, I& out, RecordReadError& error)
{
    constexpr std::string_view expected = sizeof(I) == 4 ? "a 32-bit integer" : "a 64-bit integer";
    if (j.is_number_unsigned())
    {
        const auto v = j.get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<I>::max()))
            return FailRange(error, expected, j);
        out = static_cast<I>(v);
        return true;
    }
    if (j.is_number_integer())
    {
        const auto v = j.get<int64_t>();
        if (v < static_cast<int64_t>(std::numeric_limits<I>::min()) ||
            v > static_cast<int64_t>(std::numeric_limits<I>::max()))
            return FailRange(error, expected, j);
        out = static_cast<I>(v);
        return true;
    }
    if (j.is_number_float())
    {
        // Whole numbers written with a fraction or exponent ("3.0", "1e3") are still integers.
        // The bounds are powers of two, exact as doubles: [min, -min) holds every value of I.
        const double d = j.get<double>();
        constexpr double low = static_cast<double>(std::numeric_limits<I>::min());
        if (std::trunc(d) != d || d < low || d >= -low)
            return FailRange(error, expected, j);
        out = static_cast<I>(d);
        return true;
    }
    return FailType(error, "an integer", j);
}

template <typename T> bool ReadValue(const Json& j, T& out, RecordReadError& error);

/// True when R, or a record it extends, names `name` among its counts.
template <typename R> constexpr bool IsCountMember(std::string_view name)
{
    if constexpr (requires { R::CountMembers; })
        for (std::string_view count : R::CountMembers)
            if (count == name)
                return true;
    if constexpr (requires { typename R::RecordBase; })
        return IsCountMember<typename R::RecordBase>(name);
    return false;
}

/// False, with the error, when the integer just read into a count member is negative.
template <typename R, typename T> bool CheckCount(const Json& j, const T& value, std::string_view name, RecordReadError& error)
{
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>)
    {
        if (value < 0 && IsCountMember<R>(name))
            return FailRange(error, "a count of 0 or more", j);
    }
    else if constexpr (IsOptional<T>::value)
    {
        if (value)
            return CheckCount<R>(j, *value, name, error);
    }
    return true;
}

template <typename R, typename M>
bool ReadMember(const Json::object_t& object, R& out, const M& member, size_t index, RecordReadError& error)
{
    const auto it = object.find(member.name);
    if (it == object.end())
        return true;
    out._presence.Set(index, !it->second.is_null());
    if (ReadValue(it->second, out.*(member.pointer), error) &&
        CheckCount<R>(it->second, out.*(member.pointer), member.name, error))
        return true;
    error.path.emplace_back(member.name);
    return false;
}

template <Record R> bool ReadMembers(const Json& j, R& out, RecordReadError& error)
{
    if (!j.is_object())
        return FailType(error, "an object", j);
    const auto& object = j.get_ref<const Json::object_t&>();
    return [&]<size_t... I>(std::index_sequence<I...>)
    {
        const auto members = R::Members();
        return (ReadMember(object, out, std::get<I>(members), I, error) && ...);
    }(std::make_index_sequence<std::tuple_size_v<decltype(R::Members())>>{});
}

template <typename T> bool ReadValue(const Json& j, T& out, RecordReadError& error)
{
    if constexpr (std::is_same_v<T, bool>)
    {
        if (!j.is_boolean())
            return FailType(error, "a boolean", j);
        out = j.get<bool>();
        return true;
    }
    else if constexpr (std::is_integral_v<T>)
    {
        return ReadInteger(j, out, error);
    }
    else if constexpr (NamedEnum<T>)
    {
        // Enumerations travel as their value names ("Map_Forest"); an unknown name fails.
        if (!j.is_string())
            return FailType(error, "a value name", j);
        const std::optional<T> value = EnumFromString<T>(j.get_ref<const std::string&>());
        if (!value)
            return FailRange(error, "a value name", j);
        out = *value;
        return true;
    }
    else if constexpr (std::is_same_v<T, std::string>)
    {
        if (j.is_null())
        {
            out.clear();
            return true;
        }
        if (!j.is_string())
            return FailType(error, "a text", j);
        out = j.get_ref<const std::string&>();
        return true;
    }
    else if constexpr (IsOptional<T>::value)
    {
        if (j.is_null())
        {
            out.reset();
            return true;
        }
        typename T::value_type value{};
        if (!ReadValue(j, value, error))
            return false;
        out = std::move(value);
        return true;
    }
    else if constexpr (IsVector<T>::value)
    {
        if (j.is_null())
        {
            out.clear();
            return true;
        }
        if (!j.is_array())
            return FailType(error, "a list", j);
        const auto& array = j.get_ref<const Json::array_t&>();
        T list;
        list.reserve(array.size());
        for (size_t i = 0; i < array.size(); ++i)
        {
            typename T::value_type element{};
            if (!ReadValue(array[i], element, error))
            {
                error.path.push_back("[" + std::to_string(i) + "]");
                return false;
            }
            list.push_back(std::move(element));
        }
        out = std::move(list);
        return true;
    }
    else if constexpr (IsSharedPtr<T>::value)
    {
        if (j.is_null())
        {
            out.reset();
            return true;
        }
        // A fresh record each time, so a record another holder kept is never changed under it.
        auto record = std::make_shared<typename T::element_type>();
        if (!ReadValue(j, *record, error))
            return false;
        out = std::move(record);
        return true;
    }
    else if constexpr (Record<T>)
    {
        return ReadMembers(j, out, error);
    }
    else
    {
        static_assert(AlwaysFalse<T>, "member type without a JSON mapping");
    }
}

template <typename T> OrderedJson WriteValue(const T& value)
{
    if constexpr (std::is_same_v<T, bool> || std::is_integral_v<T> || std::is_same_v<T, std::string>)
    {
        return OrderedJson(value);
    }
    else if constexpr (NamedEnum<T>)
    {
        return OrderedJson(std::string(EnumToString(value)));
    }
    else if constexpr (IsOptional<T>::value)
    {
        return value ? WriteValue(*value) : OrderedJson(nullptr);
    }
    else if constexpr (IsVector<T>::value)
    {
        OrderedJson array = OrderedJson::array();
        for (const auto& element : value)
            array.push_back(WriteValue(static_cast<const typename T::value_type&>(element)));
        return array;
    }
    else if constexpr (IsSharedPtr<T>::value)
    {
        return value ? WriteValue(*value) : OrderedJson(nullptr);
    }
    else if constexpr (Record<T>)
    {
        OrderedJson object = OrderedJson::object();
        std::apply([&](const auto&... member) { ((object[std::string(member.name)] = WriteValue(value.*(member.pointer))), ...); },
                   T::Members());
        return object;
    }
    else
    {
        static_assert(AlwaysFalse<T>, "member type without a JSON mapping");
    }
}

/// Parses `text`; none, with the error line written, when it is not JSON.
std::optional<Json> ParseText(std::string_view text, std::string_view what);

} // namespace record_json

/// Reads a parsed JSON object into `out` (members it lacks keep their values). On a wrong
/// shape returns false and writes one error line naming `what` and the member; `out` may then
/// hold part of the reply and should be dropped.
template <Record T>
bool ReadRecordJson(const nlohmann::json& json, T& out, std::string_view what = T::RecordName)
{
    RecordReadError error;
    if (record_json::ReadMembers(json, out, error))
        return true;
    record_json::LogReadError(what, error);
    return false;
}

/// Reads reply text into a new record: null, with one error line, when the text is not JSON
/// or not of the record's shape.
template <Record T> std::shared_ptr<T> ReadRecordText(std::string_view text, std::string_view what = T::RecordName)
{
    std::optional<nlohmann::json> json = record_json::ParseText(text, what);
    if (!json)
        return nullptr;
    auto record = std::make_shared<T>();
    if (!ReadRecordJson(*json, *record, what))
        return nullptr;
    return record;
}

/// Reads a packet's reply text into `response`, replacing what it held: empty text yields no
/// record and is no failure; text that cannot be read leaves no record and returns false.
template <Record T> bool ReadReplyText(std::string_view text, std::shared_ptr<T>& response, std::string_view what)
{
    response.reset();
    if (text.empty())
        return true;
    response = ReadRecordText<T>(text, what);
    return response != nullptr;
}

/// The record as an ordered JSON object (declaration order).
template <Record T> nlohmann::ordered_json WriteRecordJson(const T& record)
{
    return record_json::WriteValue(record);
}

/// The record as compact JSON text, members in declaration order. Text that is not valid
/// UTF-8 is written with replacement characters rather than failing.
template <Record T> std::string WriteRecordText(const T& record)
{
    return WriteRecordJson(record).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace Network
