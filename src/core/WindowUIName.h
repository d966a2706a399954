/*
 * Keeps each screen name in one of two X-macro lists and expands both lists twice inside a single
 * struct. The first pass declares a compile-time string constant per name, and the second builds a
 * table that pairs each constant's identifier with its value. Code that knows its screen uses the
 * constant, while code that starts from a text or needs them all can walk the table. A new screen
 * therefore takes one new X line, and both passes pick it up. The helper macros are removed after
 * each pass, but the list macros stay defined for includers.
 */
#pragma once
// WindowUIName: the names of the screen and popup templates that the window stack loads
//, 164 constants. Most template names are "UI" followed by the constant's name;
// the others are listed with their template name, which may differ much (Lobby is
// "UILobby_01", AbnormalState "UIAbnormal state" with a space). PvP_Loading and
// PvP3vs3_Loading share "UIPVP3vs3_Loading"; each transcendence animation names the template
// of the grade below its own (Transcendence_Animation_SR is "UI_Transcendence_R").

#include <string_view>

// clang-format off

/// The constants whose template name is "UI" followed by the constant's name.
#define GC_LIST_WindowUIName_Prefixed(X) \
    X(Intro) \
    X(ContentsDownload) \
    X(ContentsDownloadPopup01) \
    X(LobbyPromotion) \
    X(Tutorial) \
    X(InGamePause) \
    X(Mail) \
    X(RestReward) \
    X(EnhanceDirection) \
    X(ContentsUnlock) \
    X(ItemInfo) \
    X(RecruitLatestList) \
    X(NumberPad) \
    X(CurrencyTrade) \
    X(Team_Main) \
    X(Team_List) \
    X(Team_Formation) \
    X(Team_Character) \
    X(CharacterManagement) \
    X(CharacterInfo_IllustMode) \
    X(CharacterInfo_Upgrade_AwakeResult) \
    X(CharacterInfo_Upgrade_RebirthResult) \
    X(CharacterInfo_AwakeInfo) \
    X(CharacterInfo_RebirthInfo) \
    X(StageMonster) \
    X(Achievement) \
    X(Story) \
    X(StoryViewer) \
    X(StoryScript) \
    X(Notice) \
    X(Inspection) \
    X(Gacha) \
    X(GachaReward) \
    X(GachaPercentage) \
    X(Bag) \
    X(Collection) \
    X(Collection_CharacterInfo) \
    X(ECGViewer) \
    X(GameEvent) \
    X(AccountLevelUp) \
    X(World) \
    X(Stage) \
    X(Stage_Ready) \
    X(Search) \
    X(SearchRewardLobby) \
    X(UserInfo) \
    X(AccountReward) \
    X(RankBoard) \
    X(ReadyBattle) \
    X(Setting) \
    X(SearchReward) \
    X(ChangeProfileHero) \
    X(PhantomTower) \
    X(MonthReward) \
    X(MonsterInformation) \
    X(Event) \
    X(Evaluation) \
    X(Guild) \
    X(FastMission) \
    X(UseGuildCoin) \
    X(Help) \
    X(PvP_Ranking) \
    X(PvP_History) \
    X(PvP_RankingReward) \
    X(PvP_SeasonBuff) \
    X(PvP3vs3) \
    X(PvP3vs3BattleResult_Success) \
    X(PvP3vs3BattleResult_Failure) \
    X(PvP3vs3_Ranking_EnemyTeam) \
    X(ReadyPvP) \
    X(ReadyPvP3vs3) \
    X(Stage_Search) \
    X(Stage_SearchCheck) \
    X(MegaMenu) \
    X(RewardInfo) \
    X(SpecialReward) \
    X(OnlyDevPage)

