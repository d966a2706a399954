// The navigation table: one entry per target, built once when the controller is created.

#include <memory>

#include "core/Msg_DeliveryData.h"
#include "core/Type_Affiliation.h"
#include "ui/NavigationController.h"

namespace
{

using N = Type_Navigation;
using C = Type_Contents;
using M = MessageID;

/// `message` wrapped in `depth` Call_Message_Delay records: it goes out `depth` frames after
/// the entry is delivered.
std::shared_ptr<Msg_DeliveryData> Delay(int depth, MessageID message, engine::Payload data = {})
{
    // The innermost record is the real message and the only one that carries `data`; the loop
    // below only adds layers around it.
    auto record = std::make_shared<Msg_DeliveryData>(message, std::move(data));
    // Each turn makes the record so far the payload of a new one. Depth 2 gives Call_Message_Delay
    // holding Call_Message_Delay holding `message`; depth 0 skips the loop and returns the plain
    // message.
    for (int i = 0; i < depth; ++i)
        record = std::make_shared<Msg_DeliveryData>(M::Call_Message_Delay, engine::Payload(record));
    return record;
}

// The payload holds a shared pointer to a UIStageWorldInfo, not the bare id, so the handler of the
// message has to read that type.
engine::Payload World(int32_t id) { return engine::Payload(std::make_shared<UIStageWorldInfo>(UIStageWorldInfo{id})); }

} // namespace

// Creates the entry for `navigation`, with the message that opens its window as the first one
// added here. `nickName` changes only the name the entry is built with: Shop_Package gets its
// enumerator text, while its window message still carries "UIShop_01".
void NavigationController::SetNavigationInfo(Table& table, Type_Navigation navigation, const std::string& uiName,
                                             const std::string& checkUIName, bool nickName,
                                             Type_Contents lockCheckContents)
{
    auto info = std::make_shared<NavigationInfo>(nickName ? std::string(EnumToString(navigation)) : uiName,
                                                 lockCheckContents);
    // The way a window opens is picked by the enumerator's number, so renumbering Type_Navigation
    // changes the behaviour of the targets tested below.
    const auto value = static_cast<int32_t>(navigation);
    // Popup targets leave this branch without a SetShowCheckUIName call, so `checkUIName` has no
    // effect for them.
    if (value == 64 || value == 500 || value == 501 || value == 502)
    {
        info->AddMessage(M::Call_UI_Push_Popup, uiName);
    }
    else
    {
        // Both ends of the range count: 35 and 39 push their window, while 34 and 40 replace it
        // through Call_UI_Set.
        const bool push = (value >= 35 && value <= 39) || value == 54;
        info->AddMessage(push ? M::Call_UI_Push : M::Call_UI_Set, uiName);
        // An empty check name falls back to the window name, so a call with "UINotice" and "" that
        // gets here checks for "UINotice". With both empty, the check name stays empty.
        info->SetShowCheckUIName(checkUIName.empty() ? uiName : checkUIName);
    }
    // `info` is moved into the table and is null afterwards, so every change to the entry has to
    // come before this line.
    table.Set(navigation, std::move(info));
}

// Appends an undelayed message to an entry that SetNavigationInfo has already stored. For a target
// with no entry the message is dropped without any error, so the set call must come first.
void NavigationController::AddNavigationInfo(Table& table, Type_Navigation navigation, MessageID messageID,
                                             engine::Payload data)
{
    if (auto* info = table.Find(navigation))
        (*info)->AddMessage(messageID, std::move(data));
}

