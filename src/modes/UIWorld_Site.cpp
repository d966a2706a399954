/*
 * Draws one world's site and takes the player into its stage list. Each user data message ends in
 * `Refresh`, which looks up the table row and world record by `SiteID`, keeps them in `_world` and
 * `_worldData`, and redraws lock, name, mark and percentage from them. Entering takes two steps:
 * `EnterStage` asks for the change action, and the stage list opens once `OnMessage` hears that it
 * has been shown.
 */
#include "modes/UIWorld_Site.h"

#include <ctime>

#include "core/Msg_DeliveryData.h"
#include "core/Msg_MazeSeasonDateInfo.h"
#include "core/Msg_TowerSeasonDateInfo.h"
#include "core/Type_GameEvent.h"
#include "core/Type_Navigation.h"
#include "game/Audio.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "model/Data_World.h"
#include "model/EventController.h"
#include "model/ModelTime.h"
#include "model/WorldLock.h"
#include "ui/kit/Helpers.h"
#include "modes/ModesUi.h"
#include "net/Packet_GameContens.h"
#include "net/Packet_WorldSearchComplete.h"
#include "resources/ResourceLoad.h"
#include "stage/UIStage_List.h"
#include "stage/UIStage_Window.h"
#include "tables/Table_Contents_open_info.h"
#include "tables/Table_Manager.h"
#include "tables/Table_World.h"
#include "ui/UISprite.h"
#include "modes/UIWorldWindowHelpers.h"
#include "modes/UIWorldWindow.h"

using namespace world_window;

void UIWorld_Site::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (MessageID id : {MessageID::Event_ChangeAction_Showed, MessageID::Call_Tutorial_EnterSite,
                         MessageID::Response_GameEvent_List, MessageID::Response_Net_Packet})
        AddListener(id);
}

void UIWorld_Site::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_ChangeAction_Showed:
        // The event does not say which site it is for, so only the one that asked through
        // `EnterStage` goes on. Clearing the flag keeps a later change action from opening the
        // list again.
        if (!_moveReady)
            break;
        _moveReady = false;
        OpenStageList(*this, SiteID, _eventInfo.Record());
        break;
    case MessageID::Call_Tutorial_EnterSite:
        // A payload without a number reads as 0.
        if (data.ValueOr(0) == SiteID)
            EnterStage();
        break;
    case MessageID::Response_GameEvent_List:
        // Kept for later: the record taken here is passed on when the stage list opens.
        _eventInfo.Take(data);
        break;
    case MessageID::Response_Net_Packet:
        // Only the percentage is redrawn, from the record that the last `Refresh` stored.
        if (IsPacket(data, Network::PacketID::WorldSearchComplete))
            ShowPercent();
        break;
    default:
        break;
    }
}

void UIWorld_Site::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(userData);
    Refresh();
}

void UIWorld_Site::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(userData);
    Refresh();
}

void UIWorld_Site::Refresh()
{
    if (!_userData)
        return;
    _world = Tables().GetData<Table_World>(SiteID);
    // Without a table row the site hides itself, so everything below may rely on `_world`.
    if (!_world)
    {
        GameObject().SetActive(false);
        return;
    }
    _worldData = _userData->GetWorldData(SiteID);
    for (const auto& level : Level)
        SetText(level, std::to_string(_world->local_enter_level));
    const std::string name =
        std::to_string(_world->id) + ". " + kit::Text(_world->local_name);
    for (const auto& text : Name)
        SetText(text, name);

    _locked = IsWorldLocked(_userData.get(), *_world);
    Show(Disable, _locked);
    Show(Enable, !_locked);
    if (EnterButton)
        EnterButton->SetButtonEnable(!_locked);

    if (Mark)
    {
        // Affiliation 1 takes entry 0; 0 gives −1 and switches the mark off.
        const int32_t mark = _world->local_affiliation - 1;
        const bool shown = mark >= 0 && mark < static_cast<int32_t>(AffiliationMark.size());
        Mark->SetEnabled(shown);
        // The faction marks live in the icon bundle: the entries name them there.
        if (shown)
            ui_sprite::Apply(*Mark, ResourceLoad::GetIcon(AffiliationMark[static_cast<size_t>(mark)]));
    }
    const auto icon = ResourceLoad::GetIcon(_world->local_image);
    for (const auto& image : {EnableSiteIcon, DisableSiteIcon})
        if (image)
            ui_sprite::Apply(*image, icon);
    ShowPercent();
}

void UIWorld_Site::ShowPercent()
{
    // Without a world record the old text stays.
    if (_worldData)
        SetText(SearchPercent, std::to_string(_worldData->Progress()) + "%");
}

void UIWorld_Site::EnterStage()
{
    // Set before the request, so the flag is already up if the answer comes back at once.
    _moveReady = true;
    SendMessage(MessageID::Call_ChangeAction_Show);
}

void UIWorld_Site::OnClickLock()
{
    PlayButtonSound(*this);
    if (_world)
        SendMessage(MessageID::Call_Popup_ShowToast, kit::Text(_world->limit_string));
}
