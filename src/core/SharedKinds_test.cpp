// The shared kinds and name constants: every table against its fingerprint, and the values
// other code depends on most.

#include "core/ID_Currency.h"
#include "core/ID_Help.h"
#include "core/ID_Item.h"
#include "core/ID_RewardVideo.h"
#include "core/ID_ShopGoods.h"
#include "core/ID_Tutorial.h"
#include "core/Name_AssetBundle.h"
#include "core/ResourcesPath.h"
#include "core/SceneName.h"
#include "core/Tag.h"
#include "core/Type_AI.h"
#include "core/Type_Account.h"
#include "core/Type_Achievement.h"
#include "core/Type_Affiliation.h"
#include "core/Type_Attack.h"
#include "core/Type_Attribution.h"
#include "core/Type_BoxGrade.h"
#include "core/Type_Condition.h"
#include "core/Type_Contents.h"
#include "core/Type_Define.h"
#include "core/Type_Equipment.h"
#include "core/Type_GameEvent.h"
#include "core/Type_LobbyConfig.h"
#include "core/Type_PurchaseAble.h"
#include "core/Type_SearchBuilding.h"
#include "core/Type_Skill.h"
#include "core/Type_Stage.h"
#include "core/Type_ValkyrieGrade.h"
#include "core/WindowUIName.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{

// Takes the running hash and returns the new one, so a text hashed in pieces gives the same result
// as the joined text.
uint64_t Fnv1a(uint64_t h, std::string_view text)
{
    // The cast to unsigned char keeps a character above 127 from being sign-extended and flipping
    // the upper bits of the hash.
    for (char c : text)
        h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
    return h;
}

// FNV-1a over "<value> <name>\n" of every entry in list order; the expected fingerprints were
// computed from the design's text, so any drift of a name or number shows here.
template <typename E> uint64_t Fingerprint()
{
    // The starting value of 64-bit FNV-1a; a table without entries would return it unchanged.
    uint64_t h = 0xcbf29ce484222325u;
    // For SceneName the hashed text begins "0 None\n1 MainScene\n". List order counts as well, so
    // swapping two entries changes the result although no name or number did.
    for (const EnumEntry<E>& e : EnumEntries<E>())
        h = Fnv1a(h, std::to_string(static_cast<int64_t>(e.value)) + " " + std::string(e.name) + "\n");
    return h;
}

// Count and fingerprint; names unique and found again; each value named by its first name.
template <typename E> void CheckTable(std::string_view enumName, size_t count, uint64_t fingerprint)
{
    // The checks below are shared by all the tables; the trace adds the enum's name to a failure
    // message.
    SCOPED_TRACE(enumName);
    auto entries = EnumEntries<E>();
    EXPECT_EQ(entries.size(), count);
    EXPECT_EQ(Fingerprint<E>(), fingerprint);
    std::set<std::string_view> names;
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const EnumEntry<E>& e = entries[i];
        // insert reports false for a name that is already in the set, which makes a repeated name
        // fail here.
        EXPECT_TRUE(names.insert(e.name).second) << e.name;
        // Holds for aliases too: two names of one value both lead back to that value.
        EXPECT_EQ(EnumFromString<E>(e.name), e.value) << e.name;
        std::string_view first = e.name;
        // Looks for an earlier entry with the same value. In Type_Attribution, None shares 0 with
        // StatStart, which is listed first, so EnumToString is expected to give "StatStart" for
        // both. An entry with no earlier twin keeps its own name.
        for (size_t j = 0; j < i; ++j)
            if (entries[j].value == e.value)
            {
                first = entries[j].name;
                break;
            }
        EXPECT_EQ(EnumToString(e.value), first) << e.name;
    }
}

} // namespace

