#pragma once
// The game's fixed numbers and the values the run learns from the server.

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "net/ServerSetting.h"

/// The constants of the game (version, reference screen, names, stage ids, team and heroine
/// limits, battle names, seasons) and, on the run's one instance, the server settings of the
/// run, the server clock's last synchronisation, the screen size in canvas units, the chosen
/// server environment and the asset version. Only the settings reply handler, the content
/// download, the options, the network controller and the logo screen write the instance.
class GameDefine
{
public:
    /// A wall-clock date-time without zone: the device's local time or the server's own.
    using DateTime = std::chrono::system_clock::time_point;

    /// The run's instance, created at first use and kept for the whole run (game resets too).
    static GameDefine& Instance();

    // Run-time fields -------------------------------------------------------------------
    engine::Color SDCharacter_DamageColor{1.0f, 0.4f, 0.4f, 1.0f};
    Network::ServerSetting ServerSetting;
    DateTime ServerSettingUpdateTime{};
    DateTime ServerDateTime_LastSync{};
    float CurrentUIScreenWidth = 1280.0f;
    float CurrentUIScreenHeight = 720.0f;
    engine::Color Talk_Text_Color{82.0f / 255.0f, 66.0f / 255.0f, 68.0f / 255.0f, 1.0f};
    engine::Color Talker_Text_Color{255.0f / 255.0f, 245.0f / 255.0f, 233.0f / 255.0f, 1.0f};
    int32_t ServerType = 0;
    std::string AssetVer;

    /// The version label of the download screen and the options: "v1.23.0 kqmB" for server
    /// type 1, "v1.23.0 kqmA" for 10, "v1.23.0 kqm" otherwise.
    static std::string VersionLabel(int32_t serverType);

    // Version and build -------------------------------------------------------------------
    static constexpr std::string_view BuildTag = "kqm";
    static constexpr std::string_view MainVersion = "1";
    static constexpr std::string_view SubVersion = "23";
    static constexpr std::string_view PatchVersion = "0";
    static constexpr std::string_view GitSHA = "";
    static constexpr std::string_view Version = "1.23.0 kqm";
    static constexpr std::string_view Server_Version = "61";

    // Screen, input and presentation (seconds where a time) -------------------------------
    static constexpr float ScreenWidth = 1280.0f;
    static constexpr float ScreenHeight = 720.0f;
    static constexpr float PressInputInterval = 0.3f;
    static constexpr float UI_CharacterInfo_LevelPressCheck = 0.2f;
    static constexpr float UI_Tween_Duration = 0.0f;
    static constexpr float Animation_Reward_ShowDelay = 0.1f;
    static constexpr float Story_Text_OutSpeed = 0.025f;

    // Names, percent scale and tutorial ---------------------------------------------------
    static constexpr int32_t UserNameMinLength = 2;
    static constexpr int32_t NameMinLength = 2;
    static constexpr int32_t NameMaxLength = 8;
    static constexpr int32_t Net_MaxLogSize = 51200;
    /// The percent scale of tables and formulas: 10000 is 100 percent.
    static constexpr int32_t Game_OneHundredPercent = 10000;
    static constexpr int32_t LastTutorialStep = 5;

    // Stage and world identifiers ---------------------------------------------------------
    static constexpr int32_t StageIDLess_Normal = 10000;
    static constexpr int32_t StageID_Ether = 20001;
    static constexpr int32_t StageID_Treasure = 30001;
    static constexpr int32_t StageID_Fountain = 40001;
    static constexpr int32_t StageID_Tower = 50000;
    static constexpr int32_t StageID_Halloween = 60000;
    static constexpr int32_t WorldID_Halloween = 100;
    static constexpr int32_t FastPlay_StageID = 1011;
    static constexpr int32_t AutoPlay_StageID = 1013;
    static constexpr int32_t MaxAstronTicket = 3;
    static constexpr int32_t MaxHalloweenEventPlayCount = 3;
    static constexpr int32_t Event_SpineMinCost = 100;
    static constexpr int32_t Event_Bingo_10_RewardType = 2;
    static constexpr int32_t Event_Bingo_10_RewardCount = 15000;
    static constexpr int32_t MaxProductResetCount = 2;

