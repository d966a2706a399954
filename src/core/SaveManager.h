#pragma once
// The settings store: every value the client keeps on the device between runs, over the
// engine's preference store, device-wide or per signed-in user.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/EnumName.h"

namespace platform
{
class SecureStorage;
}

// clang-format off
/// The names of the settings; the stored key is a prefix followed by the name exactly as
/// spelt here, so the names (and their numbers) must never change.
#define GC_LIST_SaveManager_Key(X) \
    X(None, 0) \
    X(Developer, 1) \
    X(Date, 2) \
    X(Count, 3) \
    X(DID, 4) \
    X(UserID, 5) \
    X(Credential, 6) \
    X(AccountID, 7) \
    X(AccountType, 8) \
    X(ValkyrieProductMat, 9) \
    X(Option_v3, 10) \
    X(InGame_SpeedUp, 11) \
    X(InGame_Auto_v2, 12) \
    X(InGame_AI, 13) \
    X(LogIndex, 14) \
    X(CellSkipDay, 15) \
    X(CellSkip, 16) \
    X(LastPlayedWorldID, 17) \
    X(Lobby_Image, 18) \
    X(Lobby_BGM, 19) \
    X(Lobby_Character, 20) \
    X(Lobby_Character_Skin, 21) \
    X(ValkyrieFavorite, 22) \
    X(ContentInfo, 23) \
    X(ContentInfo_normal, 24) \
    X(ContentInfo_high, 25) \
    X(LobbyBackItem, 26) \
    X(MainCharacterSize, 27) \
    X(MainCharacterPos, 28) \
    X(MainCharacterRot, 29) \
    X(InGameToolTip, 30) \
    X(NewFormations, 31) \
    X(NewValkyries, 32) \
    X(ReadyAwakeValkyries, 33) \
    X(ReadyRebirthValkyries, 34) \
    X(ReadyValkyries, 35) \
    X(CheckOpenContents, 36) \
    X(CheckOpenContents_Awaken, 37) \
    X(CheckOpenContents_ResultPopup, 38) \
    X(CheckEnterTutorial, 39) \
    X(EvaluationCount, 40) \
    X(EvaluationComplete, 41) \
    X(EvaluationDayComplete, 42) \
    X(ReadNotice, 43) \
    X(NewNotice, 44) \
    X(GoalEventCheck, 45) \
    X(TradeToken_Check_R, 46) \
    X(TradeToken_Check_SR, 47) \
    X(TradeToken_Check_SSR, 48) \
    X(Inducement_ID, 49) \
    X(Inducement_Time, 50) \
    X(EnableGachas, 51) \
    X(New_ShopGoods_Special, 52) \
    X(New_ShopGoods_Gacha, 53) \
    X(New_ShopGoods_Growth, 54) \
    X(New_ShopGoods_Awake, 55) \
    X(New_ShopGoods_Currency, 56) \
    X(New_ShopGoods_Comet, 57) \
    X(New_ShopGoods_Booster, 58) \
    X(AssetQuality, 59) \
    X(AssetQualityChange, 60) \
    X(PvP3vs3Test, 61) \
    X(NoticeCheckNextMidNight, 62) \
    X(CheckedNotice, 63) \
    X(LastLoginTime, 64) \
    X(NoShowNoticeIDs, 65) \
    X(RandomShopNextOpenDate, 66) \
    X(RandomShopCheckNextOpenDate, 67) \
    X(NewCheck_Event_Roulette, 68) \
    X(NewCheck_Event_Trade, 69) \
    X(ApplicationFocusDate, 70) \
    X(New_LobbyBack, 71) \
    X(New_LobbyBGM, 72) \
    X(StageRecommendCharacter, 73) \
    X(StageLevelOpenCheck, 74) \
    X(MazeTeam, 75) \
    X(Event_RudolfRace, 76) \
    X(Event_RudolfRace_ID, 77) \
    X(Event_NewSkin, 78) \
    X(ZRAgree, 79) \
    X(ZRLoginType, 80) \
    X(TableVersion, 81) \
    X(Tutorial_FastPlay, 82) \
    X(Notice_HeroUpgrade, 83) \
    X(GuildRaidTeam, 84)
// clang-format on

/// Static operations over the preference store of the current engine. A device-wide key is
/// stored as "kqml_v6" + its name; every other key as the signed-in user's id + its name, so
/// several accounts on one device keep their settings apart. While no user id is stored,
/// per-user writes are dropped and per-user reads give their defaults. Lists are one text
/// whose items are joined with "#".
///
/// `Credential` and `DID` (the guest id) are secrets: they live in the protected storage
/// (platform::SecureStorage) under the same stored key, never in the plain preference store.
/// A value an older client left in the plain store is moved to the protected one on first use.
///
/// Main thread only. Without a running engine, reads give their defaults and writes are
/// dropped.
class SaveManager
{
public:
    GC_NESTED_ENUM(Key, GC_LIST_SaveManager_Key);

    /// Prefix of the device-wide keys.
    static constexpr std::string_view DevicePrefix = "kqml_v6";

    /// Whether `key` is kept for the device rather than for the signed-in user.
    static bool IsDeviceKey(Key key);

    static void SetString(Key key, std::string_view value);
    static std::string GetString(Key key);
    static void SetInt(Key key, int32_t value);
    static int32_t GetInt(Key key, int32_t defalutValue);
    static bool HasKey(Key key);
    static void DeleteKey(Key key);

    /// The items of a "#"-joined list setting, in stored order; empty when nothing is stored.
    static std::vector<std::string> GetStringList(Key key);
    static bool ContainsStringListItem(Key key, std::string_view value);
    /// Appends `value` unless the list already holds it.
    static void AddStringListItem(Key key, std::string_view value);
    /// Stores the list without every item equal to `value` (also when none was); true if at
    /// least one was removed.
    static bool RemoveStringFromList(Key key, std::string_view value);

    /// Free-text keys (a key name followed by an id, such as "ValkyrieFavorite_12"), always
    /// per user: stored as the user id + `key`.
    static void SetInt(std::string_view key, int32_t value);
    static int32_t GetInt(std::string_view key, int32_t defalutValue);
    static void DeleteKey(std::string_view key);

    /// Installs the protected storage that keeps the credential (the client opens its file in
    /// the data folder at start-up). Until one is installed, an in-memory store serves, so a
    /// credential never falls back to the plain preferences.
    static void SetSecureStorage(std::unique_ptr<platform::SecureStorage> storage);
    /// The protected storage, for the game log to mask its values.
    static const platform::SecureStorage& ProtectedStorage();
};
