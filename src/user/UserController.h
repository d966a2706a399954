#pragma once
// The user-state controller: owner of the player model and the one place replies are applied.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/MessageListener.h"
#include "core/SceneName.h"
#include "engine/Payload.h"
#include "net/HeroInfo.h"
#include "net/RewardInfo.h"
#include "net/UserInfoRewardRelated.h"

class Data_Stage;
class Data_Team_Valkyrie;
class Data_User;

namespace Network
{
class GuildPacket_Base;
class Packet_Base;
struct AccountInfo;
struct ServerSetting;
} // namespace Network

/// Sits on the first scene's persistent root for the whole run. It owns the player model and
/// is the only listener of Response_Net_UserDataUpdate, which the request queue posts for every
/// successful reply one step ahead of Response_Net_Packet in the same frame: so the requesting
/// screen finds the model already updated, and one frame later every screen refreshes from the
/// broadcast (Event_InfoUpdate_UserData).
///
/// The reply frame, all inside one delivery: the guild hook (OnMessage_Guild, which also hears
/// the guild's own messages), the nine area appliers in their fixed order, the switch on the
/// packet id, then the broadcast when the packet asks for it. Each applier reads the packet id
/// and ignores ids it does not own; an area fills its applier's body (it may live in a file of
/// its own, UserController_<Area>.cpp). The switch gets one case per id whose reply a case
/// applies: `case Network::PacketID::X:` in ApplyPacketCase, calling a member that takes the
/// packet as its class (`packet->As...` through std::dynamic_pointer_cast) and its reply record;
/// a case returns false only when it ends the frame before the broadcast.
///
/// Model queries: Get_Info_UserData with a ModelQueries::UserDataCallback (model/ModelQueries.h)
/// payload is answered at once; any other payload is ignored.
///
/// The applier steps are virtual only so that a test can watch their order.
class UserController : public MessageListener
{
public:
    UserController();
    ~UserController() override;

