#pragma once
// Static helpers of the game: the server clock, amounts, percents, times, labels, reward and
// content lookups.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <typeinfo>
#include <string>
#include <string_view>
#include <vector>

#include "core/EnumName.h"

namespace engine
{
class Random;
}
#include "core/Type_Attribution.h"
#include "core/Type_Condition.h"
#include "core/Type_Contents.h"
#include "core/Type_Skill.h"
#include "game/GameDefine.h"
#include "engine/Log.h"
#include "engine/Math.h"

namespace engine::ui
{
class Image;
}

/// The game's static helpers. All are stateless: they read their arguments, the text
/// service, the static tables and, for the server clock, the run's GameDefine instance.
class GameUtil
{
public:
    GameUtil() = delete;

    /// The length of one animation frame in seconds.
    static constexpr float SecondPerFrame = 0.0333f;

    // Server clock --------------------------------------------------------------------------
    /// Records the device's local time and the server's wall clock from the current
    /// `ServerSetting.server_date` (see the .cpp for the fallbacks).
    static void UpdateServerTime();
    /// The server's wall clock now: the last synchronised value plus the time passed on the
    /// device's local clock since.
    static GameDefine::DateTime GetServerTime();
    /// The wall-clock time written in an ISO 8601 date-time ("2021-03-01T10:00:00+09:00",
    /// also with a space, fractions of a second, "Z" or no offset), without converting it to
    /// another zone; none when the text is not such a date-time. A date the clock cannot hold
    /// (before 1679 or after 2260) is held a year inside the clock's ends, with one error line.
    static std::optional<GameDefine::DateTime> ParseWallClock(std::string_view text);
    /// Whether the `Developer` setting lets this device past a server maintenance: only in
    /// development builds; release builds know no developers.
    static bool DeveloperPassesMaintenance();

    /// The date of `time` in the short date pattern of the text language: KO "yyyy. M. d.",
    /// EN "M/d/yyyy", JA "yyyy/MM/dd", TW "yyyy/M/d" (any other language as KO).
    static std::string ToShortDateText(GameDefine::DateTime time);

    // Amount texts: "," between groups of three digits, no decimals, the sign kept ---------
    static std::string ToNumberText(int32_t number);
    static std::string NumberToText(int32_t stone) { return ToNumberText(stone); }
    static std::string ToPowerText(int32_t power) { return ToNumberText(power); }
    static std::string ToGoldText(int32_t gold) { return ToNumberText(gold); }
    static std::string ToDiamondText(int32_t cash) { return ToNumberText(cash); }
    static std::string ToKeyText(int32_t key) { return ToNumberText(key); }
    static std::string ToPieceText(int32_t piece) { return ToNumberText(piece); }
    static std::string ToHeartText(int32_t heart) { return ToNumberText(heart); }
    static std::string ToPvPRatingText(int32_t number);
    /// The count with separators below 10000, "9,999+" from there on.
    static std::string ToSweepTicket(int32_t count);
    static std::string ToLevelText(int32_t level);

    // Percentages and rates: values in ten-thousandths, products in single precision -------
    static float ToRate(int32_t value);
    /// value × 0.0001, as the skill texts convert the skill values' durations.
    static float ToSeconds(int32_t ms);
    static float ToPercent_Float(int32_t tenThousandValue);
    static int32_t ToPercent(int32_t tenThousandValue);
    static int32_t ToRate_CeilPercent(int32_t value);
    static int32_t ToRate_FloorToInt(int32_t value);
    /// A ten-thousandths share of a value, rounded down.
    static int32_t ConvertRate(int32_t value, int32_t rate);
    static std::string ToPercentString_Int(int32_t tenThousandValue);
    static std::string ToPercentString_Float1(int32_t tenThousandValue);
    static std::string ToPercentString_Float2(int32_t tenThousandValue);
    /// A fraction as a whole percent rounded down (0.125 gives "12%").
    static std::string RateToPercentString(float rate);
    static int32_t FloatToInt_F2(float value);
    static float BlockToSpace(int32_t block);
    static float ConvertPixelToSpace(int32_t px);
    /// A uniformly random whole number from 0 to 9999.
    static int32_t Random10000();
    /// A uniformly random float from 0 to 1.
    static float Random1();

    // Time texts of a number of seconds; the hour field grows beyond 99 hours --------------
    static std::string ToTimeString_Type1(int32_t second);
    static std::string ToTimeString_Type2(int32_t second);
    static std::string ToTimeString_Type3(int32_t second);

    // Stat labels ---------------------------------------------------------------------------
    static std::string GetStatName(Type_Attribution att);
    static std::string GetFormationStatText(Type_Attribution attribution, int32_t value);
    static std::string ToStatValueString(Type_Attribution att, int32_t value, bool point);
    static std::string ToStatValueString(Type_Attribution att, int32_t value, int32_t enchant);
    static std::string ToSpeedText(int32_t speed);
    static std::string GetEncantColorAppliedName(int32_t index, std::string_view stringKey);

    // Grade and rank labels -----------------------------------------------------------------
    static std::string ToAwakenText(int32_t awaken);
    static int32_t PvPGradeToNumber(int32_t grade);
    static std::string PvPGradeToText(int32_t grade);
    static std::string UserGradeToText(int32_t grade);
    static std::string GetStageDifficulty(int32_t stagedegree);
    static std::string GetTrophyIconName(int32_t index);
    static int32_t GetEquipmentImageGradeFromLevel(int32_t level);

