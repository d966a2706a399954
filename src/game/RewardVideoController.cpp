/*
 * Turns each reward request from the message bus into a video, and a video watched to its end into
 * a follow-up: a packet for the server or, for the second free gacha, two messages.
 * ShowRewardVideo is the shared path: it raises the backdrop, starts the video and handles the
 * outcome, while OnMessage supplies the placement and the action to run on completion. Server
 * replies come back through OnMessage as well, where the packet ID decides between an event, a
 * toast and the reward popup built by ShowRewards.
 */
#include "game/RewardVideoController.h"

#include <memory>

#include "core/ID_RewardVideo.h"
#include "core/Msg_Popup.h"
#include "core/Msg_Popup_Reward.h"
#include "game/RewardVideo_Base.h"
#include "game/TextManager.h"
#include "net/Packet_BuildingsFree.h"
#include "net/Packet_ResearchHeroFree.h"
#include "net/Packet_StageFree.h"
#include "net/Packet_UserAdvertisement.h"

namespace
{
void Post(MessageID id, engine::Payload data = {})
{
    MessageManager::SendMessage(id, std::move(data));
}

// The parameter type turns a concrete packet pointer into a Packet_Base pointer, so the payload is
// built from the base type that OnMessage also reads replies as.
void PostPacket(std::shared_ptr<Network::Packet_Base> packet)
{
    Post(MessageID::Request_Net_Packet, engine::Payload(std::move(packet)));
}

std::string Text(std::string_view key)
{
    return TextManager::Instance().GetText(key);
}

// Works for any reply type with a `rewards` list. A null reply adds nothing, so the popup stays as
// it was.
template <class Reply> void AddRewards(Msg_Popup_Reward& popup, const std::shared_ptr<Reply>& reply)
{
    if (!reply)
        return;
    for (const auto& reward : reply->rewards)
        popup.AddRewardInfo(reward.type, reward.id, reward.amount, false);
}
} // namespace

void RewardVideoController::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (MessageID id : {MessageID::Call_RewardVideo_FreeGacha, MessageID::Call_RewardVideo_FreeGacha2,
                         MessageID::Call_RewardVideo_ResearchGoldMine, MessageID::Call_RewardVideo_ResearchRuins,
                         MessageID::Call_RewardVideo_ResearchHangar, MessageID::Call_RewardVideo_ResearchFountain,
                         MessageID::Call_RewardVideo_FreePotion, MessageID::Call_RewardVideo_ResetProduct,
                         MessageID::Response_Net_Packet})
        AddListener(id);
}

void RewardVideoController::Start()
{
    MessageListener::Start();
    // Fetching the player now makes a newly added one ask for its first video at startup, ahead of
    // the first request.
    Video();
}

// Prefers a player already on this object, so one placed there beforehand is used, and adds one
// otherwise. The result is cached in `_rewardVideo`, and the lookup runs again only when that
// reference is empty.
RewardVideo_Base* RewardVideoController::Video()
{
    if (!_rewardVideo)
    {
        auto* video = GetComponent<RewardVideo_Base>();
        _rewardVideo = video != nullptr ? video : GameObject().AddComponent<RewardVideo_Base>();
    }
    return _rewardVideo.Get();
}

void RewardVideoController::SetVideoBack(bool shown)
{
    if (VideoBack)
        VideoBack->SetActive(shown);
}

void RewardVideoController::ShowRewardVideo(std::string_view videoID, std::function<void()> complete)
{
    RewardVideo_Base* video = Video();
    if (video == nullptr)
        return;
    // The backdrop must go up before ShowVideo: when no video is ready the callback runs inside
    // that call, and raising it afterwards would leave it on screen.
    SetVideoBack(true);
    engine::Ref<RewardVideoController> self(this);
    // Every outcome resumes the music, even if this controller is gone by then, and only the
    // backdrop needs it alive. A skipped video ends here with neither toast nor reward, because
    // `complete` runs for Completed alone.
    video->ShowVideo(videoID, [self, complete = std::move(complete)](int outcome) {
        Post(MessageID::Call_Audio_UnPauseBGM);
        if (self)
            self->SetVideoBack(false);
        if (outcome == RewardVideo_Base::NotAvailable)
            Post(MessageID::Call_Popup_ShowToast, engine::Payload(Text("ui_videonotavailable")));
        else if (outcome == RewardVideo_Base::Completed && complete)
            complete();
    });
}