    // Resource, effect and automatic-play names -------------------------------------------
    static constexpr std::string_view Resource_Valkyrie_BaseObject = "Valkyrie_Base";
    static constexpr std::string_view Resource_Valkyrie_SubBaseObject = "ValkyrieSub_Base";
    static constexpr std::string_view Resource_Monster_BaseObject = "Monster_Base";
    static constexpr std::string_view Resource_Map_Arena = "Map_Arena";
    static constexpr std::string_view Resources_Text_SkillValues = "Skill_values";
    static constexpr std::string_view Valkyrie_Fx_AlwaysTrackName = "AlwaysTrack";
    static constexpr std::string_view InGame_ResistFxName = "cd_hit_common_resist";
    static constexpr std::string_view InGame_AutoPlay_MacroFileName_Monster = "ai_enemy_card_1";
    static constexpr std::string_view InGame_AutoPlay_MacroFileName_Attack = "ai_ally_attack";
    static constexpr std::string_view InGame_AutoPlay_MacroFileName_Balance = "ai_ally_balance";
    static constexpr std::string_view InGame_AutoPlay_MacroFileName_Defense = "ai_ally_defense";
    static constexpr std::string_view InGame_Fx_CardSelection = "fx_ui_ingame_battleidle";
    static constexpr std::string_view InGame_Fx_CardReady = "fx_ui_ingame_cardready";
    static constexpr std::string_view InGame_Fx_CardFusion = "fx_ui_ingame_cardfusion_1";
    // The five awaken-appear effects follow the factions 1 to 5.
    static constexpr std::string_view InGame_Fx_CardAwaken_Appear_1 = "fx_ui_ingame_cardawaken_appear_rosemary";
    static constexpr std::string_view InGame_Fx_CardAwaken_Appear_2 = "fx_ui_ingame_cardawaken_appear_volkslock";
    static constexpr std::string_view InGame_Fx_CardAwaken_Appear_3 = "fx_ui_ingame_cardawaken_appear_fairysong";
    static constexpr std::string_view InGame_Fx_CardAwaken_Appear_4 = "fx_ui_ingame_cardawaken_appear_zwaensara";
    static constexpr std::string_view InGame_Fx_CardAwaken_Appear_5 = "fx_ui_ingame_cardawaken_appear_asirian";
    static constexpr std::string_view InGame_Fx_CardAwaken = "fx_ui_ingame_cardawaken";
    static constexpr std::string_view InGame_Fx_AwakenFullGage = "fx_ui_ingame_awakengaugeeff";
    static constexpr std::string_view InGame_Fx_CardRankUp = "fx_ui_ingame_cardgrade_up";
    static constexpr std::string_view InGame_Fx_CardRankDown = "fx_ui_ingame_cardgrade_down";

    // Formation, heroines and equipment ---------------------------------------------------
    static constexpr int32_t Formation_MaxSlotCount = 4;
    static constexpr int32_t Formation_MaxSlotLevel = 10;
    static constexpr int32_t Formation_MaxLevel = 30;
    static constexpr int32_t Valkyrie_MaxTeam = 4;
    static constexpr int32_t Valkyrie_MaxCharacterCountPerTeam = 4;
    static constexpr int32_t Valkyrie_MaxPieceCount = 40;
    static constexpr float Valkyrie_SpaceX = 0.35f;            // world units between formation columns
    static constexpr float Valkyrie_SpaceY = 0.15f;            // world units between formation rows
    static constexpr float Valkyrie_DiagonalLineRate = 0.07f; // horizontal shift per row
    static constexpr float Valkyrie_Grow_RebirthRate = 0.1f;
    static constexpr float Valkyrie_Grow_RebirthUpRate = 0.2f;
    static constexpr int32_t Valkyrie_BaseMaxAwakenGage = 6;
    static constexpr int32_t Valkyrie_AddMaxAwakenGage = 10;
    static constexpr int32_t Valkyrie_EquipmentCount = 2;
    static constexpr int32_t Valkyrie_Rebirth_BaseAvatarCount = 1;
    static constexpr int32_t Valkyrie_Rebirth_SameGradeAvatarCount = 1;
    static constexpr int32_t Valkyrie_MaxSkillLevel = 6;
    static constexpr int32_t Valkyrie_MaxProductionSlotCount = 4;
    static constexpr int32_t Valkyrie_MaxRebirth = 5;
    static constexpr int32_t Valkyrie_Reset_Minimum_Level = 10;
    static constexpr int32_t Equipment_MaxEnhanceCount = 5;
    static constexpr int32_t Lab_Rune_MaxLevel = 7;

    // Arena, world, workshop and guild ----------------------------------------------------
    static constexpr int32_t PvP_ListRefresh_ChargeCheckCount = 2;
    static constexpr int32_t PvP_RevisionHPRate = 7000;     // ten-thousandths
    static constexpr int32_t PvP3vs3_RevisionHPRate = 7000; // ten-thousandths
    static constexpr int32_t PvP3vs3_TeamCount = 3;
    static constexpr int32_t World_StageMaxBuildingCount = 4;
    static constexpr int32_t Workshop_ValkyrieGrind_MinCount = 1;
    static constexpr int32_t Workshop_ValkyrieGrind_MaxPoint = 300;
    static constexpr int32_t Workshop_ValkyrieProduction_BaseMaterial_MinCount = 100;
    static constexpr int32_t Workshop_ValkyrieProduction_BaseMaterial_MaxCount = 1000;
    static constexpr int32_t Workshop_ValkyrieProduction_AffiliationMaterial_MinCount = 10;
    static constexpr int32_t Workshop_ValkyrieProduction_AffiliationMaterial_MaxCount = 100;
    static constexpr int32_t Workshop_ValkyrieProduction_KitCount = 1;
    static constexpr int32_t Guild_Max_People = 30;
    static constexpr int32_t Guild_Create_Cost = 300;
    static constexpr int32_t Guild_Max_Donation_Count = 3;

    // Maze and tower seasons (days of the week from Sunday = 0, hours of server time) -----
    static constexpr int32_t Maze_PlayBaseAllyCount = 8;
    static constexpr int32_t Maze_SeasonEndDay = 0;
    static constexpr int32_t Maze_SeasonEndHour = 23;
    static constexpr int32_t Maze_SeasonMaintenanceHour = 1;
    static constexpr int32_t Maze_TicketChargeCount = 2;
    static constexpr int32_t Maze_MaxTicketCount = 2;
    static constexpr int32_t Tower_SeasonEndDay = 4;
    static constexpr int32_t Tower_SeasonEndHour = 10;
    static constexpr int32_t Tower_SeasonEndMin = 0;
    static constexpr int32_t Tower_SeasonMaintenanceMin = 10;

private:
    GameDefine() = default;
};
