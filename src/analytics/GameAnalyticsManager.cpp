/*
 * Turns game happenings such as stage results, purchases and opened windows into analytics records
 * and hands them to platform::Analytics::Current(). The public methods build the parts of a report
 * and mostly pass them to one of three senders, Progression, Resource or Design, which test
 * _enable and drop the report while it is off. Several reports also read fields such as
 * EquipmentCharacterID, LabRuneID, PvPEnemy and GameStartType, so these must hold the right values
 * before the matching method is called. Earnings and spendings are worked out as differences
 * between two user states, and Resource discards those that are not positive.
 */
#include "analytics/GameAnalyticsManager.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "core/ID_Currency.h"
#include "core/Type_Stage.h"
#include "model/Data_User.h"
#include "model/ReminingTimeChecker.h"
#include "net/Packet_StageComplete.h"
#include "net/Packet_StageQuick.h"
#include "net/Packet_StageStart.h"
#include "net/RewardInfo.h"
#include "platform/Analytics.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Stage.h"

namespace
{

using GA = GameAnalyticsManager;
using platform::AnalyticsEvent;

// Windows whose report name is not their stripped name.
constexpr std::array<std::pair<std::string_view, std::string_view>, 27> WindowShortNames = {{
    {"UISearchRewardLobby", "SearchBuilding"},
    {"UICharacterInfo_Upgrade_AwakeResult", "CharAwakeResult"},
    {"UIPopup_FirstPurchase", "FirstPurchasePop"},
    {"UISkillTraining_Complete", "SkillTRComplete"},
    {"UICharacterInfo_AwakeInfo", "CharAwakeInfo"},
    {"UIStage_SearchCheck", "PvPWeeklyReward"},
    {"UIPvP_WeeklyCompensation", "PvPWeeklyReward"},
    {"UIMonsterInformation", "MonsterInfo"},
    {"UIBattleResult_Success", "BattleSuccess"},
    {"UIBattleResult_Failure", "BattleFailure"},
    {"UIPvPBattleResult_Success", "PvPSuccess"},
    {"UICharacterInfo_Equipment_Enchant", "CharEnchant"},
    {"UIPvPBattleResult_Weekly", "PvPResultWeekly"},
    {"UIAstrone_Dungeon_PopUp", "DungeonPop"},
    {"UICharacterInfo_Upgrade_RebirthResult", "CharRebirthResult"},
    {"UIGuild_Popup_MessageChange", "GuildChangePop"},
    {"UIPvPBattleResult_Failure", "PvPFailure"},
    {"UICharacterInfo_RebirthInfo", "CharRebirthInfo"},
    {"UIGuild_Popup_Donation", "GuildDonation"},
    {"UIPvPBattleResult_Info", "PvPResultInfo"},
    {"UISearch_ImmediComplete_Popup", "SearchImmediPop"},
    {"UIChangeProfileHero", "ChangeProfile"},
    {"UIUserInfo_ChangeNamePopUp", "ChangeNamePop"},
    {"UICollection_CharacterInfo", "CollectionChar"},
    {"UICharacterManagement", "CharacterMNG"},
    {"UICharacterInfo_IllustMode", "CharacterIllust"},
    {"UIBattleResult_AutoNextResult", "BattleAutoResult"},
}};

// Gives the text that is sent for an enum value. Reports carry these texts, so a renamed
// enumerator changes what is reported even though the calling code still compiles.
std::string Name(auto value)
{
    return std::string(EnumToString(value));
}

/// At most `count` characters (code points) of UTF-8 text.
std::string FirstCharacters(std::string_view text, size_t count)
{
    // end counts bytes while characters counts code points, so the cut never falls inside a
    // well-formed character. For "aéb" and a count of 2, end goes to 1 and then, over the two
    // bytes of "é", to 3, which gives "aé". Text shorter than count comes back whole.
    size_t end = 0;
    for (size_t characters = 0; end < text.size() && characters < count; ++characters)
    {
        // The first byte is taken whatever it is; the bytes after it belong to the same character
        // as long as their top two bits are 10, the mark of a UTF-8 continuation byte.
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
    }
    return std::string(text.substr(0, end));
}

// Drops each underscore byte by byte. This cannot damage UTF-8 text, because no byte of a
// multi-byte character equals an ASCII character.
std::string WithoutUnderscores(std::string_view text)
{
    std::string out;
    for (char c : text)
        if (c != '_')
            out += c;
    return out;
}

// Pads to at least two digits, so 7 gives "07"; a longer number is kept whole, so 123 gives "123".
std::string TwoDigits(int32_t number)
{
    return fmt::format("{:02d}", number);
}

/// The faction part of the lab report. The vocabulary names factions 1 to 5 (Rosemary to
/// Zwaeensara, spelled as sent); it has no Larok, which is sent by its own name rather than
/// by the vocabulary's next value (which would be CharacterID).
std::string FactionName(Type_Affiliation affiliation)
{
    switch (affiliation)
    {
    case Type_Affiliation::Rosemary:
        return Name(GA::Progression02::Rosemary);
    case Type_Affiliation::Volkslock:
        return Name(GA::Progression02::Volkslock);
    case Type_Affiliation::Fairysong:
        return Name(GA::Progression02::Fairysong);
    case Type_Affiliation::Zwaensara:
        return Name(GA::Progression02::Zwaeensara);
    case Type_Affiliation::Asirian:
        return Name(GA::Progression02::Asirian);
    default:
        return Name(affiliation);
    }
}

/// The stage's number within its world, type and degree (types 2 to 4) or its floor (type 6).
int32_t GetStageLevel(const Table_Stage& stage)
{
    if (stage.stage_type >= 2 && stage.stage_type <= 4)
    {
        // Starts above the ids to be searched, so that the first matching row replaces it. The
        // stage must itself be a row of the table, or nothing may match and the result means
        // nothing.
        int32_t first = 10000000;
        for (const auto& row : Table_Manager::Instance().GetDataList<Table_Stage>())
            if (row->world_id == stage.world_id && row->stage_type == stage.stage_type &&
                row->stage_degree == stage.stage_degree)
                first = std::min(first, row->id);
        // Counts from the lowest id of the group: with ids 101 to 103, stage 103 becomes 3. It is
        // a difference of ids and not a position in a list, so a gap in the ids leaves a gap in
        // the numbers.
        return stage.id - first + 1;
    }
    if (stage.stage_type == static_cast<int32_t>(Type_Stage::Astron))
    {
        // The ranges are tested from the highest down, since an id such as 40003 would pass all
        // three tests. It leaves here as floor 3, while 30012 gives 12 and 20001 gives 1.
        if (stage.id > 40000)
            return stage.id - 40000;
        if (stage.id > 30000)
            return stage.id - 30000;
        if (stage.id >= 20001)
            return stage.id - 20000;
    }
    // Zero stands for a stage that has no number: another type, or a type 6 id below 20001.
    return 0;
}

// Maps a reward to the currency it is reported as, or to nothing when it is not reported.
// AddResource_Reward skips the rewards that give nothing.
std::optional<GA::Currency> RewardCurrency(const Network::RewardInfo& reward)
{
    switch (reward.type)
    {
    case ID_Currency::Diamond:
        return GA::Currency::Meteor;
    case ID_Currency::Gold:
        return GA::Currency::Gold;
    // Items share one reward type, so the item id decides; ids other than these two are left out
    // of the reports.
    case ID_Currency::Item:
        if (reward.id == 4000)
            return GA::Currency::MakeKit;
        if (reward.id == 2000)
            return GA::Currency::DailyAddTicket;
        return std::nullopt;
    case ID_Currency::GuildCoin:
        return GA::Currency::GuildCoin;
    case ID_Currency::PvPCoin:
        return GA::Currency::ArenaCoin;
    default:
        return std::nullopt;
    }
}

} // namespace

