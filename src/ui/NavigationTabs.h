#pragma once
// The tab kinds and small records that navigation sends to the content screens it opens.
// The screens themselves belong to their own subsystems; these values travel as payloads.
// Numbers are part of the screens' message contracts: keep them exactly as listed.

#include <cstdint>
#include <memory>

#include "core/EnumName.h"

class Data_Tower;
class Data_User;
class Table_Story;

// clang-format off

/// Tabs of the heroine info window "UICharacterInfo_01" (Event_CharacterInfo_ChangedTap).
#define GC_LIST_UICharacterInfoTap(X) \
    X(None, 0) X(Stat, 1) X(Level, 2) X(Skill, 3) X(Equipment, 4) X(Awaken, 5) X(Rebirth, 6)
GC_ENUM(UICharacterInfoTap, GC_LIST_UICharacterInfoTap);

/// Tabs of the recruit window "UIRecruit_new" (Event_Recruit_ChangeTap).
#define GC_LIST_UIRecruitTap(X) X(None, 0) X(CraftTokens, 1) X(DismantleToken, 2)
GC_ENUM(UIRecruitTap, GC_LIST_UIRecruitTap);

/// Tabs of the workshop window "UIWorkshop_Main_Reset_new" (Event_Workshop_ChangedTap).
#define GC_LIST_UIWorkshopTap(X) X(None, 0) X(ValkyrieGrind, 1) X(Affiliation, 2) X(ValKyrieReset, 3) X(Trans, 4)
GC_ENUM(UIWorkshopTap, GC_LIST_UIWorkshopTap);

/// Tabs of the shop window "UIShop_01" (Event_Shop_Click_Tap).
#define GC_LIST_UIShopWindowTap(X) \
    X(None, 0) X(Limited, 1) X(Generic, 2) X(Luck, 3) X(Token, 4) X(Secret, 5) X(Monthly, 6) X(Locker, 7)
GC_ENUM(UIShopWindowTap, GC_LIST_UIShopWindowTap);

/// Kinds of exchange list of the popup "UIShop_popup" (Event_Shop_Popup_Set_Type).
#define GC_LIST_UIShopTradeType(X) \
    X(Arena, 1) X(Guild, 2) X(Tavrin, 3) X(Arena_33, 4) X(ThanksGiving, 5) X(Item, 6)
GC_ENUM(UIShopTradeType, GC_LIST_UIShopTradeType);

/// Tabs of the achievement window "UIAchievement" (Event_Achievement_Click_Tap).
#define GC_LIST_UIAchievementTap(X) \
    X(Tap1_Mission, 0) X(Tap2_Achievemnet, 1) X(Tap3_DailyMission, 2) X(Tap4_WeeklyMission, 3)
GC_ENUM(UIAchievementTap, GC_LIST_UIAchievementTap);

/// Tabs of the season-pass window "UIVeltraPass" (Event_VeltraPath_OnClick_Tap).
#define GC_LIST_UIVeltraPassTap(X) X(Reward, 0) X(Daily, 1) X(Weekly, 2)
GC_ENUM(UIVeltraPassTap, GC_LIST_UIVeltraPassTap);

/// Tabs of the daily dungeon window "UIAstrone_Dungeon" (Event_AstroneDungeon_ChangedTap_Immedi).
#define GC_LIST_UIAstroneDungeonTap(X) X(None, 0) X(Mine, 1) X(Treasure, 2) X(Health, 3)
GC_ENUM(UIAstroneDungeonTap, GC_LIST_UIAstroneDungeonTap);

/// Filters of the story window "UIStory" (Event_Story_FilterChange).
#define GC_LIST_UIStoryFilter(X) X(Main, 0) X(Character, 1) X(Union, 2) X(ETC, 3)
GC_ENUM(UIStoryFilter, GC_LIST_UIStoryFilter);

// clang-format on

/// The world whose stage list "UIStage" opens (Event_StageLobby_Enter); world 100 is the
/// seasonal stage list. Travels as a std::shared_ptr<UIStageWorldInfo>.
struct UIStageWorldInfo
{
    int32_t WorldID = 0;
};

/// One tower of the tower lobby, taken by the tower floor window (Event_PhantomTower_Enter).
/// Travels as a std::shared_ptr<UIPhantomTowerInfo>.
struct UIPhantomTowerInfo
{
    std::shared_ptr<Data_Tower> TowerData;
    std::shared_ptr<Data_User> UserData;
};

/// One chapter of the story chapter screen, with the player (Event_Story_ChapterSeleclt); the
/// chapter is null when no chapter lists the episode. Travels as a
/// std::shared_ptr<UIStoryChapterInfo>.
struct UIStoryChapterInfo
{
    std::shared_ptr<const Table_Story> Story;
    std::shared_ptr<Data_User> UserData;
};