void RewardVideoController::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    using M = MessageID;
    // The index picks the building whose reward is requested. Research_hangar, for example, goes
    // out as Packet_BuildingsFree(2). The inner lambda captures only the index, so it doesn't
    // depend on the controller when the video ends.
    auto building = [this](std::string_view placement, int32_t index) {
        ShowRewardVideo(placement, [index] { PostPacket(std::make_shared<Network::Packet_BuildingsFree>(index)); });
    };
    switch (msgID)
    {
    case M::Call_RewardVideo_FreeGacha:
        ShowRewardVideo(ID_RewardVideo::reward,
                        [] { PostPacket(std::make_shared<Network::Packet_UserAdvertisement>()); });
        break;
    case M::Call_RewardVideo_FreeGacha2:
        // No packet is posted here: the end event goes first, then the call that starts the gacha.
        ShowRewardVideo(ID_RewardVideo::double_reward, [] {
            Post(M::Event_RewardVideo_FreeGacha2End);
            Post(M::Call_Gacha_FreeGacha2);
        });
        break;
    case M::Call_RewardVideo_ResearchGoldMine: building(ID_RewardVideo::research_goldmine, 0); break;
    case M::Call_RewardVideo_ResearchRuins: building(ID_RewardVideo::research_ruins, 1); break;
    case M::Call_RewardVideo_ResearchHangar: building(ID_RewardVideo::research_hangar, 2); break;
    case M::Call_RewardVideo_ResearchFountain: building(ID_RewardVideo::research_fountain, 3); break;
    case M::Call_RewardVideo_FreePotion:
        ShowRewardVideo(ID_RewardVideo::stage_lose_reward,
                        [] { PostPacket(std::make_shared<Network::Packet_StageFree>()); });
        break;
    case M::Call_RewardVideo_ResetProduct:
    {
        // A request without an int32_t payload falls back to slot 0.
        const int32_t slot = data.ValueOr(int32_t{0});
        auto popup = std::make_shared<Msg_Popup>();
        popup->Text = Text("ui_pr_production_piece_reset_popup");
        popup->YesText = Text("ui_ok");
        popup->NoText = Text("ui_cancel");
        engine::Ref<RewardVideoController> self(this);
        // The video starts only from a yes. The slot is captured by value, so it survives until
        // the dialog is answered, and the reference covers a controller destroyed while the dialog
        // is open.
        popup->CallBack = [self, slot](bool yes, int32_t) {
            if (!yes || !self)
                return;
            self->ShowRewardVideo(ID_RewardVideo::product_reset, [slot] {
                auto packet = std::make_shared<Network::Packet_ResearchHeroFree>();
                if (auto request = packet->RequestData())
                    request->index = slot;
                PostPacket(packet);
            });
        };
        Post(M::Call_Popup_ShowDialog_YesNo, engine::Payload(popup));
        break;
    }
    case M::Response_Net_Packet:
    {
        auto packet = data.As<Network::Packet_Base>();
        if (!packet)
            break;
        // Replies to other packets arrive under the same message, so unlisted IDs are ignored.
        switch (packet->PacketID)
        {
        case Network::PacketID::UserAdvertisement: Post(M::Event_RewardVideo_FreeGachaEnd); break;
        case Network::PacketID::StageFree:
            SetVideoBack(false);
            ShowRewards(data);
            break;
        case Network::PacketID::BuildingsFree:
            Post(M::Call_Audio_UnPauseBGM);
            SetVideoBack(false);
            ShowRewards(data);
            break;
        case Network::PacketID::ResearchHeroFree:
            Post(M::Call_Popup_ShowToast, engine::Payload(Text("ui_pr_production_piece_reset_toast")));
            break;
        default: break;
        }
        break;
    }
    default: break;
    }
}

// Tries the two packet types that carry free rewards in turn. The popup is posted even when the
// reply is null, and then it has no rewards in it.
void RewardVideoController::ShowRewards(const engine::Payload& packet)
{
    auto popup = std::make_shared<Msg_Popup_Reward>();
    if (auto stage = packet.As<Network::Packet_StageFree>())
        AddRewards(*popup, stage->ResponseData());
    else if (auto building = packet.As<Network::Packet_BuildingsFree>())
        AddRewards(*popup, building->ResponseData());
    Post(MessageID::Call_Popup_ShowDialog_Reward, engine::Payload(popup));
}
