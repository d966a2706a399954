/*
 * Gives access to the options by id and turns them into JSON and back, all by walking the one
 * field list in ForEachField. A field added there is covered by all four methods, and one left out
 * is neither stored nor reachable by id. Enums are stored under their names, and the other fields
 * as plain booleans and numbers.
 */
#include "game/Data_Option.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace
{
// Every field once, in the stored order, with the option id that names it.
template <typename Self, typename Fn> void ForEachField(Self& o, Fn&& fn)
{
    using Id = Data_Option::OptionID;
    fn("PlaySpeed", o.PlaySpeed, Id::PlaySpeed);
    fn("ResoulutionQuality", o.ResoulutionQuality, Id::ResoulutionQuality);
    fn("SavingPower", o.SavingPower, Id::SavingPower);
    fn("ProduceSkip", o.ProduceSkip, Id::ProduceSkip);
    fn("AI", o.AI, Id::AI);
    fn("Volume_BGM", o.Volume_BGM, Id::Volume_BGM);
    fn("Mute_BGM", o.Mute_BGM, Id::Mute_BGM);
    fn("Volume_EffectSE", o.Volume_EffectSE, Id::Volume_EffectSE);
    fn("Mute_EffectSE", o.Mute_EffectSE, Id::Mute_EffectSE);
    fn("Volume_Voice", o.Volume_Voice, Id::Volume_Voice);
    fn("Mute_Voice", o.Mute_Voice, Id::Mute_Voice);
    // The text is the stored key and the id serves lookups, and the two need not match. Changing
    // the text would make values saved under the old key go unread.
    fn("IsDownloadVoice", o.IsDownloadVoice, Id::DownloadVoid);
    fn("IsConnectGoogle", o.IsConnectGoogle, Id::ConnectGoogle);
    fn("IsConnectFaceBook", o.IsConnectFaceBook, Id::ConnectFaceBook);
    fn("Notice", o.Notice, Id::Notice);
    fn("ValkyrieRecruit", o.ValkyrieRecruit, Id::ValkyrieRecruit);
    fn("MovePower", o.MovePower, Id::MovePower);
    fn("FinishRepeat", o.FinishRepeat, Id::FinishRepeat);
    fn("SearchComplete", o.SearchComplete, Id::SearchComplete);
    fn("RandomShop", o.RandomShop, Id::RandomShop);
    fn("SystemAlarm", o.SystemAlarm, Id::SystemAlarm);
    fn("AssetQuality", o.AssetQuality, Id::AssetQuality);
    fn("Language", o.Language, Id::Language);
}

template <typename T> nlohmann::ordered_json ToValue(const T& value)
{
    if constexpr (std::is_enum_v<T>)
        return std::string(EnumToString(value));
    else
        return value;
}

template <typename T> bool FromValue(const nlohmann::json& json, T& out)
{
    // On failure the output is left untouched, so the field keeps the value it had.
    if constexpr (std::is_enum_v<T>)
    {
        if (!json.is_string())
            return false;
        auto value = EnumFromString<T>(json.get_ref<const std::string&>());
        if (!value)
            return false;
        out = *value;
    }
    else if constexpr (std::is_same_v<T, bool>)
    {
        // Strict on purpose of shape: 0, 1 or "true" are refused for a boolean.
        if (!json.is_boolean())
            return false;
        out = json.get<bool>();
    }
    else
    {
        // A number a float cannot hold (1e60) is as wrong as text: it would read as infinity.
        if (!json.is_number())
            return false;
        // Read as a double first, so the range can be checked before the narrowing cast.
        const double value = json.get<double>();
        if (!std::isfinite(value) || std::abs(value) > std::numeric_limits<float>::max())
            return false;
        out = static_cast<float>(value);
    }
    return true;
}
} // namespace

Data_Option::OptionValue Data_Option::GetOptionValue(int id) const
{
    // An id that matches no field returns this as constructed, holding the variant's first
    // alternative.
    OptionValue result;
    ForEachField(*this, [&](const char*, const auto& field, OptionID fieldId) {
        if (static_cast<int>(fieldId) == id)
            result = field;
    });
    return result;
}

bool Data_Option::SetOptionValue(int id, const OptionValue& value)
{
    bool stored = false;
    ForEachField(*this, [&](const char*, auto& field, OptionID fieldId) {
        using T = std::decay_t<decltype(field)>;
        if (static_cast<int>(fieldId) != id)
            return;
        // The value must hold exactly the field's type; a bool offered to a float field is not
        // converted, and the method returns false with the field unchanged.
        if (const T* typed = std::get_if<T>(&value))
        {
            field = *typed;
            stored = true;
        }
    });
    return stored;
}

std::string Data_Option::ToJson() const
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    // The ordered JSON type keeps members as inserted, so the output follows the field list.
    ForEachField(*this, [&](const char* name, const auto& field, OptionID) { json[name] = ToValue(field); });
    return json.dump();
}

std::optional<Data_Option> Data_Option::FromJson(std::string_view text)
{
    // With exceptions turned off, broken text yields a discarded value, which the next check turns
    // into an empty result.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return std::nullopt;
    // Starts from the defaults, which stay in place for members that are missing or refused.
    Data_Option option;
    ForEachField(option, [&](const char* name, auto& field, OptionID) {
        auto it = json.find(name);
        if (it == json.end())
            return;
        // One bad member is logged and skipped, and the rest are still read: a text in Volume_BGM
        // costs only that setting.
        if (!FromValue(*it, field))
            engine::Log::Error(std::string("Data_Option: member ") + name + " of the wrong shape: " + it->dump());
    });
    return option;
}