GameAnalyticsManager& GameAnalyticsManager::Instance()
{
    // Built on the first call and shared from then on, so the enable flag and the report fields
    // are common to all callers.
    static GameAnalyticsManager instance;
    return instance;
}

// Initialize is recorded on each change from off to on, before any report can pass the senders'
// tests. Enabling twice in a row records it once.
void GameAnalyticsManager::SetEnable(bool enable)
{
    if (enable && !_enable)
        platform::Analytics::Current().Record({AnalyticsEvent::Kind::Initialize, "", {}, std::nullopt});
    _enable = enable;
}

// An id given while reporting is off is dropped and not kept for later, so SetEnable(true) has to
// come first.
void GameAnalyticsManager::SetUserID(std::string_view userID)
{
    if (!_enable)
        return;
    platform::Analytics::Current().Record({AnalyticsEvent::Kind::UserId, "", {std::string(userID)}, std::nullopt});
}

// The sender for all progression reports. The parts go out in the order given, from the widest to
// the narrowest, and an absent score stays absent instead of becoming 0.
void GameAnalyticsManager::Progression(ProgressionStatus status, std::vector<std::string> parts,
                                       std::optional<int32_t> score)
{
    if (!_enable)
        return;
    std::optional<double> value;
    if (score)
        value = *score;
    platform::Analytics::Current().Record({AnalyticsEvent::Kind::Progression, Name(status), std::move(parts), value});
}

