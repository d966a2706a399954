#include "modes/UISearchRewardLobby.h"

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

namespace
{

using namespace search_ui;

std::shared_ptr<Network::Packet_BuildingReward> ClaimReply(const engine::Payload& data)
{
    const auto base = data.As<Network::Packet_Base>();
    if (!base || base->PacketID != Network::PacketID::BuildingReward)
        return nullptr;
    return std::dynamic_pointer_cast<Network::Packet_BuildingReward>(base);
}

/// Posts the claim of building `index`, noted for the claim's analytics event.
void Claim(MessageListener& sender, int32_t index)
{
    GameAnalyticsManager::Instance().BuildingIndex = index;
    sender.SendMessage(MessageID::Request_Net_Packet,
                       engine::Payload(std::static_pointer_cast<Network::Packet_Base>(
                           std::make_shared<Network::Packet_BuildingReward>(index))));
}

/// The reward dialog of a claim's reply, with every reward it gave.
void ShowRewards(MessageListener& sender, const Network::Packet_BuildingReward& packet, bool atOnce)
{
    auto dialog = std::make_shared<Msg_Popup_Reward>();
    if (const auto reply = packet.ResponseData())
        for (const auto& reward : reply->rewards)
            dialog->AddRewardInfo(reward.type, reward.id, reward.amount, false);
    if (atOnce)
        sender.SendMessageImmediate(MessageID::Call_Popup_ShowDialog_Reward, engine::Payload(dialog));
    else
        sender.SendMessage(MessageID::Call_Popup_ShowDialog_Reward, engine::Payload(dialog));
}

void ShowIcon(const engine::Ref<engine::ui::Image>& image, int32_t index)
{
    if (!image)
        return;
    if (const auto icon = GameUtil::GetContentIconName(Type_ContentResources::Building, index))
        ui_sprite::Apply(*image, ResourceLoad::GetIcon(*icon));
}

} // namespace

namespace search_building
{

Progress Of(int32_t level, int32_t exp)
{
    Progress progress{0.0f, "0%", "0 / 0", false};
    const auto& rows = Table_Manager::Instance().GetDataList<Table_Building_exp>();
    std::shared_ptr<const Table_Building_exp> row;
    for (const auto& r : rows)
        if (r->level == level)
        {
            row = r;
            break;
        }
    if (!row)
        return progress;
    progress.Ratio_Text = std::to_string(exp) + " / " + std::to_string(row->building_exp_maximum);
    if (row->building_exp_maximum != 0)
    {
        progress.Ratio = static_cast<float>(exp) / static_cast<float>(row->building_exp_maximum);
        progress.Percent = std::to_string(static_cast<int32_t>(progress.Ratio * 100.0f)) + "%";
    }
    progress.IsMax = !rows.empty() && level == rows.back()->level;
    return progress;
}

} // namespace search_building

// The lobby panel --------------------------------------------------------------------------------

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
    if (!building)
        return;
    SetText(TMP_Level, GameUtil::ToLevelText(building->Level));
    SetText(TMP_Name,
            GameUtil::GetContentName(Type_ContentResources::Building, Type_).value_or(std::string()));
    SetText(TMP_Explain,
            GameUtil::GetContentExplanation(Type_ContentResources::Building, Type_).value_or(std::string()));
    const auto progress = search_building::Of(building->Level, building->Exp);
    SetText(TMP_Exp, progress.IsMax ? std::string("MAX") : progress.Percent);
    if (ProgressBar)
        ProgressBar->SetValue(progress.IsMax ? 1.0f : progress.Ratio);
    ShowIcon(Image_Building, Type_);
    const bool available = _userData->IsEnableBuildingReward(Type_);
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
    if (msgID != MessageID::Response_Net_Packet || !_isTarget)
        return;
    if (const auto reply = ClaimReply(data))
    {
        _isTarget = false;
        ShowRewards(*this, *reply, false);
    }
}

// The status panel -------------------------------------------------------------------------------

void UISearchStatus_Building::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
    AddListener(MessageID::Event_TextManager_ChangedLanguage);
}

void UISearchStatus_Building::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(userData);
    Draw();
}

void UISearchStatus_Building::Draw()
{
    const auto building = _userData ? _userData->GetBuilding(BuildingIndex) : nullptr;
    if (!building)
        return;
    SetText(Name, TextManager::Instance().GetText("building_name" + std::to_string(BuildingIndex + 1)));
    SetText(Level, GameUtil::ToLevelText(building->Level));
    ShowIcon(BuildingImage, BuildingIndex);
    const auto progress = search_building::Of(building->Level, building->Exp);
    SetText(ExpRatio, progress.Ratio_Text);
    if (Ratio)
        Ratio->SetValue(progress.Ratio);
    SetText(Explain, GameUtil::GetContentExplanation(Type_ContentResources::Building, BuildingIndex)
                         .value_or(std::string()));
    const bool available = _userData->IsEnableBuildingReward(BuildingIndex);
    if (ButtonGain)
        ButtonGain->SetInteractable(available);
    const size_t sprite = available ? 1 : 0;
    if (ButtonBack && sprite < Buttonsprite.size())
        ButtonBack->SetSprite(Buttonsprite[sprite]);
    SetText(ButtonText,
            TextManager::Instance().GetText(available ? "ui_article_gain" : "ui_article_complete"));
    if (Dim)
        Dim->GameObject().SetActive(!available);
}

void UISearchStatus_Building::OnClickGain()
{
    if (!_userData || !_userData->IsEnableBuildingReward(BuildingIndex))
        return;
    Claim(*this, BuildingIndex);
    _isClicked = true;
}

void UISearchStatus_Building::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_TextManager_ChangedLanguage)
    {
        Draw();
        return;
    }
    if (msgID != MessageID::Response_Net_Packet)
        return;
    if (const auto base = data.As<Network::Packet_Base>();
        base && base->PacketID == Network::PacketID::WorldSearchComplete)
    {
        Draw();
        return;
    }
    if (!_isClicked)
        return;
    if (const auto reply = ClaimReply(data))
    {
        ShowRewards(*this, *reply, true);
        Draw();
        _isClicked = false;
    }
}

// The box panel ----------------------------------------------------------------------------------
