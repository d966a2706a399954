// The navigation table read back row by row.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Msg_DeliveryData.h"
#include "core/Type_Affiliation.h"
#include "ui/NavigationController.h"

namespace
{

// How a target's window is opened. The first test maps Set to Call_UI_Set, Push to Call_UI_Push
// and Popup to Call_UI_Push_Popup.
enum class Opens { Set, Push, Popup };

// One expected message between the opening entry and the closing entry, written without its
// wrappers. The table stores nested records, so the test unwraps an entry first and compares the
// number of wrappers with depth.
struct Further
{
    int depth;       // Call_Message_Delay wrappings
    MessageID id;
    std::string arg; // the payload as Describe writes it; "" for none
};

// One expected target. The row says nothing of the closing Event_Navigation_End entry, because the
// test checks that one the same way for each target.
struct Row
{
    // The Type_Navigation number, cast back to the enum for the lookup. Rows are therefore found
    // by value and not by their position in the list.
    int value;
    // The expected payload of the opening message, and also the expected WindowName unless nick is
    // set. Target 2 opens "UIShop_01" while its WindowName must be the enumerator name of value 2.
    const char* window;
    Opens opens;
    bool nick;            // T: matched by the target's own name
    // Compared with ShowCheckUIName(). It can differ from window: target 13 opens
    // "UICharacterManagement" but expects "UICharacterInfo_01" here.
    const char* curtain;  // "" : no curtain
    Type_Contents lock;
    std::vector<Further> further;
};

// Tries a single enum type. When the payload does not hold an E, out stays untouched and the
// result is false, so calls for several types can be chained with ||.
template <typename E> bool Put(const engine::Payload& p, std::string& out)
{
    if (const auto* v = p.As<E>())
    {
        out = std::string(EnumToString(*v));
        return true;
    }
    return false;
}

// Gives a payload as text so that a row can state what it expects as a plain string. An empty
// payload reads "", while a type missing from the tries below reads "?", which makes an unexpected
// type differ from no payload.
std::string Describe(const engine::Payload& p)
{
    std::string out;
    if (p.IsEmpty())
        return out;
    if (const auto* s = p.As<std::string>())
        return *s;
    if (const auto* b = p.As<bool>())
        return *b ? "true" : "false";
    // Must match the text that Stage() builds: WorldID 3 reads "World 3" on both sides.
    if (const auto world = p.As<UIStageWorldInfo>())
        return "World " + std::to_string(world->WorldID);
    // The chain stops at the first type that matches, with out holding the enumerator's name and
    // not its number. A new kind of tab payload has to be added here before a row can name it.
    if (Put<UIShopWindowTap>(p, out) || Put<UIShopTradeType>(p, out) || Put<UICharacterInfoTap>(p, out) ||
        Put<UIRecruitTap>(p, out) || Put<UIWorkshopTap>(p, out) || Put<Type_Affiliation>(p, out) ||
        Put<UIAchievementTap>(p, out) || Put<UIVeltraPassTap>(p, out) || Put<UIAstroneDungeonTap>(p, out) ||
        Put<UIStoryFilter>(p, out))
        return out;
    return "?";
}

using M = MessageID;
using C = Type_Contents;
// Short names that keep a row on one or two lines. W expects WindowName to equal the window; T
// expects the target's own enumerator name.
constexpr Opens Set = Opens::Set, Push = Opens::Push, Popup = Opens::Popup;
constexpr bool W = false, T = true;

// Expected steps for targets that lead to a heroine's info window: the popup under one wrapper,
// its data under two and the tab change under three. With std::nullopt the tab step is left out,
// so target 13 has two further entries and target 14, with "Level", has three.
std::vector<Further> Heroine(std::optional<std::string> tab)
{
    std::vector<Further> f{{1, M::Call_UI_Push_Popup, "UICharacterInfo_01"}, {2, M::Event_CharacterInfo_ValkyrieData, ""}};
    if (tab)
        f.push_back({3, M::Event_CharacterInfo_ChangedTap, *tab});
    return f;
}
// Depth 0 means the tab change stands unwrapped, directly after the opening message.
std::vector<Further> ShopTab(const char* tab) { return {{0, M::Event_Shop_Click_Tap, tab}}; }
// Two steps: the workshop goes to its "Affiliation" tab first, and the faction inside that tab
// follows under one wrapper.
std::vector<Further> Affiliation(const char* faction)
{
    return {{0, M::Event_Workshop_ChangedTap, "Affiliation"}, {1, M::Event_Workshop_Affiliation_Click_Tap, faction}};
}
std::vector<Further> Stage(int world) { return {{0, M::Event_StageLobby_Enter, "World " + std::to_string(world)}}; }

// The table as the moves need it, one line per target.
const std::vector<Row>& Expected()
{
    // Built on the first call and kept, so the returned reference stays valid for the whole run.
    // Values 0 to 69 give 70 rows, 71 to 76 give six, 500 to 504 five and 1000 one: 82 together,
    // with 70 left out. Texts such as "Tap2_Achievemnet" and "ValKyrieReset" follow the spelling
    // of the enumerators, since Describe writes those names.
    static const std::vector<Row> rows = {
        {0, "UIShop_01", Set, W, "UIShop_01", C::None, {}},
        {1, "UIShop_01", Set, W, "UIShop_01", C::None, {}},
        {2, "UIShop_01", Set, T, "UIShop_01", C::None, ShopTab("Secret")},
        {3, "UIShop_01", Set, T, "UIShop_01", C::None, ShopTab("Monthly")},
        {4, "UIShop_01", Set, T, "UIShop_01", C::None, ShopTab("Generic")},
        {5, "UIShop_01", Set, W, "UIShop_01", C::None, {}},
        {6, "UIShop_01", Set, T, "UIShop_01", C::None, ShopTab("Luck")},
        {7, "UIShop_01", Set, T, "UIShop_01", C::None, ShopTab("Token")},
        {8, "UIPvP_01", Set, T, "UIPvP_01", C::PvP,
         {{1, M::Call_UI_Push_Popup, "UIShop_popup"}, {2, M::Event_Shop_Popup_Set_Type, "Arena"}}},
        {9, "UIShop_01", Set, T, "UIShop_01", C::None,
         {{0, M::Event_Shop_Click_Tap, "Token"}, {1, M::Call_UI_Push_Popup, "UIShop_TradeToken"}}},
        {10, "UIGuild", Set, T, "UIGuild", C::Guild, {{1, M::Call_Guild_Shop, ""}}},
        {11, "UIShop_01", Set, T, "UIShop_01", C::None, ShopTab("Locker")},
        {12, "UICharacterManagement", Set, W, "UICharacterManagement", C::None, {}},
        {13, "UICharacterManagement", Set, T, "UICharacterInfo_01", C::None, Heroine(std::nullopt)},
        {14, "UICharacterManagement", Set, T, "UICharacterInfo_01", C::ExpPotion, Heroine("Level")},
        {15, "UICharacterManagement", Set, T, "UICharacterInfo_01", C::None, Heroine("Skill")},
        {16, "UICharacterManagement", Set, T, "UICharacterInfo_01", C::Equipment, Heroine("Equipment")},
        {17, "UICharacterManagement", Set, T, "UICharacterInfo_01", C::Equipment, Heroine("Equipment")},
        {18, "UICharacterManagement", Set, T, "UICharacterInfo_01", C::Promote, Heroine("Awaken")},
        {19, "UICharacterManagement", Set, T, "UICharacterInfo_01", C::Promote, Heroine("Awaken")},
        {20, "UICharacterManagement", Set, T, "UICharacterInfo_01", C::Rebirth, Heroine("Rebirth")},
        {21, "UIRecruit_new", Set, T, "UIRecruit_new", C::ProductPiece, {{0, M::Event_Recruit_ChangeTap, "CraftTokens"}}},
        {22, "UIGacha", Set, W, "UIGacha", C::None, {}},
        {23, "UIGacha", Set, W, "UIGacha", C::None, {}},
        {24, "UIGacha", Set, W, "UIGacha", C::None, {}},
        {25, "UIGacha", Set, W, "UIGacha", C::None, {}},
        {26, "UIWorkshop_Main_Reset_new", Set, T, "UIWorkshop_Main_Reset_new", C::AffiliationResearch,
         {{0, M::Event_Workshop_ChangedTap, "Affiliation"}}},
        {27, "UIRecruit_new", Set, T, "UIRecruit_new", C::ProductPiece, {{0, M::Event_Recruit_ChangeTap, "DismantleToken"}}},
        {28, "UIWorkshop_Main_Reset_new", Set, T, "UIWorkshop_Main_Reset_new", C::AffiliationResearch, Affiliation("Rosemary")},
        {29, "UIWorkshop_Main_Reset_new", Set, T, "UIWorkshop_Main_Reset_new", C::AffiliationResearch, Affiliation("Volkslock")},
        {30, "UIWorkshop_Main_Reset_new", Set, T, "UIWorkshop_Main_Reset_new", C::AffiliationResearch, Affiliation("Fairysong")},
        {31, "UIWorkshop_Main_Reset_new", Set, T, "UIWorkshop_Main_Reset_new", C::AffiliationResearch, Affiliation("Zwaensara")},
        {32, "UIWorkshop_Main_Reset_new", Set, T, "UIWorkshop_Main_Reset_new", C::AffiliationResearch, Affiliation("Asirian")},
        {33, "UICollection", Set, W, "UICollection", C::None, {}},
        {34, "UIBag", Set, W, "UIBag", C::None, {}},
        {35, "UIAchievement", Push, W, "UIAchievement", C::Achievement, {}},
        {36, "UIAchievement", Push, W, "UIAchievement", C::Achievement, {}},
        {37, "UIAchievement", Push, W, "UIAchievement", C::Achievement, {{1, M::Event_Achievement_Click_Tap, "Tap2_Achievemnet"}}},
        {38, "UIVeltraPass", Push, W, "UIVeltraPass", C::None, {{1, M::Event_VeltraPath_OnClick_Tap, "Daily"}}},
        {39, "UIVeltraPass", Push, W, "UIVeltraPass", C::None, {{1, M::Event_VeltraPath_OnClick_Tap, "Weekly"}}},
        {40, "UIWorld", Set, W, "UIWorld", C::None, {}},
        {41, "UIStage", Set, T, "UIStage", C::None, Stage(1)},
        {42, "UIStage", Set, T, "UIStage", C::None, Stage(2)},
        {43, "UIStage", Set, T, "UIStage", C::None, Stage(3)},
        {44, "UIStage", Set, T, "UIStage", C::None, Stage(4)},
        {45, "UIStage", Set, T, "UIStage", C::None, Stage(5)},
        {46, "UIIllusion_Tower", Set, W, "UIIllusion_Tower", C::New_Tower, {}},
        {47, "UIAstrone_Dungeon", Set, W, "UIAstrone_Dungeon", C::DailyDungeon_Treasure_Fountain, {}},
        {48, "UIAstrone_Dungeon", Set, W, "UIAstrone_Dungeon", C::DailyDungeon_Ether,
         {{0, M::Event_AstroneDungeon_ChangedTap_Immedi, "Mine"}}},
        {49, "UIAstrone_Dungeon", Set, W, "UIAstrone_Dungeon", C::DailyDungeon_Treasure_Fountain,
         {{0, M::Event_AstroneDungeon_ChangedTap_Immedi, "Treasure"}}},
        {50, "UIAstrone_Dungeon", Set, W, "UIAstrone_Dungeon", C::DailyDungeon_Treasure_Fountain,
         {{0, M::Event_AstroneDungeon_ChangedTap_Immedi, "Health"}}},
        {51, "UIWorld", Set, T, "UIWorld", C::Search, {{0, M::Event_World_Tab_Change, "false"}}},
        {52, "UISearchRewardLobby", Set, W, "UISearchRewardLobby", C::Search, {}},
        {53, "UILobby_01", Set, W, "UIEvent", C::None, {{1, M::Call_Event_Show_Net, ""}}},
        {54, "UIMail", Push, W, "UIMail", C::None, {}},
        {55, "UIPvP_01", Set, W, "UIPvP_01", C::PvP, {}},
        {56, "UIGuild", Set, W, "UIGuild", C::Guild, {}},
        {57, "UILobby_01", Set, W, "UILobby_01", C::None, {}},
        {58, "UILobby_01", Set, W, "UILobby_01", C::None, {{0, M::Call_MegaMenu_Show, ""}}},
        {59, "UIPvP3vs3", Set, W, "UIPvP3vs3", C::PvP3vs3, {}},
        {60, "UIShop_01", Set, T, "UIShop_01", C::None, ShopTab("Generic")},
        {61, "UIStage", Set, T, "NewYearStageList", C::None, Stage(100)},
        {62, "UILobby_01", Set, W, "UILobby_01", C::None, {{1, M::Call_UI_Push_Popup, "UILobby_Change_01"}}},
        {63, "UIShop_01", Set, T, "UIShop_01", C::None, ShopTab("Generic")},
        {64, "UIVeltraPass", Popup, W, "", C::None, {}},
        {65, "UIMazeMode_Main", Set, W, "UIMazeMode_Main", C::Maze, {}},
        {66, "UIWorkshop_Main_Reset_new", Set, T, "UIWorkshop_Main_Reset_new", C::ValyrieReset,
         {{0, M::Event_Workshop_ChangedTap, "ValKyrieReset"}}},
        {67, "UIStage", Set, T, "UIStage", C::None, Stage(6)},
        {68, "UIStage", Set, T, "UIStage", C::None, Stage(7)},
        {69, "UIStage", Set, T, "UIStage", C::None, Stage(8)},
        {71, "UIWorkshop_Main_Reset_new", Set, T, "UIWorkshop_Main_Reset_new", C::HeroesUpgrade,
         {{0, M::Event_Workshop_ChangedTap, "Trans"}}},
        {72, "UILobby_01", Set, W, "UIEvent", C::None, {{1, M::Call_Event_Show_Net, ""}}},
        {73, "UIIllusion_Tower", Set, W, "UIIllusion_Tower", C::New_Tower, {}},
        {74, "UIIllusion_Tower", Set, W, "UIIllusion_Tower", C::New_Tower, {}},
        {75, "UIIllusion_Tower", Set, W, "UIIllusion_Tower", C::New_Tower, {}},
        {76, "UIGuild", Set, W, "UIGuild", C::Guild, {{1, M::Call_Guild_RequsetCooperativeUIOpen, ""}}},
        {500, "UINotice", Popup, W, "", C::None, {}},
        {501, "UIHelp", Popup, W, "", C::None, {}},
        {502, "UISetting", Popup, W, "", C::None, {}},
        {503, "UITeam_Main", Set, W, "UITeam_Main", C::None, {}},
        {504, "UIStory", Set, W, "UIStory", C::None, {{0, M::Event_Story_FilterChange, "Main"}}},
        {1000, "", Set, W, "", C::None, {}},
    };
    return rows;
}

// Unwraps Call_Message_Delay records: the depth and the innermost record.
std::pair<int, std::shared_ptr<Msg_DeliveryData>> Unwrap(std::shared_ptr<Msg_DeliveryData> record)
{
    int depth = 0;
    // Stops at the first record that is not a delay. If a delay carries something other than a
    // record, the result is null with that wrapper counted, which is why callers check the pointer
    // before they read it.
    while (record && record->SendMessageID == M::Call_Message_Delay)
    {
        record = record->SendMessageData.As<Msg_DeliveryData>();
        ++depth;
    }
    return {depth, record};
}

// Compares the built table with Expected() in both directions: each row must be found with the
// right content, and the counts rule out additional targets.
TEST(NavigationTable, EveryTargetHasItsRowAndNoOther)
{
    const auto table = NavigationController::BuildNavigationTable();
    // Finding the 82 distinct rows in a table of 82 entries leaves no room for an unlisted one. A
    // new target therefore needs an enumerator, a table entry, a row here and all three counts
    // raised.
    EXPECT_EQ(table.Count(), 82);
    EXPECT_EQ(Expected().size(), 82u);
    EXPECT_EQ(EnumEntries<Type_Navigation>().size(), 82u);
    // 70 is the gap in the numbering. A value without an enumerator gives an empty name, and the
    // loop below relies on the same rule to reject a row with an unknown number.
    EXPECT_TRUE(EnumToString(static_cast<Type_Navigation>(70)).empty());

    for (const Row& row : Expected())
    {
        SCOPED_TRACE("target " + std::to_string(row.value));
        const auto target = static_cast<Type_Navigation>(row.value);
        // The ASSERT checks end the whole test at the first failure, because the lines after them
        // dereference what they have checked.
        ASSERT_FALSE(EnumToString(target).empty());
        const auto* found = table.Find(target);
        ASSERT_NE(found, nullptr);
        // Find returns a pointer to the stored element, which is itself a pointer to the info,
        // hence the two dereferences.
        const NavigationController::NavigationInfo& info = **found;

        EXPECT_EQ(info.WindowName, row.nick ? std::string(EnumToString(target)) : std::string(row.window));
        EXPECT_EQ(info.ShowCheckUIName(), row.curtain);
        EXPECT_EQ(info.LockCheckContents, row.lock);

        // Opening message, the further entries, then the end of the move one frame later.
        ASSERT_EQ(info.AddMessageInfos.size(), row.further.size() + 2);
        // The size check above demands at least two entries, so front() exists. For target 14
        // there are five: the opening at index 0, the further ones at 1 to 3 and the end at 4.
        const auto& first = info.AddMessageInfos.front();
        const MessageID opening = row.opens == Set    ? M::Call_UI_Set
                                  : row.opens == Push ? M::Call_UI_Push
                                                      : M::Call_UI_Push_Popup;
        EXPECT_EQ(first->SendMessageID, opening);
        // The opening message names the real window even for rows with nick set, where WindowName
        // holds something else.
        EXPECT_EQ(Describe(first->SendMessageData), row.window);
        for (std::size_t i = 0; i < row.further.size(); ++i)
        {
            SCOPED_TRACE("entry " + std::to_string(i + 1));
            // The index is shifted by one to step over the opening message.
            const auto [depth, inner] = Unwrap(info.AddMessageInfos[i + 1]);
            ASSERT_NE(inner, nullptr);
            EXPECT_EQ(depth, row.further[i].depth);
            EXPECT_EQ(inner->SendMessageID, row.further[i].id);
            EXPECT_EQ(Describe(inner->SendMessageData), row.further[i].arg);
        }
        // The end must sit under exactly one wrapper, whatever the depth of the entries before it.
        // Target 14 has a step of depth 3 and still ends with depth 1.
        const auto [depth, end] = Unwrap(info.AddMessageInfos.back());
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(depth, 1);
        EXPECT_EQ(end->SendMessageID, M::Event_Navigation_End);
        EXPECT_TRUE(end->SendMessageData.IsEmpty());
    }
}

// Pins down how SetMessage searches: it looks through two delay wrappers, changes the first entry
// that carries the id and leaves later ones alone.
TEST(NavigationTable, SetMessageReplacesTheFirstMatchUpToTwoLevelsDeep)
{
    NavigationController::NavigationInfo info("UIStage");
    info.AddMessage(M::Call_UI_Set, "UIStage");
    // Entry 1 holds the searched id under two wrappers with the value 1. It is pushed by hand to
    // control the nesting.
    info.AddMessageInfos.push_back(std::make_shared<Msg_DeliveryData>(
        M::Call_Message_Delay,
        std::make_shared<Msg_DeliveryData>(M::Call_Message_Delay,
                                           std::make_shared<Msg_DeliveryData>(M::Event_CharacterInfo_ValkyrieData, 1))));
    // Entry 2 holds the same id unwrapped with the value 2, so a search that preferred unwrapped
    // entries would change the wrong one.
    info.AddMessage(M::Event_CharacterInfo_ValkyrieData, 2);

    info.SetMessage(M::Event_CharacterInfo_ValkyrieData, 7);
    // The first match went from 1 to 7 inside its wrappers, and the second match keeps its 2.
    EXPECT_EQ(*Unwrap(info.AddMessageInfos[1]).second->SendMessageData.As<int32_t>(), 7);
    EXPECT_EQ(*info.AddMessageInfos[2]->SendMessageData.As<int32_t>(), 2);

    info.SetMessage(M::Call_Guild_Shop, 9); // no entry carries it: nothing changes
    EXPECT_EQ(*Unwrap(info.AddMessageInfos[1]).second->SendMessageData.As<int32_t>(), 7);
}

} // namespace
