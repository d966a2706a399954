/*
 * Turns incoming messages into changes of one shared Data_User and tells the screens about them.
 * OnMessage is the entry: it passes the message to the base class and the guild hook, then picks a
 * branch by message id. A successful reply runs through OnUserDataUpdate, where the area appliers
 * and the case in ApplyPacketCase write the model before the deferred broadcast goes out. The
 * SetReward pair writes currencies, items and heroines in one go, and UpdateLocalAchievement moves
 * the local mission counters. The order of these steps matters, since later ones work on what
 * earlier ones left in the same model.
 */
#include "user/UserController.h"

#include <array>
#include <functional>
#include <utility>

#include "core/Msg_SetMazeTeam.h"
#include "core/SaveManager.h"
#include "core/Type_Achievement.h"
#include "model/Data_Maze.h"
#include "model/Data_User.h"
#include "model/Data_Vault.h"
#include "model/UIStateInfoManager.h"
#include "net/Packet_Base.h"
#include "net/Packet_GameContens.h"
#include "net/Packet_Setting.h"
#include "net/Packet_UserLogout.h"
#include "model/ModelQueries.h"

namespace
{

// The stage-clear counters advance only through StageClearCheck, from these stage ids.
constexpr std::array<std::pair<int32_t, Type_Achievement>, 10> StageClearStages = {{
    {1022, Type_Achievement::StageClear1},
    {2022, Type_Achievement::StageClear2},
    {3022, Type_Achievement::StageClear3},
    {4022, Type_Achievement::StageClear4},
    {5022, Type_Achievement::StageClear5},
    {1034, Type_Achievement::StageClear6},
    {2034, Type_Achievement::StageClear7},
    {3034, Type_Achievement::StageClear8},
    {4034, Type_Achievement::StageClear9},
    {5034, Type_Achievement::StageClear10},
}};

// Folds "was the member in the reply" and the member itself into one pointer: null means absent,
// non-null may still point to an empty list. The pointer leads into `reward`, so it must not
// outlive that record.
template <typename T> const std::vector<T>* IfPresent(const Network::UserInfoRewardRelated& reward,
                                                      std::vector<T> Network::UserInfoRewardRelated::*member)
{
    return reward.Has(member) ? &(reward.*member) : nullptr;
}

// Absent and empty count the same here. Lists that must tell the two apart, as updated_heroes does
// in SetReward, test the pointer against null instead.
template <typename T> bool PresentAndFilled(const std::vector<T>* list)
{
    return list != nullptr && !list->empty();
}

} // namespace

// The model exists from construction on, so the handlers below use _userData without a null test.
// Its parts, such as MazeData and VaultData, may still be null and are tested.
UserController::UserController() : _userData(std::make_shared<Data_User>()) {}

UserController::~UserController() = default;

void UserController::AwakeImpl()
{
    MessageListener::AwakeImpl();
    // Every run signs in afresh: the account reply stores a new credential.
    SaveManager::DeleteKey(SaveManager::Key::Credential);
}

void UserController::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_Logo_DirectionEnd);
    AddListener(MessageID::Event_Intro_OnClick_TouchToStart);
    AddListener(MessageID::Event_SceneChange_End);
    AddListener(MessageID::Response_Net_UserDataUpdate);
    AddListener(MessageID::Call_Info_EventUserData);
    AddListener(MessageID::Call_Info_SetValkyrieMazeTeam);
    AddListener(MessageID::Call_Info_SetAutoValkyrieMazeTeam);
    // This id and the next have no case in OnMessage's switch. They are registered for
    // OnMessage_Guild, which gets each message before the switch runs.
    AddListener(MessageID::Response_Net_Guild);
    AddListener(MessageID::Event_Net_UpdateGuildData);
    AddListener(MessageID::Response_Shop_Commodity);
    AddListener(MessageID::Call_Net_PurchaseInfoUpdate);
    AddListener(MessageID::Call_User_CheckNewDay);
    AddListener(MessageID::Call_Game_Reset);
    AddListener(MessageID::Response_Net_Packet);
    AddListener(MessageID::Get_Info_UserData);
    // Failures change no model; only those of the sign-in road are heard, to let it retry.
    AddListener(MessageID::Response_Net_Error);
}

void UserController::OnDestroyImpl()
{
    MessageListener::OnDestroyImpl();
    // The end of the run: the request queue, destroyed after this controller, still hears it.
    // A run that ended before the logo had no server chosen yet and has no one to log out of.
    if (_init)
        SendMessageImmediate(MessageID::Request_Net_Packet, std::make_shared<Network::Packet_UserLogout>());
}