TEST(SharedKinds, EveryTableMatchesTheDesign)
{
// A macro because E is needed both as a template argument and, through #E, as text for the trace.
#define KIND(E, count, fingerprint) CheckTable<E>(#E, count, fingerprint)
    // The count is 9 because None at 0 is an entry like the others up to BattleMazeScene at 8.
    // Adding, removing or renaming an entry means updating its row here: the fingerprint in each
    // case, the count when the number of entries changes.
    KIND(SceneName, 9, 0xde3b9de66340ffe3u);
    KIND(Type_Account, 9, 0x6d2ed228568dc010u);
    KIND(Type_AI, 3, 0x935f546f14d6429eu);
    KIND(Type_Affiliation, 9, 0x7b869c1d87c7ad87u);
    KIND(Type_Attack, 6, 0xa80fe0f0e6ba67c3u);
    KIND(Type_AttackAttribution, 3, 0x5e4ee25dd47cd826u);
    KIND(Type_AttackMethod, 4, 0x9fe1af993314c7bau);
    KIND(Type_Attribution, 17, 0x1d4df42b7cefa3ccu);
    KIND(Type_Battle, 12, 0xcf1fc27d1b60dd22u);
    KIND(Type_Boss, 4, 0x687360fb3562cc43u);
    KIND(Type_ConditionGroup, 14, 0xbcc95f6fcc01297fu);
    KIND(Type_ConditionKind, 3, 0x1d2ebade563df387u);
    KIND(Type_ContentOpenLimit, 2, 0xe412889accdd8131u);
    KIND(Type_ContentResources, 11, 0xd9f5a19530727cdeu);
    KIND(Type_Contents, 21, 0x1d71d5baa5a889c1u);
    KIND(Type_GameEvent, 9, 0xa785c63d03f9c400u);
    KIND(Type_Monster, 2, 0xff297081f404b5edu);
    KIND(Type_MoveAnimationType, 3, 0x65bbc9dac0343d1bu);
    KIND(Type_OpenAbility_Awake, 6, 0xec800341cc89d2abu);
    KIND(Type_OpenAbility_Rebirth, 6, 0x80582c04feae2fc9u);
    KIND(Type_SearchBuilding, 4, 0x6f6d91c0a7824b1bu);
    KIND(Type_Skill, 4, 0x73ed1a6e0ed7b7a6u);
    KIND(Type_SkillAttribution, 8, 0x13949783945aa0d2u);
    KIND(Type_SkillCondition, 10, 0x7c1642f045f4b791u);
    KIND(Type_AIMacro_SkillCondition, 21, 0x8555686dd09fc99du);
    KIND(Type_Stage, 15, 0x3ea9e9eaf7a18a58u);
    KIND(Type_ValkyrieGrade, 5, 0xd09f4bbd6b054e44u);
    KIND(Type_Condition, 76, 0x57b9e06da01cb3c8u);
    // The count is of entries, not the highest number: values reach 46, but the list skips some,
    // 39 and 42 among them.
    KIND(Type_Achievement, 42, 0x815a3e7a07251c48u);
    KIND(Type_AddAttackBolt, 3, 0x67d087542106641fu);
    KIND(Type_Background, 9, 0xc88ce2342e092f6eu);
    KIND(Type_BoxGrade, 8, 0x65a30895c293382cu);
    KIND(Type_CharacterSize, 5, 0x81c29a712a589851u);
    KIND(Type_Enchant, 2, 0x8b00654dec461ae6u);
    KIND(Type_Equipment, 2, 0x6f3a31959b3c7423u);
    KIND(Type_Hit, 5, 0x76ada0abd9c97f81u);
    KIND(Type_LobbyConfig, 2, 0xa27060f36a2fbfbcu);
    KIND(Type_PurchaseAble, 4, 0x9ff8fdeae6d1f571u);
    KIND(Type_SPSkillEffect, 3, 0x04fb3f4755981fb9u);
    KIND(Type_SPSkillTarget, 2, 0x62bc7c84c97221f0u);
    KIND(Type_Shield, 3, 0x928f094b0529646du);
    KIND(Type_ShieldTarget, 2, 0xad8beb67124c2b92u);
    KIND(Type_StageItem, 3, 0x4863f7b9b5cbb7eeu);
#undef KIND
}