// The sender for currency gained (source) or spent. An amount of zero or less is dropped here,
// which lets callers pass a plain difference: gold going from 700 to 500 gives -200 as a gain and
// records nothing.
void GameAnalyticsManager::Resource(bool source, Currency currency, int32_t amount, ResourceItemType itemType,
                                    ResourceItemID itemID)
{
    if (!_enable || amount <= 0)
        return;
    platform::Analytics::Current().Record({AnalyticsEvent::Kind::Resource, source ? "Source" : "Sink",
                                           {Name(currency), Name(itemType), Name(itemID)}, double(amount)});
}

// The sender for free-form events, whose name is a path with its parts joined by colons. Unlike
// Resource it puts no condition on the value, so a 0 is sent.
void GameAnalyticsManager::Design(std::string name, std::optional<double> value)
{
    if (!_enable)
        return;
    platform::Analytics::Current().Record({AnalyticsEvent::Kind::Design, "", {std::move(name)}, value});
}

void GameAnalyticsManager::ProgressionEvent_Login(ProgressionStatus status)
{
    Progression(status, {Name(Progression01::Login)}, std::nullopt);
}

void GameAnalyticsManager::ProgressionEvent_Download(ProgressionStatus status)
{
    Progression(status, {Name(Progression01::DownLoadData)}, std::nullopt);
}

// The first of two views of an equipment enchant: by character, with EquipmentPercent as the
// score. Both fields are read at the moment of the call. The type counts from 0 and is sent from
// 1, so type 0 ends in "1".
void GameAnalyticsManager::ProgressionEvent_EquipmentEnchant_Equipment1(ProgressionStatus status,
                                                                        int32_t equipmentType)
{
    Progression(status,
                {Name(Progression01::Equip), Name(Progression02::CharacterID) + std::to_string(EquipmentCharacterID),
                 Name(Progression02::EquipType) + std::to_string(equipmentType + 1)},
                EquipmentPercent);
}

// The second view of the same action: by equipment type and the item used, with the number of
// items as the score. The type is shifted by one as in the first view, so that the two can be
// matched.
void GameAnalyticsManager::ProgressionEvent_EquipmentEnchant_Equipment2(ProgressionStatus status,
                                                                        int32_t equipmentType, int32_t itemID,
                                                                        int32_t count)
{
    Progression(status,
                {Name(Progression01::Equip), Name(Progression02::EquipType) + std::to_string(equipmentType + 1),
                 Name(Progression03::EnchantItem) + std::to_string(itemID)},
                count);
}

// By character, with the enchant as the third part. The name therefore comes from Progression03,
// whereas ProgressionEvent_EquipmentEnchant_Head2 has the enchant in second place and takes it
// from Progression02.
void GameAnalyticsManager::ProgressionEvent_EquipmentEnchant_Head1(ProgressionStatus status, int32_t enchantID)
{
    Progression(status,
                {Name(Progression01::Equip), Name(Progression02::CharacterID) + std::to_string(EquipmentCharacterID),
                 Name(Progression03::EnchantHead) + std::to_string(enchantID)},
                EquipmentPercent);
}

void GameAnalyticsManager::ProgressionEvent_EquipmentEnchant_Head2(ProgressionStatus status, int32_t enchantID,
                                                                   int32_t itemID, int32_t count)
{
    Progression(status,
                {Name(Progression01::Equip), Name(Progression02::EnchantHead) + std::to_string(enchantID),
                 Name(Progression03::EnchantItem) + std::to_string(itemID)},
                count);
}