// A payload of another type than the case expects makes As yield null, and the case then does
// nothing. The base class and the guild hook run first for every id, including those the switch
// ignores.
void UserController::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    OnMessage_Guild(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Response_Net_UserDataUpdate:
        if (auto packet = data.As<Network::Packet_Base>())
            OnUserDataUpdate(packet);
        break;
    case MessageID::Response_Net_Packet:
        OnPacketResponse(data);
        break;
    case MessageID::Response_Net_Error:
        if (auto packet = data.As<Network::Packet_Base>())
            OnLoginError(*packet);
        break;
    // A finished scene change answers like an explicit request, so a new scene's listeners get the
    // model without asking. The payload is the shared pointer, hence the live model and not a
    // snapshot.
    case MessageID::Event_SceneChange_End:
    case MessageID::Call_Info_EventUserData:
        SendMessageImmediate(MessageID::Event_Info_UserData, _userData);
        break;
    case MessageID::Get_Info_UserData:
        // Two tests: the first drops a foreign payload, the second a callback that holds no
        // function, which must not be called.
        if (auto answer = data.As<ModelQueries::UserDataCallback>(); answer && *answer)
            (*answer)(_userData);
        break;
    case MessageID::Call_Info_SetValkyrieMazeTeam:
        // The event goes out only after the slot is written, and not at all while the model has no
        // maze data.
        if (auto slot = data.As<Msg_SetMazeTeam>(); slot && _userData->MazeData())
        {
            _userData->MazeData()->SetValkyrieTeamSlot(slot->Index, slot->ValkyrieID);
            SendMessage(MessageID::Event_InfoUpdate_MazeData, _userData->MazeData());
        }
        break;
    case MessageID::Call_Info_SetAutoValkyrieMazeTeam:
        if (_userData->MazeData())
        {
            _userData->MazeData()->SetAutoTeam();
            SendMessage(MessageID::Event_InfoUpdate_MazeData, _userData->MazeData());
        }
        break;
    case MessageID::Response_Shop_Commodity:
        if (_userData->VaultData())
            _userData->VaultData()->AddCount();
        break;
    // From here on OnDestroyImpl sends the logout request; until this message arrives the end of
    // the run stays silent.
    case MessageID::Event_Logo_DirectionEnd:
        _init = true;
        break;
    case MessageID::Event_Intro_OnClick_TouchToStart:
        OnTouchToStart();
        break;
    case MessageID::Call_Game_Reset:
        OnGameReset();
        break;
    // Both ids share one handler, which gets the id to tell them apart.
    case MessageID::Call_User_CheckNewDay:
    case MessageID::Call_Net_PurchaseInfoUpdate:
        OnDailyMessage(msgID);
        break;
    default:
        break;
    }
}

// The appliers each see every packet and pick their own by id, so a new one must tolerate foreign
// packets. They run before ApplyPacketCase, whose cases therefore find the area changes already in
// the model.
void UserController::OnUserDataUpdate(const std::shared_ptr<Network::Packet_Base>& packet)
{
    // The guild hook has already run for this message (OnMessage).
    OnPacket_Workshop(*packet);
    OnPacket_ValkyrieManagement(*packet);
    OnPacket_PvP(*packet);
    OnPacket_PvP3vs3(*packet);
    OnPacket_Achievement(*packet);
    OnPacket_Shop(*packet);
    OnPacket_Gacha(*packet);
    OnPacket_Event(*packet);
    OnPacket_Dungeon(*packet);
    // A false result drops the broadcast even when the packet asks for it, but what the appliers
    // above wrote stays in the model.
    if (!ApplyPacketCase(packet))
        return;
    // Sent once, after all steps, so a reply that touches several areas gives the screens one
    // refresh with the finished model.
    if (packet->UserInfoUpdate)
        SendMessage(MessageID::Event_InfoUpdate_UserData, _userData);
}

// Handles the second message of a reply and takes only Packet_GameContens with a reply record. The
// stored play limit keeps its earlier value when the reply brings no event_stage.
void UserController::OnPacketResponse(const engine::Payload& data)
{
    auto contents = data.As<Network::Packet_GameContens>();
    if (!contents || !contents->ResponseData())
        return;
    const auto& reply = *contents->ResponseData();
    // Has tells whether the reply held the member; the second test covers a member that was held
    // but is null, since limit_count is read through it.
    if (reply.Has(&Network::Packet_GameContens::Encrypted::event_stage) && reply.event_stage)
        UIStateInfoManager::Instance().SetInfo(UIStateInfoManager::Key::MaxEventStagePlayCount,
                                               reply.event_stage->limit_count);
}


