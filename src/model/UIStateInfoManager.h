#pragma once
// The process-wide hand-over store of screens, scenes and controllers.

#include <cstdint>
#include <map>

#include "core/EnumName.h"
#include "engine/Payload.h"

/// Objects stored by key so that screens, scenes and controllers can hand state to each
/// other: across scene loads, from a screen to the window it opens, and for flags that last
/// the run. What a key holds is fixed by its writers and readers; each key has one value
/// type. A scene load leaves the store alone; only the game reset empties it.
class UIStateInfoManager
{
public:
    // clang-format off
#define GC_LIST_UIStateInfoManager_Key(X) \
    X(GameStart, 0) \
    X(Init, 1) \
    X(Title, 2) \
    X(ContentsDownload, 3) \
    X(Intro, 4) \
    X(GuildName, 5) \
    X(Battle_Type, 6) \
    X(Battle_StoryLowTableData, 7) \
    X(Battle_StoryLowTableResult, 8) \
    X(Battle_Option, 9) \
    X(Battle_StageInfo, 10) \
    X(Battle_GuildRequestIndex, 11) \
    X(Battle_MazeRevival_Phase, 12) \
    X(Battle_MazeRevival_MonsterInfo, 13) \
    X(PvP_Quick, 14) \
    X(PvP3vs3_Result_PrevGrade, 15) \
    X(PvP3vs3_Result_CurrentGrade, 16) \
    X(PvP3vs3_Result_GradeReward, 17) \
    X(PvP_Result_PrevGrade, 18) \
    X(PvP_Result_CurrentGrade, 19) \
    X(ForceDay, 20) \
    X(SelectedTeamIndex, 21) \
    X(SelectedWorldID, 22) \
    X(TrainingSkillSlotIndex, 23) \
    X(TrainingValkyrieID, 24) \
    X(TrainingValkyrieSkillID, 25) \
    X(ValkyrieProductionSlotIndex, 26) \
    X(TeamUI_PvP_Data, 27) \
    X(TeamUI_PvP3vs3_Data, 28) \
    X(TutorialReady_AchievementAndMission, 29) \
    X(StageRequests, 30) \
    X(StageAutoNextPlay, 31) \
    X(StageAutoNextPlayReward, 32) \
    X(StageAutoNextPlayRewardShow, 33) \
    X(StageAutoNextPlayLevelUp, 34) \
    X(Log_UserID, 35) \
    X(Log_StageInfo, 36) \
    X(GachaID, 37) \
    X(GachaCount, 38) \
    X(GachaType, 39) \
    X(Gacha_AD, 40) \
    X(ExpUpFormationID, 41) \
    X(UnlockProductionSlotIndex, 42) \
    X(LobbyTavrinFirstSpeech, 43) \
    X(LobbyTavrinSpeechIndex, 44) \
    X(Event, 45) \
    X(Notice, 46) \
    X(StageType, 47) \
    X(PvP3vs3_Set, 48) \
    X(PvP3vs3_Play, 49) \
    X(PvP3vs3_Result_1, 50) \
    X(PvP3vs3_Result_2, 51) \
    X(PvP3vs3_Result_3, 52) \
    X(PvP3vs3_PlayTime, 53) \
    X(PvP3vs3_Staistics, 54) \
    X(PvP3vs3_Staistics_Index, 55) \
    X(RandomShopTradePopup, 56) \
    X(RandomShopCheckNextOpenDate, 57) \
    X(Notice_Event_Roulette, 58) \
    X(Notice_Event_Trade, 59) \
    X(Notice_Event_NewbieAttendance, 60) \
    X(Notice_Event_PeriodAttendance, 61) \
    X(Notice_Event_MonthAttendance, 62) \
    X(Notice_Event_Halloween_Trade, 63) \
    X(Notice_Event_Halloween_Mission, 64) \
    X(Notice_Event_Halloween_Pumpkin, 65) \
    X(MaxEventStagePlayCount, 66) \
    X(GuildRaidStageAutoMove, 69) \
    X(GuildRaidStageIndex, 70) \
    X(GuildRaidStageComplete, 71)
    // clang-format on
    /// The keys of the store; the numbers are the system's own (67 and 68 are not used).
    GC_NESTED_ENUM(Key, GC_LIST_UIStateInfoManager_Key);

    /// The single store, created at first use.
    static UIStateInfoManager& Instance();

    UIStateInfoManager(const UIStateInfoManager&) = delete;
    UIStateInfoManager& operator=(const UIStateInfoManager&) = delete;

    /// Whether a value is stored under the key; a stored empty payload counts as present.
    bool ContainsKey(Key key) const;
    /// Stores the value, replacing an earlier one.
    void SetInfo(Key key, engine::Payload value);
    /// The stored value; an empty payload when the key is absent, so a reader that tests
    /// presence through the value treats a stored empty payload like an absent key.
    engine::Payload GetInfo(Key key) const;
    /// Removes the key; nothing when it is absent.
    void Remove(Key key);
    /// Removes every key (the game reset).
    void Clear();

private:
    UIStateInfoManager() = default;

    std::map<Key, engine::Payload> _infoDic;
};
