/*
 * Carries a building's daily reward from the tap to the dialog for both kinds of panel. Claim
 * posts the request, ClaimReply picks its answer out of the network replies, and ShowRewards turns
 * that answer into a dialog. ShowIcon stands apart and just draws a building's picture.
 */
#pragma once
// Helpers that the files of the search buildings' panels share.

#include "analytics/GameAnalyticsManager.h"
#include "core/Msg_Popup_Reward.h"
#include "core/Type_Contents.h"
#include "game/Audio.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Building.h"
#include "model/Data_User.h"
#include "modes/SearchUi.h"
#include "net/Packet_BuildingReward.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Building_exp.h"
#include "tables/Table_Manager.h"
#include "ui/UIProgressBarBase.h"
#include "ui/UISprite.h"
#include "modes/UISearchRewardLobby.h"

namespace search_buildings
{

using namespace search_ui;

// Gives null for a reply of another kind, so a panel can pass in each network reply it receives
// and stop on null.
inline std::shared_ptr<Network::Packet_BuildingReward> ClaimReply(const engine::Payload& data)
{
    const auto base = data.As<Network::Packet_Base>();
    if (!base || base->PacketID != Network::PacketID::BuildingReward)
        return nullptr;
    return std::dynamic_pointer_cast<Network::Packet_BuildingReward>(base);
}

/// Posts the claim of building `index`, noted for the claim's analytics event.
inline void Claim(MessageListener& sender, int32_t index)
{
    // Set before the request goes out, so the index is in place by the time the claim is handled.
    GameAnalyticsManager::Instance().BuildingIndex = index;
    // The payload holds a base pointer because receivers ask for it as Packet_Base, as ClaimReply
    // does.
    sender.SendMessage(MessageID::Request_Net_Packet,
                       engine::Payload(std::static_pointer_cast<Network::Packet_Base>(
                           std::make_shared<Network::Packet_BuildingReward>(index))));
}

/// The reward dialog of a claim's reply, with every reward it gave.
inline void ShowRewards(MessageListener& sender, const Network::Packet_BuildingReward& packet, bool atOnce)
{
    auto dialog = std::make_shared<Msg_Popup_Reward>();
    // Without response data the loop is skipped and the dialog goes out with no rewards.
    if (const auto reply = packet.ResponseData())
        for (const auto& reward : reply->rewards)
            dialog->AddRewardInfo(reward.type, reward.id, reward.amount, false);
    // The immediate send reaches listeners within this call, while the other leaves delivery to
    // the message bus.
    if (atOnce)
        sender.SendMessageImmediate(MessageID::Call_Popup_ShowDialog_Reward, engine::Payload(dialog));
    else
        sender.SendMessage(MessageID::Call_Popup_ShowDialog_Reward, engine::Payload(dialog));
}

// An absent image, or an index without an icon name, leaves the picture as it was.
inline void ShowIcon(const engine::Ref<engine::ui::Image>& image, int32_t index)
{
    if (!image)
        return;
    if (const auto icon = GameUtil::GetContentIconName(Type_ContentResources::Building, index))
        ui_sprite::Apply(*image, ResourceLoad::GetIcon(*icon));
}

} // namespace search_buildings
