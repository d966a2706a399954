/*
 * Runs one attainment chest of a world: it waits, rocks when it can be claimed, and turns grey
 * once taken. The popup's info message supplies the world, and Draw then derives the state from
 * the world's progress and the number of chests already rewarded. A tap claims, warns or previews
 * depending on that state, so Draw must have run first. Replies to searches and claims redraw the
 * chest, and the one that sent the claim also opens the reward dialog.
 */
#include "modes/UISearchReward_AttainmentReward.h"

#include "modes/UISearchReward_Building.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup_Reward.h"
#include "core/Msg_RewardInfo.h"
#include "core/Type_Contents.h"
#include "core/Type_SearchBuilding.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "model/Data_World.h"
#include "modes/SearchUi.h"
#include "modes/UISearch.h"
#include "modes/UISearch_SearchInfo.h"
#include "modes/UIWorld_SearchSite.h"
#include "net/Packet_WorldReward.h"
#include "net/Packet_WorldSearchComplete.h"
#include "net/Packet_WorldSearchStart.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Box_item.h"
#include "tables/Table_Manager.h"
#include "tables/Table_World.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UICommonSDImage.h"
#include "ui/UISprite.h"
#include "ui/kit/Theme.h"
#include "modes/UISearchRewardHelpers.h"
#include "modes/UISearchReward.h"

using namespace search_result;

// The first two chests open at their rate or above it, while the last needs progress to equal
// CheckRate3 exactly. Any index other than 1 or 2 is treated as the last chest.
bool UISearchReward_AttainmentReward::Reached(int32_t index, int32_t progress)
{
    switch (index)
    {
    case 1:
        return progress >= CheckRate1;
    case 2:
        return progress >= CheckRate2;
    default:
        return progress == CheckRate3;
    }
}

void UISearchReward_AttainmentReward::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_StageLobby_SearchComplete);
    AddListener(MessageID::Response_Net_Packet);
}

void UISearchReward_AttainmentReward::OnDestroyImpl()
{
    // The side to side swing has no end of its own, so it is killed before the base class tears
    // down.
    StopRocking();
    UIBase::OnDestroyImpl();
}

bool UISearchReward_AttainmentReward::IsRocking() const
{
    return _rocking && _rocking->IsActive();
}

void UISearchReward_AttainmentReward::StopRocking()
{
    if (_rocking)
        _rocking->Kill();
    // Emptying the handle matters beyond the kill: the first swing's completion checks it and
    // won't start the endless swing when it is empty.
    _rocking.reset();
}

void UISearchReward_AttainmentReward::OnMessage(MessageID msgID, MessageListener* sender,
                                                const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_StageLobby_SearchComplete)
    {
        // A payload of another type is ignored, and the chest keeps the info it had.
        if (auto info = data.As<UISearchReward::ReSearchInfo>())
        {
            _info = std::move(info);
            Draw();
        }
        return;
    }
    // Replies that arrive before the popup has handed over its info have no world to draw.
    if (msgID != MessageID::Response_Net_Packet || !_info)
        return;
    if (PacketOf(data, Network::PacketID::WorldSearchComplete))
    {
        Draw();
        return;
    }
    const auto base = PacketOf(data, Network::PacketID::WorldReward);
    if (!base)
        return;
    // Comes before the _received test so that chests which didn't ask also update. When chest 1 is
    // claimed, chest 2 learns here that it is next.
    Draw();
    if (!_received)
        return;
    // Cleared at once so that a later claim by another chest doesn't open a dialog here too.
    _received = false;
    StopRocking();
    if (ChestImage)
        ChestImage->Transform().SetLocalRotation(0);
    const auto packet = std::dynamic_pointer_cast<Network::Packet_WorldReward>(base);
    const auto reply = packet ? packet->ResponseData() : nullptr;
    // A reply without a reward still ends the wait and the rocking, but opens no dialog.
    if (reply && reply->reward)
    {
        auto dialog = std::make_shared<Msg_Popup_Reward>();
        dialog->AddRewardInfo(reply->reward->type, reply->reward->id, reply->reward->amount, false);
        SendMessageImmediate(MessageID::Call_Popup_ShowDialog_Reward, engine::Payload(dialog));
    }
}

