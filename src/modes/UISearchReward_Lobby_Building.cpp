/*
 * Draws one building's level, texts, experience and claim button in the reward lobby, and claims
 * its reward. New user data leads to a redraw; a tap sends the claim and raises _isTarget. The
 * reply arrives as a general network message, and the raised flag is what makes this panel the one
 * that shows the rewards.
 */
#include "modes/UISearchReward_Lobby_Building.h"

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
#include "modes/UISearchRewardLobbyHelpers.h"
#include "modes/UISearchRewardLobby.h"

using namespace search_buildings;

void UISearchReward_Lobby_Building::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
}

void UISearchReward_Lobby_Building::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(userData);
    Draw();
}

void UISearchReward_Lobby_Building::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(userData);
    Draw();
}

void UISearchReward_Lobby_Building::Draw()
{
    const auto building = _userData ? _userData->GetBuilding(Type_) : nullptr;
    // With no user data, or no building of this index, the widgets keep their last state.
    if (!building)
        return;
    SetText(TMP_Level, GameUtil::ToLevelText(building->Level));
    SetText(TMP_Name,
            GameUtil::GetContentName(Type_ContentResources::Building, Type_).value_or(std::string()));
    SetText(TMP_Explain,
            GameUtil::GetContentExplanation(Type_ContentResources::Building, Type_).value_or(std::string()));
    const auto progress = search_building::Of(building->Level, building->Exp);
    // At the top level the text reads MAX and the bar is full, whatever the ratio says.
    SetText(TMP_Exp, progress.IsMax ? std::string("MAX") : progress.Percent);
    if (ProgressBar)
        ProgressBar->SetValue(progress.IsMax ? 1.0f : progress.Ratio);
    ShowIcon(Image_Building, Type_);
    const bool available = _userData->IsEnableBuildingReward(Type_);
    // The two button objects are opposites, so one of them is shown after a draw.
    search_ui::Show(ActiveButton, available);
    search_ui::Show(InActiveButton, !available);
}

void UISearchReward_Lobby_Building::OnClickReward()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    Claim(*this, Type_);
    _isTarget = true;
}

void UISearchReward_Lobby_Building::OnMessage(MessageID msgID, MessageListener* sender,
                                              const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    // Replies to other requests, and to claims from other panels, come through here too; without a
    // tap of its own the panel ignores them.
    if (msgID != MessageID::Response_Net_Packet || !_isTarget)
        return;
    // An empty result leaves the flag up, so the panel goes on waiting for its own reply.
    if (const auto reply = ClaimReply(data))
    {
        _isTarget = false;
        ShowRewards(*this, *reply, false);
    }
}