// Each target is built in two steps: `set` stores the entry with its window message, then `add`
// and `addDelayed` append what the window needs once requested. Append order is list order, so
// keep the calls for one target in the sequence its messages should have.
NavigationController::Table NavigationController::BuildNavigationTable()
{
    Table t;
    const std::string shop = "UIShop_01";
    const std::string management = "UICharacterManagement";
    const std::string info = "UICharacterInfo_01";
    const std::string workshop = "UIWorkshop_Main_Reset_new";
    const std::string recruit = "UIRecruit_new";
    const std::string dungeon = "UIAstrone_Dungeon";
    const std::string tower = "UIIllusion_Tower";
    const std::string stage = "UIStage";
    const auto add = [&t](N n, M m, engine::Payload p = {}) { AddNavigationInfo(t, n, m, std::move(p)); };
    // Pushes a ready-made Delay record straight into the list, where `add` lets AddMessage build
    // one. Depth is not cumulative: successive steps need rising depths such as 1, 2, 3, since two
    // records of depth 1 come due in the same frame.
    const auto addDelayed = [&t](N n, int depth, M m, engine::Payload p = {})
    {
        if (auto* entry = t.Find(n))
            (*entry)->AddMessageInfos.push_back(Delay(depth, m, std::move(p)));
    };
    const auto set = [&t](N n, const std::string& ui, const std::string& check, bool nick, C lock = C::None)
    { SetNavigationInfo(t, n, ui, check, nick, lock); };
    // Opens the shop and selects a tab with no delay between the two. Several targets may share a
    // tab; Shop_Comet and Shop_Meteor both select Generic and differ in their entry name.
    const auto shopTab = [&](N n, UIShopWindowTap tab)
    {
        set(n, shop, shop, true);
        add(n, M::Event_Shop_Click_Tap, tab);
    };

    set(N::Shop, shop, shop, false);
    set(N::Shop1, shop, shop, false);
    shopTab(N::Shop_Package, UIShopWindowTap::Secret);
    shopTab(N::Shop_Booster, UIShopWindowTap::Monthly);
    shopTab(N::Shop_Comet, UIShopWindowTap::Generic);
    set(N::Shop2, shop, shop, false);
    shopTab(N::Shop_TradeCenter_Randomshop, UIShopWindowTap::Luck);
    shopTab(N::Shop_TradeCenter_TavrinAvatar, UIShopWindowTap::Token);
    set(N::Shop_TradeCenter_PvP, "UIPvP_01", "UIPvP_01", true, C::PvP);
    // The popup is requested at depth 1 and told its trade type at depth 2, so the type follows
    // one frame after the request.
    addDelayed(N::Shop_TradeCenter_PvP, 1, M::Call_UI_Push_Popup, "UIShop_popup");
    addDelayed(N::Shop_TradeCenter_PvP, 2, M::Event_Shop_Popup_Set_Type, UIShopTradeType::Arena);
    shopTab(N::Shop_TradeCenter_Exchange, UIShopWindowTap::Token);
    addDelayed(N::Shop_TradeCenter_Exchange, 1, M::Call_UI_Push_Popup, "UIShop_TradeToken");
    set(N::Shop_TradeCenter_Guild, "UIGuild", "UIGuild", true, C::Guild);
    addDelayed(N::Shop_TradeCenter_Guild, 1, M::Call_Guild_Shop);
    shopTab(N::Shop_Locker_Storage, UIShopWindowTap::Locker);

    set(N::TavrinManagement, management, management, false);
    // The heroine entry is filled in at each move (SetMessage).
    const auto heroineInfo = [&](N n, C lock, std::optional<UICharacterInfoTap> tab)
    {
        set(n, management, info, true, lock);
        // The window message opens the management screen, and the info window goes on top of it a
        // frame later. That is why the check name is `info` and not `management`.
        addDelayed(n, 1, M::Call_UI_Push_Popup, info);
        // Appended with an empty payload, one frame after the popup request and before any tab
        // change.
        addDelayed(n, 2, M::Event_CharacterInfo_ValkyrieData);
        // Without a tab, as for TavrinManagement_Info, the depth 3 record is left out and no tab
        // change is sent.
        if (tab)
            addDelayed(n, 3, M::Event_CharacterInfo_ChangedTap, *tab);
    };
    heroineInfo(N::TavrinManagement_Info, C::None, std::nullopt);
    heroineInfo(N::TavrinManagement_Info_Level, C::ExpPotion, UICharacterInfoTap::Level);
    heroineInfo(N::TavrinManagement_Info_Skill, C::None, UICharacterInfoTap::Skill);
    heroineInfo(N::TavrinManagement_Info_Equipment, C::Equipment, UICharacterInfoTap::Equipment);
    heroineInfo(N::TavrinManagement_Info_Equipment_Enchant, C::Equipment, UICharacterInfoTap::Equipment);
    heroineInfo(N::TavrinManagement_Info_Awake, C::Promote, UICharacterInfoTap::Awaken);
    heroineInfo(N::TavrinManagement_TargetInfo_Awake, C::Promote, UICharacterInfoTap::Awaken);
    heroineInfo(N::TavrinManagement_TargetInfo_Rebirth, C::Rebirth, UICharacterInfoTap::Rebirth);

    set(N::TavrinProduction, recruit, recruit, true, C::ProductPiece);
    add(N::TavrinProduction, M::Event_Recruit_ChangeTap, UIRecruitTap::CraftTokens);
    // These targets get the same window and no tab message; as `nick` is false, their entries also
    // share the name "UIGacha".
    for (N n : {N::Gacha, N::Gacha_Normal, N::Gacha_Custom, N::Gacha_Limit})
        set(n, "UIGacha", "UIGacha", false);
    set(N::Research, workshop, workshop, true, C::AffiliationResearch);
    add(N::Research, M::Event_Workshop_ChangedTap, UIWorkshopTap::Affiliation);
    set(N::Research_Grind, recruit, recruit, true, C::ProductPiece);
    add(N::Research_Grind, M::Event_Recruit_ChangeTap, UIRecruitTap::DismantleToken);
    const std::pair<N, Type_Affiliation> affiliations[] = {
        {N::Research_Affiliation_Rosemary, Type_Affiliation::Rosemary},
        {N::Research_Affiliation_Volkslock, Type_Affiliation::Volkslock},
        {N::Research_Affiliation_Fairysong, Type_Affiliation::Fairysong},
        {N::Research_Affiliation_Zwaensara, Type_Affiliation::Zwaensara},
        {N::Research_Affiliation_Asirian, Type_Affiliation::Asirian},
    };
    for (const auto& [n, affiliation] : affiliations)
    {
        set(n, workshop, workshop, true, C::AffiliationResearch);
        // The workshop must be on its affiliation tab first; the specific affiliation is then
        // chosen a frame later by the depth 1 record.
        add(n, M::Event_Workshop_ChangedTap, UIWorkshopTap::Affiliation);
        addDelayed(n, 1, M::Event_Workshop_Affiliation_Click_Tap, affiliation);
    }
    set(N::Collection, "UICollection", "UICollection", false);
    set(N::Bag, "UIBag", "UIBag", false);

    set(N::Achievement, "UIAchievement", "UIAchievement", false, C::Achievement);
    set(N::Achievement_Mission, "UIAchievement", "UIAchievement", false, C::Achievement);
    set(N::Achievement_Achievement, "UIAchievement", "UIAchievement", false, C::Achievement);
    // Achievement and Achievement_Mission open the same window but send no tab message; only this
    // target asks for a tab.
    addDelayed(N::Achievement_Achievement, 1, M::Event_Achievement_Click_Tap, UIAchievementTap::Tap2_Achievemnet);
    set(N::Achievement_Daily, "UIVeltraPass", "UIVeltraPass", false);
    addDelayed(N::Achievement_Daily, 1, M::Event_VeltraPath_OnClick_Tap, UIVeltraPassTap::Daily);
    set(N::Achievement_Weekly, "UIVeltraPass", "UIVeltraPass", false);
    addDelayed(N::Achievement_Weekly, 1, M::Event_VeltraPath_OnClick_Tap, UIVeltraPassTap::Weekly);

    set(N::World, "UIWorld", "UIWorld", false);
    const std::pair<N, int32_t> worlds[] = {
        {N::World_Local1, 1}, {N::World_Local2, 2}, {N::World_Local3, 3}, {N::World_Local4, 4},
        {N::World_Local5, 5}, {N::World_Local6, 6}, {N::World_Local7, 7}, {N::World_Local8, 8},
    };
    // World_Local3, for example, opens "UIStage" and sends Event_StageLobby_Enter with world id 3.
    // A new world needs only a new pair above.
    for (const auto& [n, world] : worlds)
    {
        set(n, stage, stage, true);
        add(n, M::Event_StageLobby_Enter, World(world));
    }
    set(N::World_Tower_Lobby, tower, tower, false, C::New_Tower);
    set(N::World_Dungeon, dungeon, dungeon, false, C::DailyDungeon_Treasure_Fountain);
    set(N::World_Dungeon_Ether, dungeon, dungeon, false, C::DailyDungeon_Ether);
    add(N::World_Dungeon_Ether, M::Event_AstroneDungeon_ChangedTap_Immedi, UIAstroneDungeonTap::Mine);
    set(N::World_Dungeon_Treasure, dungeon, dungeon, false, C::DailyDungeon_Treasure_Fountain);
    add(N::World_Dungeon_Treasure, M::Event_AstroneDungeon_ChangedTap_Immedi, UIAstroneDungeonTap::Treasure);
    set(N::World_Dungeon_Fountain, dungeon, dungeon, false, C::DailyDungeon_Treasure_Fountain);
    add(N::World_Dungeon_Fountain, M::Event_AstroneDungeon_ChangedTap_Immedi, UIAstroneDungeonTap::Health);
    set(N::World_Search, "UIWorld", "UIWorld", true, C::Search);
    add(N::World_Search, M::Event_World_Tab_Change, false);
    set(N::World_SearchReward, "UISearchRewardLobby", "UISearchRewardLobby", false, C::Search);

    set(N::Event, "UILobby_01", "UIEvent", false);
    // The window message opens the lobby and the event screen is requested a frame later, so the
    // check name is "UIEvent" while the window name is "UILobby_01".
    addDelayed(N::Event, 1, M::Call_Event_Show_Net);
    set(N::Mail, "UIMail", "UIMail", false);
    set(N::PvP, "UIPvP_01", "UIPvP_01", false, C::PvP);
    set(N::Guild, "UIGuild", "UIGuild", false, C::Guild);
    set(N::Lobby, "UILobby_01", "UILobby_01", false);
    set(N::Lobby_MegaMenu, "UILobby_01", "UILobby_01", false);
    add(N::Lobby_MegaMenu, M::Call_MegaMenu_Show);
    set(N::PvP3vs3, "UIPvP3vs3", "UIPvP3vs3", false, C::PvP3vs3);
    shopTab(N::Shop_Meteor, UIShopWindowTap::Generic);
    set(N::HalloweenStage, stage, CheckNameNewYearStageList, true);
    // Uses the same stage window as the worlds above, but with id 100 and its own check name.
    add(N::HalloweenStage, M::Event_StageLobby_Enter, World(100));
    set(N::LobbyChange, "UILobby_01", "UILobby_01", false);
    addDelayed(N::LobbyChange, 1, M::Call_UI_Push_Popup, "UILobby_Change_01");
    shopTab(N::Shop_SpecialTrade, UIShopWindowTap::Generic);
    set(N::VeltraPath, "UIVeltraPass", "", false);
    set(N::Maze, "UIMazeMode_Main", "UIMazeMode_Main", false, C::Maze);
    set(N::Research_ValkyrieReset, workshop, workshop, true, C::ValyrieReset);
    add(N::Research_ValkyrieReset, M::Event_Workshop_ChangedTap, UIWorkshopTap::ValKyrieReset);
    set(N::Workshop_Trans, workshop, workshop, true, C::HeroesUpgrade);
    add(N::Workshop_Trans, M::Event_Workshop_ChangedTap, UIWorkshopTap::Trans);
    set(N::Event_Empire, "UILobby_01", "UIEvent", false);
    addDelayed(N::Event_Empire, 1, M::Call_Event_Show_Net);
    // The tower targets carry no message telling them apart, so each opens the same window as
    // World_Tower_Lobby.
    for (N n : {N::World_Tower_1, N::World_Tower_2, N::World_Tower_3})
        set(n, tower, tower, false, C::New_Tower);
    set(N::GuildRaid, "UIGuild", "UIGuild", false, C::Guild);
    addDelayed(N::GuildRaid, 1, M::Call_Guild_RequsetCooperativeUIOpen);
    set(N::Notice, "UINotice", "", false);
    set(N::Help, "UIHelp", "", false);
    set(N::Setting, "UISetting", "", false);
    set(N::Team, "UITeam_Main", "UITeam_Main", false);
    set(N::Story, "UIStory", "UIStory", false);
    add(N::Story, M::Event_Story_FilterChange, UIStoryFilter::Main);
    // Sets an empty name: the window stack then only releases input (see the controller).
    set(N::StageExit, "", "", false);

    // Every list ends with Event_Navigation_End one frame after its last entry.
    for (auto& entry : t.Values())
        entry->AddMessageInfos.push_back(Delay(1, M::Event_Navigation_End));
    // New targets and messages belong above the closing loop: a message added after it would sit
    // behind the end record in its list, and a target set after it would have no end record.
    return t;
}