// Values other code singles out.
static_assert(static_cast<int32_t>(Type_Stage::Maze) == 994 && static_cast<int32_t>(Type_Stage::Etc) == 999);
// Checked by the compiler, so a changed number stops the build before a test can run.
static_assert(static_cast<int32_t>(Type_Stage::GuildRaid) == 8);
// Max is not an upper bound of the enum: VeltraSeal lies far beyond it at 100, so an array sized
// by Max cannot be indexed by every value.
static_assert(static_cast<int32_t>(Type_Affiliation::Max) == 7);
static_assert(static_cast<int32_t>(Type_Affiliation::VeltraSeal) == 100);
static_assert(Type_Attribution::StatStart == Type_Attribution::None);
// The stat range ends at 11, while FormationLevel at 101 belongs to the same enum but lies outside
// that range. A loop from StatStart to StatEnd does not reach it.
static_assert(static_cast<int32_t>(Type_Attribution::StatEnd) == 11);
static_assert(static_cast<int32_t>(Type_Attribution::FormationLevel) == 101);
static_assert(static_cast<int32_t>(Type_Achievement::Max) == 45);
// Another value past its enum's Max, here by one: 46 against 45.
static_assert(static_cast<int32_t>(Type_Achievement::StageClearCheck) == 46);
static_assert(static_cast<int32_t>(Type_Condition::sacrifice) == 75);
static_assert(static_cast<int32_t>(Type_AIMacro_SkillCondition::awaken_control) == 110);
static_assert(static_cast<int32_t>(Type_Account::Test_Apple_Failed) == 1003);
static_assert(static_cast<int32_t>(Type_Contents::Root_DailyDungeon_Treasure_Fountain) == 99);
// UR is 5 in a table of five entries, so the grades are not numbered 0 to 4 and a grade cannot
// serve directly as an index into five slots.
static_assert(static_cast<int32_t>(Type_ValkyrieGrade::UR) == 5);

TEST(SharedKinds, NamesTheDesignReliesOn)
{
    EXPECT_EQ(EnumToString(SceneName::LobbyScene), "LobbyScene"); // a scene loads by its value's name
    EXPECT_EQ(EnumFromString<SceneName>("BattleMazeScene"), SceneName::BattleMazeScene);
    EXPECT_EQ(EnumToString(Type_Attribution::None), "StatStart"); // 0 has two names
    EXPECT_EQ(EnumFromString<Type_Attribution>("None"), Type_Attribution::None);
    // The table holds this name in lower case; the capital S must not matter to this look-up.
    EXPECT_EQ(EnumFromStringIgnoreCase<Type_Condition>("Stun"), Type_Condition::stun);
    EXPECT_EQ(EnumToString(Type_Condition::private_veltranatsuha_attack_up),
              "private_veltranatsuha_attack_up");
    // The spelling of this name and the next is table data: changing a letter alters the
    // fingerprint and breaks look-ups by the old name.
    EXPECT_EQ(EnumToString(Type_BoxGrade::Rrare), "Rrare");
    EXPECT_EQ(EnumToString(Type_Attack::Refection), "Refection");
    // Numbers the lists skip have no name.
    EXPECT_EQ(EnumToString(static_cast<Type_Achievement>(39)), "");
    // 42 is a skipped number here, although the table also happens to have 42 entries.
    EXPECT_EQ(EnumToString(static_cast<Type_Achievement>(42)), "");
    EXPECT_EQ(EnumToString(static_cast<Type_Contents>(15)), "");
    EXPECT_EQ(EnumToString(static_cast<Type_GameEvent>(4)), "");
    // 9 falls in the gap between GuildRaid at 8 and Maze at 994.
    EXPECT_EQ(EnumToString(static_cast<Type_Stage>(9)), "");
}

