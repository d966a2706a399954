/*
 * Draws one building's state on the status page and claims its reward through the gain button.
 * Draw takes everything from the user data, so it runs again after new data, a language change, a
 * finished search and the panel's own claim. OnClickGain raises _isClicked, and OnMessage takes a
 * claim reply only while it is up.
 */
#include "modes/UISearchStatus_Building.h"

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

void UISearchStatus_Building::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
    // The texts are looked up while drawing, so a change of language shows only after another
    // draw.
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
    // The text keys count from 1 and the index from 0: building 0 reads "building_name1".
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
    // If the sprite list is too short for the index, the button keeps the sprite it has.
    if (ButtonBack && sprite < Buttonsprite.size())
        ButtonBack->SetSprite(Buttonsprite[sprite]);
    SetText(ButtonText,
            TextManager::Instance().GetText(available ? "ui_article_gain" : "ui_article_complete"));
    if (Dim)
        Dim->GameObject().SetActive(!available);
}

void UISearchStatus_Building::OnClickGain()
{
    // Asks the user data again at the tap, so a button drawn before the reward was gone sends no
    // claim.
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
    // Handled ahead of the click check, as a finished search can change the building without any
    // tap here.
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
        // The panel does not override UpdateUserData, so it redraws here to show the reward as
        // taken.
        Draw();
        _isClicked = false;
    }
}