void GameAnalyticsManager::ProgressionEvent_EquipmentEnchant_Tail1(ProgressionStatus status, int32_t enchantID)
{
    Progression(status,
                {Name(Progression01::Equip), Name(Progression02::CharacterID) + std::to_string(EquipmentCharacterID),
                 Name(Progression03::EnchantTail) + std::to_string(enchantID)},
                EquipmentPercent);
}

// By enchant and item used, with the item count as the score; the character is not part of this
// view.
void GameAnalyticsManager::ProgressionEvent_EquipmentEnchant_Tail2(ProgressionStatus status, int32_t enchantID,
                                                                   int32_t itemID, int32_t count)
{
    Progression(status,
                {Name(Progression01::Equip), Name(Progression02::EnchantTail) + std::to_string(enchantID),
                 Name(Progression03::EnchantItem) + std::to_string(itemID)},
                count);
}

// The rune's faction, page and id come from the LabRune fields, which must describe the rune being
// raised before this is called. Faction and page are joined without a separator, so page 2 puts a
// "2" right after the faction name.
void GameAnalyticsManager::ProgressionEvent_Lab(ProgressionStatus status, int32_t level)
{
    Progression(status,
                {Name(Progression01::Lab), FactionName(LabRuneAffiliation) + std::to_string(LabRunePage),
                 Name(Progression03::RuneId) + std::to_string(LabRuneID)},
                level);
}

// PvPEnemy fills the third part and is read now, so it must already name the opponent of this
// match. The score is the power passed in.
void GameAnalyticsManager::ProgressionEvent_PvP(ProgressionStatus status, Progression02 progression02, int32_t power)
{
    Progression(status, {Name(Progression01::Arena), Name(progression02), Name(PvPEnemy)}, power);
}

void GameAnalyticsManager::ProgressionEvent_PvP3vs3(ProgressionStatus status, Progression02 progression02,
                                                    int32_t power)
{
    Progression(status, {Name(Progression01::Arena3vs3), Name(progression02), Name(PvPEnemy)}, power);
}

// The parts are fixed texts here and not enum names; number 3 is sent as "Tutorial", "Tutorial03",
// "play".
void GameAnalyticsManager::ProgressionEvent_Tutorial(ProgressionStatus status, int32_t number)
{
    Progression(status, {"Tutorial", "Tutorial" + TwoDigits(number), "play"}, std::nullopt);
}

void GameAnalyticsManager::ProgressionEvent_Dungeon(ProgressionStatus status, int32_t level)
{
    Progression(status, {"Dungeon", "Level" + TwoDigits(level), "play"}, std::nullopt);
}

void GameAnalyticsManager::ProgressionEvent_Stage(ProgressionStatus status, const Table_Stage* stageRow,
                                                  int32_t power)
{
    // Tested here as well as in Progression, because GetStageLevel walks the whole stage table and
    // that work would be wasted while reporting is off.
    if (!_enable || stageRow == nullptr)
        return;
    std::string world;
    std::string level;
    std::string stage;
    switch (stageRow->stage_type)
    {
    case 2:
    case 3:
    case 4:
        // A type 3 stage of world 2 that is fifth in its group is sent as "World02", "Expert",
        // "Stage5". The world is padded to two digits, the stage number is not.
        world = "World" + TwoDigits(stageRow->world_id);
        level = stageRow->stage_type == 2 ? "Beginner" : stageRow->stage_type == 3 ? "Expert" : "Master";
        stage = "Stage" + std::to_string(GetStageLevel(*stageRow));
        break;
    case 6:
        // These bounds are the same as in GetStageLevel and must change together with them, or the
        // level name and the floor would disagree. Id 30012 is sent as "DailyDungeon",
        // "DailyWareHouse", "Floor12"; an id below 20001 is not reported.
        if (stageRow->id > 40000)
            level = "Fountain";
        else if (stageRow->id > 30000)
            level = "DailyWareHouse";
        else if (stageRow->id >= 20001)
            level = "EtherMine";
        else
            return;
        world = "DailyDungeon";
        stage = "Floor" + std::to_string(GetStageLevel(*stageRow));
        break;
    default:
        return;
    }
    // A power below 1 counts as unknown and is sent as no score, not as a score of 0.
    std::optional<int32_t> score;
    if (power >= 1)
        score = power;
    Progression(status, {world, level, stage}, score);
}