// These ids compare with plain numbers without a cast, unlike the enums above.
static_assert(ID_Currency::Diamond == 1 && ID_Currency::LobbyBack == 16);
static_assert(ID_Currency::CashDiamond == 101 && ID_Currency::Valkyrie == 999);
static_assert(ID_Item::PieceBase_Material_1 == 1 && ID_Item::Skill_Max_Kit == 51);
static_assert(ID_Item::EtherPiece == 110 && ID_Item::MazeRevivalPotion == 3001 && ID_Item::Key == 9000);
static_assert(ID_Item::Gacha_Ticket_Tutorial == 6005 && ID_Item::GuildRaid_ticket_Hard == 10006);
static_assert(ID_Item::Event_Bingo_Coin == 20005);
static_assert(ID_ShopGoods::MazeRevivalPotion == 3306 && ID_ShopGoods::VeltraPass == 10026);
static_assert(ID_Help::Management_Infomation == 11 && ID_Help::Trans == 42);
static_assert(ID_ToolTip::CustomGacha == 36);
static_assert(ID_Tutorial::PvP3vs3 == 27 && ID_EnterTutorial::GuildRaid == 6 &&
              ID_UnlockTutorial::PvP3vs3 == 9);
static_assert(ID_RewardVideo::double_reward_id == 6 && ID_RewardVideo::product_reset_id == 7);
// The same group holds numeric ids and text ids. Comparing text in a static_assert needs constants
// that compare by content, as string_view does, not by address.
static_assert(ID_RewardVideo::stage_lose_reward == "stage_lose_reward");
static_assert(Name_AssetBundle::uibundle == "uibundle" && Name_AssetBundle::textmesh == "textmesh");
// The closing slash is part of the constant, so a file name can be appended directly.
static_assert(ResourcesPath::CharactersMaterials == "Characters/Materials/");
static_assert(ResourcesPath::ExplorationIcon == "ExplorationIcon/");
static_assert(Tag::UICamera == "UICamera" && SortingLayerName::Defalut == "Defalut");
static_assert(Type_Define::MaxPlayCardCount == 8 && Type_Define::Default_PlayCardCount == 4);

TEST(NameConstants, WindowUINames)
{
    struct Case
    {
        std::string_view constant;
        std::string_view templateName;
    };
    // Pairs a constant's value with the literal template name. Several cannot be worked out from
    // the constant: Transcendence_Animation_SR leads to a name ending in _R, and the one ending in
    // _SSR to _SR.
    const Case cases[] = {
        {WindowUIName::Intro, "UIIntro"},
        {WindowUIName::OnlyDevPage, "UIOnlyDevPage"},
        {WindowUIName::Lobby, "UILobby_01"}, // not "UILobby"
        {WindowUIName::AbnormalState, "UIAbnormal state"},
        {WindowUIName::PvP_Loading, "UIPVP3vs3_Loading"},
        {WindowUIName::PvP3vs3_Loading, "UIPVP3vs3_Loading"},
        {WindowUIName::Transcendence_Animation_SR, "UI_Transcendence_R"},
        {WindowUIName::Transcendence_Animation_SSR, "UI_Transcendence_SR"},
        {WindowUIName::SingIn, "Popup_Sing_In"},
        {WindowUIName::Guild_UseRaidGuildCoin, "UIPop_UseRaidCoin"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.constant, c.templateName);

    // The whole table: 164 constants, unique names, one template shared by two constants.
    uint64_t h = 0xcbf29ce484222325u;
    std::set<std::string_view> constants, templates;
    for (const WindowUIName::Entry& e : WindowUIName::Entries)
    {
        // The template name comes before the constant here, the reverse of a guess from the enum
        // tables' value-then-name order, and the order of Entries counts too.
        h = Fnv1a(h, std::string(e.templateName) + " " + std::string(e.constant) + "\n");
        constants.insert(e.constant);
        templates.insert(e.templateName);
    }
    EXPECT_EQ(std::size(WindowUIName::Entries), 164u);
    EXPECT_EQ(constants.size(), 164u);
    // One less than the constants, because PvP_Loading and PvP3vs3_Loading both lead to
    // "UIPVP3vs3_Loading". A second shared template would give 162 and fail.
    EXPECT_EQ(templates.size(), 163u);
    EXPECT_EQ(h, 0x9b9fc57da0b49e39u);
}