    const std::shared_ptr<Data_User>& UserData() const { return _userData; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    /// Applies a reply's reward members: optional totals only when present, lists only when
    /// the reply held them and they are not empty (the changed heroines also when empty, for
    /// the heroine counter).
    void SetReward(const Network::UserInfoRewardRelated& reward);
    /// The same with the members as arguments; a list given as null was absent from the reply.
    void SetReward(std::optional<int32_t> gold, std::optional<int32_t> cash, std::optional<int32_t> pcash,
                   std::optional<int32_t> ticket, std::optional<int32_t> ticket2, std::optional<int32_t> heart,
                   std::optional<int32_t> heart_next_regen_seconds,
                   const std::vector<Network::HeroInfo>* updated_heroes, const std::vector<Network::ItemInfo>* items,
                   const std::vector<int32_t>* enchant_ids,
                   const std::vector<Network::SubscriptionInfo>* subscriptions, std::optional<int32_t> guild_coin,
                   std::optional<int32_t> arena_coin, std::optional<int32_t> arena_coin2,
                   const std::vector<int32_t>* wallpaper_ids, const std::vector<int32_t>* hero_skin_ids,
                   std::optional<int32_t> pendant);
    /// The guest sign-in: the device's guest id (made on first use) goes out with the guest
    /// account call, and the device's account kind becomes Guest.
    void GuestLogin();
    /// The device's guest id, made from a random source and kept as a secret on first use;
    /// none when the device has no random source.
    static std::optional<std::string> GuestId();
    /// The sign-in with the stored credential, naming the platform, system and device.
    void NetLogin();

    /// The application's store page, opened by the update dialog before the client quits;
    /// only an https address is kept (the settings file's store_url).
    static void SetStoreUrl(std::string url);

    /// Advances the model's copy of an achievement counter (a Type_Achievement value) between
    /// server syncs, so mission screens show progress at once.
    void UpdateLocalAchievement(int32_t achievementType, int32_t value);

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnDestroyImpl() override;

    // The reply frame's steps, in the order OnUserDataUpdate runs them.
    virtual void OnMessage_Guild(MessageID msgID, MessageListener* sender, const engine::Payload& data);
    virtual void OnPacket_Workshop(const Network::Packet_Base& packet);
    virtual void OnPacket_ValkyrieManagement(const Network::Packet_Base& packet);
    virtual void OnPacket_PvP(const Network::Packet_Base& packet);
    virtual void OnPacket_PvP3vs3(const Network::Packet_Base& packet);
    virtual void OnPacket_Achievement(const Network::Packet_Base& packet);
    virtual void OnPacket_Shop(const Network::Packet_Base& packet);
    virtual void OnPacket_Gacha(const Network::Packet_Base& packet);
    virtual void OnPacket_Event(const Network::Packet_Base& packet);
    virtual void OnPacket_Dungeon(const Network::Packet_Base& packet);
    /// The switch on the packet id. Returns false when the case ends the frame before the
    /// broadcast.
    virtual bool ApplyPacketCase(const std::shared_ptr<Network::Packet_Base>& packet);

    // The daily re-sync (UserController_Daily.cpp).
    /// A focus loss stores the server time; a regain runs the day test and, signed in, the
    /// sign-in day count and the re-sync requests.
    void OnApplicationFocus(bool hasFocus) override;
    /// Whether the server's calendar date differs from the one of the last focus loss or day
    /// test (false when none is stored); stores the server time in every case.
    bool CheckNewDay();
    /// Counts a new sign-in day when the stored local date is not today's; nothing before the
    /// first sign-in day is stored.
    virtual void CheckDays();

    bool _loginProgress = false;
    bool _login = false;
    bool _init = false;

private:
    // The login sequence and the server settings.
    void OnTouchToStart();
    void OnGameReset();
    /// A failed request of the sign-in or the login chain: the chain is reset and the title
    /// shows its touch prompt again, so a touch tries anew.
    void OnLoginError(const Network::Packet_Base& packet);
    /// The account replies: the sign-in ids stored, then the login request.
    void SetAccount(const Network::AccountInfo& account);
    /// Returns false when the settings reply ends the frame before the broadcast.
    bool OnServerSetting(const Network::ServerSetting& setting);
    void ShowMaintenance(const std::string& text);
    void ShowServerVersionPopup();
    /// Posts the next request of the login chain while the chain runs.
    void SendLoginStep(std::shared_ptr<Network::Packet_Base> next);
    /// Sends `next` at the end of this frame (a login step only while the chain still runs).
    engine::Routine SendAtFrameEnd(std::shared_ptr<Network::Packet_Base> next, bool loginStep);
    void ApplyLoginPacket(const std::shared_ptr<Network::Packet_Base>& packet);

    // The cases of the account, heroine and stage areas (UserController_Account.cpp,
    // UserController_Valkyrie.cpp, UserController_Stage.cpp); each ignores ids it does not own.
    void ApplyAccountPacket(const Network::Packet_Base& packet);
    void ApplyValkyriePacket(const Network::Packet_Base& packet);
    void ApplyStagePacket(const Network::Packet_Base& packet);
    template <class Packet, class Reply> void ApplyStageResult(const Packet& packet, const std::shared_ptr<Reply>& reply);
    /// Event_Battle_ResultPreInfo, at once: the levels of the account and of the listed heroines
    /// the model holds, before a battle result changes them.
    void SendPreBattleInfo(const std::vector<Network::HeroInfo>& updatedHeroes);
    /// Hands a battle to its scene: the ready record goes out with Call_Battle_LoadingStart once
    /// the scene has loaded, so both messages are deferred and the delivery is queued first.
    void LoadBattle(engine::Payload ready, SceneName scene);
    /// Prepares the team and loads the stage battle; without a team or a stage nothing is loaded,
    /// the stage log is dropped and the error dialog shows. Returns whether the battle loads.
    bool StartStageBattle(const std::shared_ptr<Data_Team_Valkyrie>& team, const std::shared_ptr<Data_Stage>& stage,
                          std::string_view what);

    // The guild part of the frame (UserController_Guild.cpp): socket replies and HTTP replies.
    void OnGuildSocketReply(const Network::GuildPacket_Base& packet);
    void OnGuildPacket(const Network::Packet_Base& packet);

    // The daily re-sync (UserController_Daily.cpp).
    void OnDailyMessage(MessageID msgID);
    void ApplyCheckDaily(const Network::Packet_Base& packet);
    static void StoreFocusDate();
    /// The local now under Date, the day the sign-in counter last counted.
    static void StoreSignInDate();

    void OnUserDataUpdate(const std::shared_ptr<Network::Packet_Base>& packet);
    void OnPacketResponse(const engine::Payload& data);

    std::shared_ptr<Data_User> _userData;
};