void GameAnalyticsManager::AddResource(Currency currency, int32_t amount, ResourceItemType itemType,
                                       ResourceItemID itemID)
{
    Resource(true, currency, amount, itemType, itemID);
}

void GameAnalyticsManager::RemoveResource(Currency currency, int32_t amount, ResourceItemType itemType,
                                          ResourceItemID itemID)
{
    Resource(false, currency, amount, itemType, itemID);
}

// Sends one record for each reward that has a reported currency, without adding up rewards of the
// same currency.
void GameAnalyticsManager::AddResource_Reward(const std::vector<Network::RewardInfo>& rewards, ResourceItemID itemID)
{
    if (!_enable)
        return;
    for (const Network::RewardInfo& reward : rewards)
        if (const auto currency = RewardCurrency(reward))
            AddResource(*currency, reward.amount, ResourceItemType::Reward, itemID);
}

void GameAnalyticsManager::SetStartStage(const Network::Packet_StageStart& stageStartPacket, const Data_User& user)
{
    const auto reply = stageStartPacket.ResponseData();
    if (!_enable || !reply || !user.Heart())
        return;
    // The stamina spent is the user's value before the start less the value in the reply, so 50
    // and 44 give 6. This must run before the reply is applied to the user: afterwards the
    // difference is 0 and Resource drops it. GameStartType must be set by then too.
    RemoveResource(Currency::Stamina, user.Heart()->Value() - reply->heart, ResourceItemType::Play, GameStartType);
}

// Shared by the normal and the quick end of a stage. Only types 2 to 4 and 6 are reported, and a
// null stage is ignored.
void GameAnalyticsManager::StageResources(const Table_Stage* stage, const Data_User& user,
                                          const Data_User& userBefore)
{
    if (stage == nullptr)
        return;
    ResourceItemID item;
    if (stage->stage_type >= 2 && stage->stage_type <= 4)
        item = ResourceItemID::BasicBattle;
    else if (stage->stage_type == 6)
        item = ResourceItemID::DailyBattle;
    else
        return;
    // userBefore must be a copy taken before the rewards were added; the same object for both
    // gives 0 and no record. The differences hold everything that changed between the two states.
    const int32_t gold = user.Gold() - userBefore.Gold();
    const int32_t meteor = user.Diamond() - userBefore.Diamond();
    // Each gain is recorded under PlayReward and again under Reward, so a sum over both item types
    // counts it twice.
    AddResource(Currency::Gold, gold, ResourceItemType::PlayReward, item);
    AddResource(Currency::Meteor, meteor, ResourceItemType::PlayReward, item);
    AddResource(Currency::Gold, gold, ResourceItemType::Reward, item);
    AddResource(Currency::Meteor, meteor, ResourceItemType::Reward, item);
}

void GameAnalyticsManager::SetEndStage(const Table_Stage* stage, const Network::Packet_StageComplete& completePacket,
                                       const Data_User& user, const Data_User& userBefore)
{
    const auto request = completePacket.RequestData();
    // Only a win is reported: a request without stars, or with fewer than one, ends here.
    if (!_enable || !request || !request->star || *request->star < 1)
        return;
    StageResources(stage, user, userBefore);
}

// There is no star test as in SetEndStage, and the packet is not read; it only keeps the
// parameters alike.
void GameAnalyticsManager::SetEndStage_Quick(const Table_Stage* stage, const Network::Packet_StageQuick&,
                                             const Data_User& user, const Data_User& userBefore)
{
    if (!_enable)
        return;
    StageResources(stage, user, userBefore);
}

// Assumes a price of one ticket per match and does not look at the user's real ticket count. The
// enable test is left to Resource.
void GameAnalyticsManager::SetStartPvP()
{
    RemoveResource(Currency::ArenaTicket, 1, ResourceItemType::Play, ResourceItemID::PvPPlay);
}

void GameAnalyticsManager::SetStartPvP3vs3()
{
    RemoveResource(Currency::ArenaTicket, 1, ResourceItemType::Play, ResourceItemID::PvP3vs3Play);
}