// Routes the packet to the area that owns its id. Only the Setting case can return false; every
// other id, known or not, ends in true and leaves the broadcast to the packet's UserInfoUpdate
// flag.
bool UserController::ApplyPacketCase(const std::shared_ptr<Network::Packet_Base>& packet)
{
    using Network::PacketID;
    switch (packet->PacketID)
    {
    case PacketID::Setting:
        // A Setting packet of another class or without a reply record falls to the break, so it
        // changes nothing here and does not stop the broadcast.
        if (auto setting = std::dynamic_pointer_cast<Network::Packet_Setting>(packet); setting && setting->ResponseData())
            return OnServerSetting(*setting->ResponseData());
        break;
    case PacketID::GameContens:
    case PacketID::Notices:
    case PacketID::Guest:
    case PacketID::AccountGoogle:
    case PacketID::AccountGoogleBind:
    case PacketID::AccountApple:
    case PacketID::AccountAppleBind:
    case PacketID::AccountFacebook:
    case PacketID::AccountFacebookBind:
    case PacketID::Login:
    case PacketID::Heroes:
    case PacketID::StageInfo:
    case PacketID::UserAttendances:
    case PacketID::Achievements:
    case PacketID::EventMissions:
        ApplyLoginPacket(packet);
        break;
    case PacketID::Name:
    case PacketID::ProfileHero:
    case PacketID::ProfileMessage:
    case PacketID::LevelReward:
    case PacketID::UserLevelPremiumReward:
    case PacketID::AstronReward:
    case PacketID::UserWalcomBackReward:
    case PacketID::UserStories:
    case PacketID::UserAdvertisement:
    case PacketID::UserEmergency:
    case PacketID::StageMissions:
    case PacketID::StageMission:
    case PacketID::EventMissionAllReceive:
    case PacketID::EventMission:
    case PacketID::GiftList:
    case PacketID::GiftReceive:
    case PacketID::UserRankingReward:
        ApplyAccountPacket(*packet);
        break;
    case PacketID::UserCheckDaily:
        ApplyCheckDaily(*packet);
        break;
    case PacketID::FormationExpUpgrade:
    case PacketID::HeroRecruit:
    case PacketID::HeroAwakeReward:
    case PacketID::HeroesUpgrade:
    case PacketID::HeroConsumable:
    case PacketID::HeroesSkin:
    case PacketID::HeroesRefund:
    case PacketID::Team:
    case PacketID::ResearchHeroFree:
    case PacketID::ItemSell:
    case PacketID::ItemUse:
        ApplyValkyriePacket(*packet);
        break;
    case PacketID::WorldSearchStart:
    case PacketID::WorldSearchComplete:
    case PacketID::WorldReward:
    case PacketID::StageFree:
    case PacketID::StageStart:
    case PacketID::StageComplete:
    case PacketID::StageQuick:
    case PacketID::TowerOpen:
    case PacketID::TowerStage:
    case PacketID::TowerStageComplete:
    case PacketID::BuildingReward:
    case PacketID::BuildingsFree:
        ApplyStagePacket(*packet);
        break;
    default:
        // No case: the guild and area appliers alone apply the reply, or nothing does.
        break;
    }
    return true;
}

// Unpacks the record for the long overload. A reply without items passes null, one with an empty
// items list passes a pointer to an empty vector; both leave the inventory alone, but for
// updated_heroes the difference counts.
void UserController::SetReward(const Network::UserInfoRewardRelated& reward)
{
    using R = Network::UserInfoRewardRelated;
    SetReward(reward.gold, reward.cash, reward.pcash, reward.ticket, reward.ticket2, reward.heart,
              reward.heart_next_regen_seconds, IfPresent(reward, &R::updated_heroes), IfPresent(reward, &R::items),
              IfPresent(reward, &R::enchant_ids), IfPresent(reward, &R::subscriptions), reward.guild_coin,
              reward.arena_coin, reward.arena_coin2, IfPresent(reward, &R::wallpaper_ids),
              IfPresent(reward, &R::hero_skin_ids), reward.pendant);
}