/// The constants with a template name of their own.
#define GC_LIST_WindowUIName_Named(X) \
    X(Lobby, "UILobby_01") \
    X(LobbyChange, "UILobby_Change_01") \
    X(AbnormalState, "UIAbnormal state") \
    X(Lab_SkillTraining_Complete, "UISkillTraining_Complete") \
    X(Workshop_Main, "UIWorkshop_Main_Reset_new") \
    X(Recruit, "UIRecruit_new") \
    X(CharacterInfo, "UICharacterInfo_01") \
    X(CharacterInfo_EquipmentEnchant, "UICharacterInfo_Equipment_Enchant") \
    X(CharacterInfo_Equipment_Main, "UICharacterInfo_MainEquipment") \
    X(CharacterInfo_Equipment_MultCount, "UICharacterInfo_ReinforceCount") \
    X(CharacterInfo_Equipment_MultResult, "UICharacterInfo_ReinforceResult") \
    X(CharacterInfo_Skin_Popup, "UISkin_Popup") \
    X(StageReward, "UIStageFirstReward") \
    X(StageOpen, "UIStageopen") \
    X(Shop, "UIShop_01") \
    X(ShopPopup, "UIShop_popup") \
    X(ShopTradePopup, "UIShop_TradePopup") \
    X(LobbyTradePopup, "UILobby_Trade") \
    X(ShopTokenTradePopup, "UIShop_TradeToken") \
    X(ShopDetail, "UIShopDetail_PopUp") \
    X(ShopResultPopup, "UIShop_ResultPopup") \
    X(FirstPurchasePopup, "UIPopup_FirstPurchase") \
    X(ShopDiaLackOkPopup, "UIShop_Lack_Dia_Popup") \
    X(ShopCometLackOkPopup, "UIShop_Lack_Comet_Popup") \
    X(ShopCharacterLackOkPopup, "UIShop_Lack_Character_Popup") \
    X(NoticePopup, "UINotice_Popup") \
    X(GachaCustomPopup, "UIGacha_Custom_Popup") \
    X(SearchImmediPopup, "UISearch_ImmediComplete_Popup") \
    X(AstroneDungeon, "UIAstrone_Dungeon") \
    X(AstroneAlarm, "UIAstrone_Dungeon_PopUp") \
    X(PhantomTower_Lobby, "UIIllusion_Tower") \
    X(PhantomTower_listClickPopup, "UITower_Lobby_PopUp") \
    X(PhantomTower_Ranking, "UITower_Ranking") \
    X(SearchStatus, "UISearch_Status") \
    X(ChangeNamePopUp, "UIUserInfo_ChangeNamePopUp") \
    X(CreateGuild, "UIGuild_Create") \
    X(InfoGuild, "UIGuild_Info") \
    X(GuildChangePopup, "UIGuild_Popup_MessageChange") \
    X(GuildDonation, "UIGuild_Popup_Donation") \
    X(GuildRequest, "UIGuild_Request") \
    X(PvP, "UIPvP_01") \
    X(PvP_WeeklyReward, "UIPvP_WeeklyCompensation") \
    X(PvP_Loading, "UIPVP3vs3_Loading") \
    X(PvP3vs3_Loading, "UIPVP3vs3_Loading") \
    X(PvP3vs3_WeeklyReward, "UIPvP3vs3_WeeklyCompensation") \
    X(PvP3vs3Battle_Result_Info, "UIPvP3vs3BattleResult_Info") \
    X(PvP3vs3Battle_Result_Weekly, "UIPvP3vs3BattleResult_Weekly") \
    X(BattleDetailInfo, "UIBattleDetailInfo_01") \
    X(BattleDetailPopup, "UIBattleDetail_popup") \
    X(Battle_Result_Success, "UIBattleResult_Success") \
    X(Battle_Result_Failure, "UIBattleResult_Failure") \
    X(Battle_Result_AutoNextResult, "UIBattleResult_AutoNextResult") \
    X(BattleMaze_Result_Success, "UIMazeMode_Success") \
    X(BattleMaze_Result_Failure, "UIMazeMode_Failure") \
    X(PvPBattle_Result_Success, "UIPvPBattleResult_Success") \
    X(PvPBattle_Result_Failure, "UIPvPBattleResult_Failure") \
    X(PvPBattle_Result_Info, "UIPvPBattleResult_Info") \
    X(PvPBattle_Result_Weekly, "UIPvPBattleResult_Weekly") \
    X(Battle_Staistics, "UIBattleStaistics") \
    X(VeltraPath, "UIVeltraPass") \
    X(Bingo_PopUp, "UIEventPanel_event_Bingo_popup_ZR") \
    X(GuildRaid_Buff, "UIGuildRaidBuff") \
    X(Maze, "UIMazeMode_Main") \
    X(Maze_Buff, "UIMazeBuff") \
    X(BattleMaze_SurvivalTavrin, "UIBattleMazeSurvivalTavrin") \
    X(Maze_DefaltReward, "UIMaze_Info") \
    X(Maze_SeasonReward, "UIMaze_SeasonInfo") \
    X(Maze_NotEnoughTicket, "UIMazeMode_NotEnough_Popup") \
    X(RudolfRace_Bating, "UIEvent_TradePopup") \
    X(RudolfRace_ConfirmBating, "UIPopDialog_Charge_01") \
    X(RudolfRace_Popup, "UIEventPanel_event_Rudolf_popup") \
    X(TermsOfService, "Popup_Terms_of_Service") \
    X(SingIn, "Popup_Sing_In") \
    X(Clearticket, "UIClearticket_Direction") \
    X(ClearTicketCount, "UIClearTicket_TradePopup") \
    X(AccountLink_popup, "Popup_AccountLinkage") \
    X(Transcendence_Animation_SR, "UI_Transcendence_R") \
    X(Transcendence_Animation_SSR, "UI_Transcendence_SR") \
    X(TransPopup, "Popup_Notice_Transcendence") \
    X(SkillUpgradePopup, "UIPopDialog_SkillDetailView_Reinforce") \
    X(FreeGachaPopup, "UIPopDialog_FreeGacha") \
    X(GuildCooperative, "UIGuild_Cooperative") \
    X(GuildCooper_Ready_PopUp, "UIGuild_Ready") \
    X(GuildCooper_Buffs_Popup, "UIGuild_Popup_TicketDonation") \
    X(GuildCooper_Reward_Popup, "UIGuild_Reward") \
    X(GuildCooper_Donation_Popup, "UIGuild_TradePopup") \
    X(Guild_UseRaidGuildCoin, "UIPop_UseRaidCoin")

