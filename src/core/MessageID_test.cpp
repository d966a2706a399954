/*
 * Pins the message table, whose numbers and spellings other code relies on, misspellings included.
 * A few values are checked at compile time; the tests then walk the whole table, comparing one
 * fingerprint, the numbering, the lookups in both directions and the pairing of requests with
 * responses. A deliberate change to the list has to be carried into the fingerprint, the entry
 * count and the counts by kind together.
 */
#include "core/MessageID.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace
{

// Being constexpr, it lets the static_asserts below stop the build when a number moves.
constexpr int32_t Value(MessageID id)
{
    return static_cast<int32_t>(id);
}

// FNV-1a over "<value> <name>\n" of every entry in list order; the expected fingerprints
// were computed from the design's text, so any drift of a name or number shows here.
template <typename E> uint64_t Fingerprint()
{
    // The 64-bit FNV offset basis; the multiplication below relies on unsigned arithmetic wrapping
    // modulo 2^64.
    uint64_t h = 0xcbf29ce484222325u;
    for (const EnumEntry<E>& e : EnumEntries<E>())
        for (char c : std::to_string(static_cast<int64_t>(e.value)) + " " + std::string(e.name) + "\n")
            h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
    return h;
}

} // namespace

// Ends, block edges, the reserved value and irregular spellings.
static_assert(Value(MessageID::None) == 0);
static_assert(Value(MessageID::Event_GuildRaid_StageStart) == 1149);
static_assert(Value(MessageID::Event_Resolution_ChangedCameraSize) == 165);
static_assert(Value(MessageID::Call_Debug_ShowCharacterStats) == 167);
static_assert(Value(MessageID::Call_Scene_MesssageAfterLoad) == 7);
static_assert(Value(MessageID::Get_Info_UserData) == 164);
static_assert(Value(MessageID::Get_GuildRiad_Data) == 1120);
static_assert(Value(MessageID::Evnet_PvP_Click_SeasonBuff_Type) == 373);
static_assert(Value(MessageID::Evenet_HeroChange_SelectChange) == 920);
static_assert(Value(MessageID::Request_MazeSeason_DateInfo) == 1063);
static_assert(Value(MessageID::Response_MazeSeason_DateInfo) == 1064);

TEST(MessageID, TableMatchesTheDesign)
{
    auto entries = EnumEntries<MessageID>();
    ASSERT_EQ(entries.size(), 1149u);
    EXPECT_EQ(Fingerprint<MessageID>(), 0x68f291f2953ffa48u);

    // Values run 0 to 1149 in list order, skipping only 166; names are unique and round-trip.
    std::set<std::string_view> names;
    int32_t expected = 0;
    for (const EnumEntry<MessageID>& e : entries)
    {
        // After 165 the counter stands at 166, which has no entry, so it moves on to 167 before
        // the comparison.
        if (expected == 166)
            ++expected;
        EXPECT_EQ(Value(e.value), expected) << e.name;
        ++expected;
        EXPECT_TRUE(names.insert(e.name).second) << e.name;
        EXPECT_EQ(EnumToString(e.value), e.name);
        EXPECT_EQ(EnumFromString<MessageID>(e.name), e.value) << e.name;
    }
    // The gap, the number past the end and a negative number have no name, and the lookup answers
    // with an empty string.
    EXPECT_EQ(EnumToString(static_cast<MessageID>(166)), "");
    EXPECT_EQ(EnumToString(static_cast<MessageID>(1150)), "");
    EXPECT_EQ(EnumToString(static_cast<MessageID>(-1)), "");
}

TEST(MessageID, SpotChecks)
{
    struct Case
    {
        int32_t value;
        std::string_view name;
    };
    const Case cases[] = {
        {0, "None"},
        {1, "Call_Scene_ResetReady"},
        {7, "Call_Scene_MesssageAfterLoad"}, // "Messsage"
        {20, "Call_Popup_ToPopuppCanvas"},   // "Popupp"
        {113, "Response_Net_Packet"},
        {147, "Response_Net_UserDataUpdate"},
        {165, "Event_Resolution_ChangedCameraSize"}, // before the reserved 166
        {167, "Call_Debug_ShowCharacterStats"},      // after it
        {242, "Call_Tutorial_FrontConditonIcons"},
        {312, "Event_LobbyChange_Click_MugicLeft"},
        {389, "Call_TeamFormation_SaveSlotLevel"}, // block edges 389/390
        {390, "Call_CollectionCharacterInfo_SetValkyrieData"},
        {591, "Event_Battle_SetGameSpeedUp"},
        {836, "Response_Battle_GetEmptyCardSlot"},
        {856, "Event_shop_Click_GuildLevel_Tap"}, // lower-case "shop"
        {899, "Event_PhothBook_Select_ECG"},
        {920, "Evenet_HeroChange_SelectChange"},
        {964, "Evnet_Gacha_Percentage"},
        {1088, "Evnet_RudolfRace_OnClick_StartRace"},
        {1120, "Get_GuildRiad_Data"},
        {1121, "Call_Guild_RequsetCooperativeUIOpen"},
        {1148, "Call_RaidStageInfo_Index"},
        {1149, "Event_GuildRaid_StageStart"},
    };
    for (const Case& c : cases)
    {
        // Both directions are checked, so a name attached to the wrong number fails whichever way
        // it is looked up.
        EXPECT_EQ(EnumToString(static_cast<MessageID>(c.value)), c.name) << c.value;
        EXPECT_EQ(EnumFromString<MessageID>(c.name), static_cast<MessageID>(c.value)) << c.name;
    }
    // Lookup is exact: neither the regular spelling of entry 7 nor a lower-case form is accepted.
    EXPECT_FALSE(EnumFromString<MessageID>("Call_Scene_MessageAfterLoad").has_value());
    EXPECT_FALSE(EnumFromString<MessageID>("call_scene_load").has_value());
}

TEST(MessageID, KindsAndRequestPairs)
{
    // Counts by the kind prefix, irregular spellings counted apart.
    const std::map<std::string, int> expectedKinds = {
        {"Call", 387},    {"Event", 655}, {"Evnet", 6}, {"Evenet", 1}, {"Request", 42}, {"Requset", 2},
        {"Response", 45}, {"Get", 2},     {"Show", 1},  {"Hide", 1},   {"Editor", 6},   {"None", 1},
    };
    std::map<std::string, int> kinds;
    std::set<std::string> unanswered;
    for (const EnumEntry<MessageID>& e : EnumEntries<MessageID>())
    {
        // For a name without an underscore, such as "None", find returns npos and substr yields
        // the whole name.
        const std::string kind(e.name.substr(0, e.name.find('_')));
        ++kinds[kind];
        if (kind != "Request" && kind != "Requset")
            continue;
        // The suffix is cut by the length of the actual prefix and keeps its underscore, so
        // "Requset_A" would also look for "Response_A".
        const std::string response = "Response" + std::string(e.name.substr(kind.size()));
        // When the next number is unnamed the lookup gives an empty string, which differs from the
        // wanted name and counts the request as unanswered.
        if (EnumToString(static_cast<MessageID>(Value(e.value) + 1)) != response)
            unanswered.insert(std::string(e.name));
    }
    // The expected counts add up to 1149, the size of the table, so an entry with a new prefix
    // cannot slip by.
    EXPECT_EQ(kinds, expectedKinds);
    // Every request but three has its response at the next number.
    EXPECT_EQ(unanswered,
              (std::set<std::string>{"Request_HeroChange_Change", "Request_Team_Save", "Request_Web_Image"}));
}