    // Skill and card labels -----------------------------------------------------------------
    static std::string GetSkillTypeName(Type_Skill skillType);
    static std::optional<std::string> GetCardAttributionToIconName(Type_SkillAttribution skillAttribution);
    static std::optional<std::string> GetCardAttributionToCardIconName(Type_SkillAttribution skillAttribution,
                                                                       int32_t rank);
    static std::optional<std::string> GetCardAttributionToCardIconName(Type_SkillAttribution skillAttribution);
    static std::string GetValkyrie_SpeechTextKey(std::string_view imageKey);
    static std::string GetValkyrie_LoginSpeechTextKey(std::string_view imageKey);
    /// The developer label of a status condition in battle debug texts.
    static std::string CoditionToKorean(Type_Condition condition);

    // Text helpers --------------------------------------------------------------------------
    /// Alternating plain and `key`-delimited parts (delimiters kept); an opening delimiter
    /// without its partner leaves the rest as one plain part.
    static std::vector<std::string> SplitByKey(std::string_view key, std::string_view text);
    /// One of the "#"-separated parts, chosen at random.
    static std::string GetRandomText(std::string_view text);
    /// The same drawn from `random` (the presentation's stream for voices).
    static std::string GetRandomText(std::string_view text, engine::Random& random);
    /// The CRC-16/MODBUS checksum of the text's UTF-8 bytes, in decimal ("19255" for "123456789").
    static std::string Crc16(std::string_view text);
    /// The CRC-32 checksum of the text's UTF-8 bytes, in lower-case hexadecimal without
    /// leading zeros ("cbf43926" for "123456789", "0" for the empty text).
    static std::string Crc32(std::string_view text);
    /// "#RRGGBB" as a colour with the given alpha; a text too short or not hexadecimal reads
    /// as 0 in the missing or unreadable channels.
    static engine::Color HexCodeToColor(std::string_view hexCode, float alpha);
    /// Makes the image transparent at once, then fades it in over `duration` seconds.
    static void DoFadeInOut(engine::ui::Image* image, float duration);

    // Enumeration helpers -------------------------------------------------------------------
    /// The value whose name equals the text ignoring letter case; none otherwise, with an
    /// error line for a text that is not empty.
    template <NamedEnum T> static std::optional<T> StringToEnum(std::string_view stringValue);
    static Type_Condition StringToConditionType(std::string_view conditionName);
    /// Every value of the enumeration in ascending order, each value once.
    template <NamedEnum T> static std::vector<T> GetListOfEnum();
    static void ApplicationQuit();

    // Reward and content lookups ------------------------------------------------------------
    static std::optional<std::string> GetContentIconName(Type_ContentResources type, int32_t key);
    static std::optional<std::string> GetContentName(Type_ContentResources type, int32_t key);
    static std::optional<std::string> GetContentExplanation(Type_ContentResources type, int32_t key);
    static std::optional<std::string> GetContentNavigation(Type_ContentResources type, int32_t key);
    static std::optional<std::string> GetContentUseNavigation(Type_ContentResources type, int32_t key);

    static std::string GetRewardName(int32_t currencyID, int32_t itemID);
    static std::string GetRewardExplanation(int32_t currencyID, int32_t itemID);
    static std::string GetNavigation(int32_t rewardType, int32_t itemID);
    static std::string GetUseNavigation(int32_t rewardType, int32_t itemID);

    /// The image of a reward: an icon by name, or a heroine's portrait by image key. The
    /// screens load it (icons from the icon bundles, portraits from the character bundles).
    struct RewardSprite
    {
        enum class Kind
        {
            Icon,
            Portrait
        };
        Kind kind = Kind::Icon;
        std::string name; // icon name or portrait image key
        int32_t skin = 0;
        bool operator==(const RewardSprite&) const = default;
    };
    static std::optional<RewardSprite> GetRewardSprite(int32_t rewardType, int32_t itemID);

    static std::string GetCharacter_ResourceKey(int32_t id);
    static std::string GetValkyrieImageNumber(std::string_view imageKey);
    static std::string GetMonsterImageNumber(std::string_view imageKey);
    static std::string GetSkillSoundName(std::string_view imageKey) { return std::string(imageKey); }

    /// The gold price of refreshing the arena's opponent list for the count-th time:
    /// arena_matching_gold × (count − 1), never below 0.
    static int32_t GetPvPListRefleshCost(int32_t count);

private:
    static std::string TypeName(const std::type_info& type);
};

template <NamedEnum T> std::optional<T> GameUtil::StringToEnum(std::string_view stringValue)
{
    auto value = EnumFromStringIgnoreCase<T>(stringValue);
    if (!value && !stringValue.empty())
        engine::Log::Error(std::string("<color=Red> Not Exist</color>\t enumType:") + TypeName(typeid(T)) +
                           "\t stringValue:" + std::string(stringValue));
    return value;
}

template <NamedEnum T> std::vector<T> GameUtil::GetListOfEnum()
{
    std::vector<T> values;
    for (const auto& entry : EnumEntries<T>())
        values.push_back(entry.value);
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}