void UISearchReward_AttainmentReward::Draw()
{
    const auto& world = _info ? _info->DataWorld : nullptr;
    if (!world)
        return;
    // Counts chests taken in order, so 2 means that chests 1 and 2 are done.
    _rewardProgress = static_cast<int32_t>(world->RewardedProgress());
    _enable = Reached(Index, world->Progress());
    // A taken chest loses _enable even though its rate is reached, so tapping it leads to the
    // preview and not to another claim.
    if (_rewardProgress >= Index)
    {
        _enable = false;
        StopRocking();
        if (ChestImage)
            ChestImage->Transform().SetLocalRotation(0);
        for (const auto& image : {Image_Background, Image_Box})
            if (image)
                image->SetColor(Theme::TakenGrey);
        return;
    }
    // Draw runs on many messages, and without the IsRocking test each one would start a further
    // swing on the same chest.
    if (!_enable || IsRocking() || !ChestImage)
        return;
    // One swing each way per `Ani_Duration`, for as long as the chest waits.
    const float angle = 20.0f * Ani_Duration;
    // The tween holds this reference and tests it on each step, because the chest can be destroyed
    // while a swing is running.
    engine::Ref<engine::GameObject> chest(ChestImage.Get());
    const auto swing = [chest, this](float to)
    {
        auto tween = engine::tween::To([chest] { return chest ? chest->Transform().LocalRotation() : 0.0f; },
                                       [chest](float v)
                                       {
                                           if (chest)
                                               chest->Transform().SetLocalRotation(v);
                                       },
                                       to, Ani_Duration);
        tween.SetEase(engine::tween::Ease::InOutSine);
        tween.SetTarget(chest.Get());
        return tween;
    };
    // The first swing goes out to one side; from there the chest swings side to side for ever.
    engine::Ref<UISearchReward_AttainmentReward> self(this);
    // Starts from the rest position. A repeating swing begun there would move to one side only,
    // between 0 and the angle.
    auto first = swing(angle);
    first.OnComplete(
        [self, swing, angle]
        {
            auto* c = self.Get();
            // Covers a chest destroyed or stopped during the first swing. It must come before the
            // call to swing, which reads Ani_Duration through the captured this.
            if (c == nullptr || !c->_rocking)
                return;
            auto back = swing(-angle);
            // Begins at +angle and goes to -angle, and the endless yoyo then retraces that path.
            back.SetLoops(-1, engine::tween::LoopType::Yoyo);
            // Replaces the finished first swing, so StopRocking kills the one now running.
            c->_rocking = back;
        });
    _rocking = first;
}

void UISearchReward_AttainmentReward::OnClickReward()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    if (!_info || !_info->TableWorld)
        return;
    // Chests are claimed in order. With none taken, a reached chest 2 gives 2 > 1 and shows the
    // notice, while chest 1 gives 1 == 1 and goes on to the claim.
    if (_enable && Index > _rewardProgress + 1)
    {
        SendMessage(MessageID::Call_Popup_ShowToast, Text("ui_reward_check_notice"));
        return;
    }
    if (_enable && Index == _rewardProgress + 1)
    {
        // Marks this chest as the one to answer the reply, since all chests hear it and the
        // request carries the world's id but no chest index.
        _received = true;
        auto packet = std::make_shared<Network::Packet_WorldReward>(_info->TableWorld->id);
        SendMessage(MessageID::Request_Net_Packet,
                    engine::Payload(std::static_pointer_cast<Network::Packet_Base>(packet)));
        return;
    }
    // Reached by a chest that is not yet open or already taken: it shows what the world's table
    // lists for it and claims nothing.
    const Table_World& world = *_info->TableWorld;
    auto list = std::make_shared<Msg_RewardInfo>();
    switch (Index)
    {
    case 1:
        list->Rewards.push_back({world.search_reward1, world.search_reward1_id, world.search_reward1_count});
        break;
    case 2:
        list->Rewards.push_back({world.search_reward2, world.search_reward2_id, world.search_reward2_count});
        break;
    default:
        list->Rewards.push_back({world.search_reward3, world.search_reward3_id, world.search_reward3_count});
        break;
    }
    // The popup is pushed first, and the list follows in a message delivered after the push, when
    // the popup exists to receive it.
    SendMessage(MessageID::Call_UI_Push_Popup, std::string("UIRewardInfo"));
    SendMessage(MessageID::Call_UI_MessageAfterPush,
                std::make_shared<Msg_DeliveryData>(MessageID::Event_RewardInfo_Info, engine::Payload(list)));
}