// Many neighbouring parameters share one type, so swapped arguments still compile: keep the order
// when calling. Note the changed names on the way in: cash becomes Diamond, ticket2 the PvP3vs3
// ticket, arena_coin the PvP coin. Absent numbers are handed to the setters as empty optionals,
// with no test here.
void UserController::SetReward(std::optional<int32_t> gold, std::optional<int32_t> cash, std::optional<int32_t> pcash,
                               std::optional<int32_t> ticket, std::optional<int32_t> ticket2,
                               std::optional<int32_t> heart, std::optional<int32_t> heart_next_regen_seconds,
                               const std::vector<Network::HeroInfo>* updated_heroes,
                               const std::vector<Network::ItemInfo>* items, const std::vector<int32_t>* enchant_ids,
                               const std::vector<Network::SubscriptionInfo>* subscriptions,
                               std::optional<int32_t> guild_coin, std::optional<int32_t> arena_coin,
                               std::optional<int32_t> arena_coin2, const std::vector<int32_t>* wallpaper_ids,
                               const std::vector<int32_t>* hero_skin_ids, std::optional<int32_t> pendant)
{
    Data_User& user = *_userData;
    user.SetGold(gold);
    user.SetDiamond(cash);
    user.SetPDiamond(pcash);
    user.SetPvPTicket(ticket);
    user.SetPvP3vs3Ticket(ticket2);
    user.SetHeartInfo(heart, heart_next_regen_seconds);
    if (PresentAndFilled(subscriptions))
        user.SetSubscriptionInfos(*subscriptions);
    user.SetGuildCoin(guild_coin);
    user.SetPvPCoin(arena_coin);
    user.SetPvP3vs3Coin(arena_coin2);
    user.SetPendant(pendant);
    // An empty list never clears the unlocks.
    if (PresentAndFilled(wallpaper_ids))
        user.SetWallpaperIDs(*wallpaper_ids);
    if (PresentAndFilled(hero_skin_ids))
        user.SetValkyrieSkinIDs(*hero_skin_ids);
    if (PresentAndFilled(enchant_ids))
        user.SetEnchantIds(*enchant_ids);
    // Only null is tested, so an empty list still refreshes the heroine counter.
    if (updated_heroes != nullptr)
    {
        user.SetValkyrieInfos(*updated_heroes, true);
        // Counted after the infos are stored, so heroines new in this reply are included. The
        // counter is set to the total, not raised, so applying the same reply twice does no harm.
        UpdateLocalAchievement(static_cast<int32_t>(Type_Achievement::Valkyries), user.ValkyrieCount());
    }
    // The list is the whole inventory.
    if (PresentAndFilled(items))
        user.SetItems(*items, false);
}

// Three kinds of counter: set to `value`, raised by `value`, or raised by one with `value`
// ignored. For StageClearCheck `value` is a stage id, not an amount.
void UserController::UpdateLocalAchievement(int32_t achievementType, int32_t value)
{
    // Runs the same change on the lifetime, daily and weekly counters, so `change` is called three
    // times and must depend only on the counter it is given.
    const auto raise = [this](Type_Achievement type, const std::function<void(int32_t&)>& change)
    {
        auto info = _userData->GetAchievementInfo(static_cast<int32_t>(type));
        change(info->lifetime);
        change(info->daily);
        change(info->weekly);
    };
    // Tested before the cast, so 0 or 47 changes nothing.
    if (achievementType < 1 || achievementType > 46)
        return;
    const auto type = static_cast<Type_Achievement>(achievementType);
    switch (type)
    {
    // Totals: a value of 12 makes all three counters 12, whatever they held.
    case Type_Achievement::Valkyries:
    case Type_Achievement::AccountLevel:
        raise(type, [value](int32_t& counter) { counter = value; });
        return;
    // Amounts: a value of 5 turns 40, 3 and 8 into 45, 8 and 13.
    case Type_Achievement::ValkyrieGrind:
    case Type_Achievement::Potion:
        raise(type, [value](int32_t& counter) { counter += value; });
        return;
    // Stage 3022 raises StageClear3 by one; an id missing from the table, such as 3023, raises
    // nothing. StageClearCheck itself gets no count.
    case Type_Achievement::StageClearCheck:
        for (const auto& [stageId, stageType] : StageClearStages)
            if (stageId == value)
                raise(stageType, [](int32_t& counter) { ++counter; });
        return;
    // These are not advanced locally; a call with one of them leaves the model as it was.
    case Type_Achievement::TowerLevel:
    case Type_Achievement::LunchReward:
    case Type_Achievement::EveningReward:
    case Type_Achievement::Max:
        return;
    default:
        break;
    }
    // 29 to 43: the stage-clear counters, the unused values and PvP.
    if (achievementType >= 29 && achievementType <= 43)
        return;
    // One call is one step: the default value 0 of user_detail::Count still adds one here.
    raise(type, [](int32_t& counter) { ++counter; });
}