/// The template names of the screens and popups, and a table of all of them.
struct WindowUIName
{
// The # operator turns the argument into a string literal, which joins the "UI" literal beside it,
// so X(Mail) declares Mail with the value "UIMail". The constant's spelling is thus part of the
// template name: renaming it, even just its case, changes which template is asked for.
#define GC_WINDOW_UI_PREFIXED(name) static constexpr std::string_view name = "UI" #name;
// Takes the template name as given, without adding "UI", so the list has to spell it in full:
// X(SingIn, "Popup_Sing_In") declares SingIn with the value "Popup_Sing_In". Renaming such a
// constant leaves its template name alone but changes its identifier in the table below.
#define GC_WINDOW_UI_NAMED(name, text) static constexpr std::string_view name = text;
    // Both lists declare members of the same struct, so a name may stand in only one of them, and
    // once; a repeat does not compile. Entry and Entries are taken too. Static constexpr members
    // are implicitly inline, so many source files can include the header without a separate
    // definition.
    GC_LIST_WindowUIName_Prefixed(GC_WINDOW_UI_PREFIXED)
    GC_LIST_WindowUIName_Named(GC_WINDOW_UI_NAMED)
#undef GC_WINDOW_UI_PREFIXED
#undef GC_WINDOW_UI_NAMED

    /// One constant: its name and the template name it holds.
    struct Entry
    {
        // The identifier as written in the list, such as "Lobby". It is unique in the table, since
        // two members of one struct cannot share a name.
        std::string_view constant;
        // The value to load by, such as "UILobby_01" for Lobby. It is no unique key: a search for
        // "UIPVP3vs3_Loading" matches two entries, and a loop that stops at the first match gets
        // PvP_Loading.
        std::string_view templateName;
    };

// The helper names get new bodies here, which is why the #undef lines above are needed. #name
// gives the identifier as text, while the plain name reads the constant declared earlier in the
// struct, so the constants have to come before the table. The comma separates the entries, and the
// initialiser allows one after the last.
#define GC_WINDOW_UI_PREFIXED(name) Entry{#name, name},
// Accepts the template name because the list passes it, but reads the value back from the
// constant, so the two cannot drift apart: X(Shop, "UIShop_01") becomes Entry{"Shop", Shop}, whose
// templateName is "UIShop_01".
#define GC_WINDOW_UI_NAMED(name, text) Entry{#name, name},
    /// Every constant, the prefixed ones first, each list in the order of the design.
    static constexpr Entry Entries[] = {
        GC_LIST_WindowUIName_Prefixed(GC_WINDOW_UI_PREFIXED)
        GC_LIST_WindowUIName_Named(GC_WINDOW_UI_NAMED)
    };
#undef GC_WINDOW_UI_PREFIXED
#undef GC_WINDOW_UI_NAMED
};

// clang-format on