// The coins won are the difference between the two states. A match that brought none gives 0,
// which Resource drops, so no test for a win is needed.
void GameAnalyticsManager::SetEndPvP(const Data_User& user, const Data_User& userBefore)
{
    const int32_t won = user.PvPCoin() - userBefore.PvPCoin();
    AddResource(Currency::ArenaCoin, won, ResourceItemType::PlayReward, ResourceItemID::PvPPlay);
    AddResource(Currency::ArenaCoin, won, ResourceItemType::Reward, ResourceItemID::PvPPlay);
}

// Counts the separate 3vs3 coin but reports it as the same ArenaCoin currency; only the item id
// tells the two modes apart.
void GameAnalyticsManager::SetEndPvP3vs3(const Data_User& user, const Data_User& userBefore)
{
    const int32_t won = user.PvP3vs3Coin() - userBefore.PvP3vs3Coin();
    AddResource(Currency::ArenaCoin, won, ResourceItemType::PlayReward, ResourceItemID::PvP3vs3Play);
    AddResource(Currency::ArenaCoin, won, ResourceItemType::Reward, ResourceItemID::PvP3vs3Play);
}

void GameAnalyticsManager::DesignEvent(Event1 first, Event2 second, std::string_view value)
{
    DesignEvent(first, EnumToString(second), value);
}

void GameAnalyticsManager::DesignEvent(Event1 first, std::string_view second, std::string_view value)
{
    if (!_enable)
        return;
    // Without a value the name has two parts and "In" is joined directly to the second, so "Shop"
    // becomes "ShopIn". With a value it has three parts and no "In".
    if (value.empty())
        Design(Name(first) + ":" + std::string(second) + "In", std::nullopt);
    else
        Design(Name(first) + ":" + std::string(second) + ":" + std::string(value), std::nullopt);
}

void GameAnalyticsManager::DesignEvent(std::string_view value1, std::string_view value2, std::string_view value3,
                                       std::string_view value4)
{
    Design(fmt::format("{}:{}:{}:{}", value1, value2, value3, value4), std::nullopt);
}

void GameAnalyticsManager::DesignEvent_UI(std::string_view windowName)
{
    if (!_enable)
        return;
    std::string shortName;
    // The whole window name has to match, including its "UI" and its underscores. Names found here
    // are sent as listed and are not cut to MaxLength.
    const auto fixed = std::find_if(WindowShortNames.begin(), WindowShortNames.end(),
                                    [windowName](const auto& entry) { return entry.first == windowName; });
    if (fixed != WindowShortNames.end())
        shortName = fixed->second;
    else
        shortName = FirstCharacters(WithoutUnderscores(windowName.substr(std::min<size_t>(2, windowName.size()))),
                                    MaxLength);
    Design("UI:" + shortName + ":In", std::nullopt);
}

// The id is part of the event name and the amount is its value, so amounts of one item can be
// added up under one name.
void GameAnalyticsManager::DesignEvent_Item(int32_t id, int32_t amount)
{
    Design("Item:" + std::to_string(id), amount);
}

void GameAnalyticsManager::DesignEvent_Tutorial(int32_t id)
{
    Design("Tutorial:" + std::to_string(id), std::nullopt);
}

void GameAnalyticsManager::DesignEvent_Gacha(int32_t type, int32_t value)
{
    Design("Gacha:" + std::to_string(type), value);
}

void GameAnalyticsManager::DesignEvent_ADGacha(int32_t type, int32_t value)
{
    Design("ADGacha:" + std::to_string(type), value);
}

// MaxLength applies to the event name alone; the "AF:" in front comes on top of it.
void GameAnalyticsManager::DesignEvent_AF(std::string_view eventName)
{
    Design("AF:" + FirstCharacters(WithoutUnderscores(eventName), MaxLength), std::nullopt);
}

// The parts are fixed, so each call reports the same kind of rewarded video. It records directly
// and not through a sender, which is why it has its own enable test.
void GameAnalyticsManager::AdEvent()
{
    if (!_enable)
        return;
    platform::Analytics::Current().Record(
        {AnalyticsEvent::Kind::Ad, "RewardReceived", {"RewardedVideo", "Admob", "FreeGacha"}, std::nullopt});
}
