#pragma once
// The player's options record.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/EnumName.h"
#include "game/TextManager.h"

// clang-format off
#define GC_LIST_Data_Option_Value_LowHigh(X) X(Low, 0) X(Middle, 1) X(High, 2)
#define GC_LIST_Data_Option_Value_OnOff(X) X(Off, 0) X(On, 1)
#define GC_LIST_Data_Option_Value_SavingPower(X) X(Off, 0) X(Sec30, 1) X(Min1, 2) X(Min3, 3)
#define GC_LIST_Data_Option_Value_Produce(X) X(Off, 0) X(On, 1) X(Once, 2)
#define GC_LIST_Data_Option_Value_AI(X) X(Balance, 0) X(Attack, 1) X(Defence, 2)
#define GC_LIST_Data_Option_OptionID(X) \
    X(PlaySpeed, 0) \
    X(ResoulutionQuality, 1) \
    X(SavingPower, 2) \
    X(ProduceSkip, 3) \
    X(AI, 4) \
    X(Volume_BGM, 5) \
    X(Volume_EffectSE, 6) \
    X(Volume_Voice, 7) \
    X(Mute_BGM, 8) \
    X(Mute_EffectSE, 9) \
    X(Mute_Voice, 10) \
    X(DownloadVoid, 11) \
    X(ConnectGoogle, 12) \
    X(ConnectFaceBook, 13) \
    X(Notice, 14) \
    X(ValkyrieRecruit, 15) \
    X(MovePower, 16) \
    X(FinishRepeat, 17) \
    X(SearchComplete, 18) \
    X(RandomShop, 19) \
    X(SystemAlarm, 20) \
    X(AssetQuality, 21) \
    X(Language, 22)
// clang-format on

/// The player's options. The options controller owns the run's one instance, stores it as
/// one JSON text (one member per field, in field order, enumerations by value name) and
/// broadcasts it; screens and the audio player read and change its fields.
class Data_Option
{
public:
    GC_NESTED_ENUM(Value_LowHigh, GC_LIST_Data_Option_Value_LowHigh);
    GC_NESTED_ENUM(Value_OnOff, GC_LIST_Data_Option_Value_OnOff);
    GC_NESTED_ENUM(Value_SavingPower, GC_LIST_Data_Option_Value_SavingPower);
    GC_NESTED_ENUM(Value_Produce, GC_LIST_Data_Option_Value_Produce);
    GC_NESTED_ENUM(Value_AI, GC_LIST_Data_Option_Value_AI);
    GC_NESTED_ENUM(OptionID, GC_LIST_Data_Option_OptionID);

    /// One option's value in its own type; empty for an unknown option.
    using OptionValue = std::variant<std::monostate, Value_LowHigh, Value_OnOff, Value_SavingPower, Value_Produce,
                                     Value_AI, float, bool, TextManager::Language>;

    Value_LowHigh PlaySpeed = Value_LowHigh::Low;
    Value_LowHigh ResoulutionQuality = Value_LowHigh::Middle;
    Value_SavingPower SavingPower = Value_SavingPower::Off;
    Value_Produce ProduceSkip = Value_Produce::Off;
    Value_AI AI = Value_AI::Balance;
    float Volume_BGM = 1.0f;
    bool Mute_BGM = false;
    float Volume_EffectSE = 1.0f;
    bool Mute_EffectSE = false;
    float Volume_Voice = 1.0f;
    bool Mute_Voice = false;
    bool IsDownloadVoice = false;
    bool IsConnectGoogle = false;
    bool IsConnectFaceBook = false;
    Value_OnOff Notice = Value_OnOff::Off;
    Value_OnOff ValkyrieRecruit = Value_OnOff::Off;
    Value_OnOff MovePower = Value_OnOff::Off;
    Value_OnOff FinishRepeat = Value_OnOff::Off;
    Value_OnOff SearchComplete = Value_OnOff::Off;
    Value_OnOff RandomShop = Value_OnOff::Off;
    Value_OnOff SystemAlarm = Value_OnOff::Off;
    Value_LowHigh AssetQuality = Value_LowHigh::Low;
    TextManager::Language Language = TextManager::Language::None;

    OptionValue GetOptionValue(int id) const;
    OptionValue GetOptionValue(OptionID id) const { return GetOptionValue(static_cast<int>(id)); }
    /// Stores `value` in option `id` when it holds that option's type; other values and
    /// unknown ids are ignored (returns whether it stored).
    bool SetOptionValue(int id, const OptionValue& value);
    bool SetOptionValue(OptionID id, const OptionValue& value) { return SetOptionValue(static_cast<int>(id), value); }

    TextManager::Language GetLanguage() const { return Language; }
    void SetLanguage(TextManager::Language language) { Language = language; }

    /// The stored form: a JSON object with one member per field, in field order.
    std::string ToJson() const;
    /// Reads the stored form back by member name. Missing members keep the constructor
    /// values; a member of the wrong shape keeps it too, with one error line. None when the
    /// text is not a JSON object.
    static std::optional<Data_Option> FromJson(std::string_view text);

    bool operator==(const Data_Option&) const = default;
};
