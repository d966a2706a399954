/*
 * Builds the floor ladder from the tower data it receives, keeps track of the chosen floor, and
 * starts a battle on it. A floor is chosen by message, both for a click and for the initial choice
 * in Build, and Choose then feeds the ready panel through ShowChosen. The event list is requested
 * separately, and its answer refreshes the panel because the discount changes the hearts needed.
 * StartBattle marks its request in _requested, which lets OnMessage tell the replies to this
 * screen's start from others.
 */
#include "modes/UIPhantomTower_List.h"

#include <algorithm>
#include <cmath>

#include "analytics/GameAnalyticsManager.h"
#include "core/Type_GameEvent.h"
#include "core/Type_Stage.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "model/Data_Stage_Tower.h"
#include "model/Data_Tower.h"
#include "model/Data_User.h"
#include "model/EventController.h"
#include "model/GameUtil_Rules.h"
#include "model/ReminingTimeChecker.h"
#include "model/UIStateInfoManager.h"
#include "modes/TowerWidgets.h"
#include "net/Packet_TowerStage.h"
#include "stage/UICommonSDReadyBattle.h"
#include "tables/Table_Stage_tower.h"

// Entering -----------------------------------------------------------------------------------

// Ladder -------------------------------------------------------------------------------------

void UIPhantomTower_List::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (MessageID id : {MessageID::Event_PhantomTower_Enter_Scroll, MessageID::Event_PhantomTower_OnClick_Stage,
                         MessageID::Response_GameEvent_List, MessageID::Event_Change_Team_Index,
                         MessageID::Event_ReadyBattle_StartBattle, MessageID::Response_Net_Packet,
                         MessageID::Response_Net_Error})
        AddListener(id);
}

void UIPhantomTower_List::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_PhantomTower_Enter_Scroll:
        // The ladder is built once per screen.
        if (const auto info = data.As<UIPhantomTowerInfo>(); info && info->TowerData && !_towerdata)
            Build(*info);
        break;
    case MessageID::Event_PhantomTower_OnClick_Stage:
        if (auto floor = data.As<Data_Stage_Tower>())
            Choose(std::move(floor));
        break;
    case MessageID::Response_GameEvent_List:
        if (const auto events = data.As<std::vector<EventController::GameEventInfo>>())
        {
            for (const auto& event : *events)
                if (event.IsActive() && event.EventInfo.type == static_cast<int32_t>(Type_GameEvent::HeartReduceTower))
                    _eventInfo = event.EventInfo;
            // The answer can come after a floor was chosen, so the cost on the panel is set again
            // with the discount.
            ShowChosen();
        }
        break;
    case MessageID::Event_Change_Team_Index:
        if (const int32_t* index = data.As<int32_t>())
            _curTeamIndex = *index;
        break;
    case MessageID::Event_ReadyBattle_StartBattle: StartBattle(); break;
    case MessageID::Response_Net_Packet:
        if (_requested && tower_ui::IsPacket(data, Network::PacketID::TowerStage))
            _requested = false;
        break;
    case MessageID::Response_Net_Error:
        // Only this screen's own start locked input: release it on its failure.
        if (_requested && tower_ui::IsPacket(data, Network::PacketID::TowerStage))
        {
            // Clearing the flag along with the unlock keeps a second error from releasing input
            // twice for one start.
            _requested = false;
            SendMessageImmediate(MessageID::Call_InputEvent_Unlock);
        }
        break;
    default: break;
    }
}

void UIPhantomTower_List::Build(const UIPhantomTowerInfo& info)
{
    // Set before the floor is chosen below: NeedHearts returns 0 without a tower, and OnMessage
    // uses this pointer to refuse a second build.
    _towerdata = info.TowerData;
    // Without user data in the message, the screen keeps the user it already has.
    if (info.UserData)
        _userData = info.UserData;
    SendMessageImmediate(MessageID::Event_PhantomTower_OnClick_Stage, _towerdata->GetTowerStage(_towerdata->CurrentLevel()));
    _listStageInfo.clear();
    for (const auto& floor : _towerdata->Stages())
        _listStageInfo.push_back(std::make_shared<UIPhantomTower_Stage::StageInfo>(
            UIPhantomTower_Stage::StageInfo{floor, _userData, _towerdata}));
    // The ladder is as tall as the floors it shows.
    if (Scroll && Scroll->Content())
    {
        // The height stops growing at MaxFloors: 3 floors give 2 * 20 + 130 * 3 = 430, while 12
        // floors count as 10 and give 1340.
        const auto shown = std::min<size_t>(_listStageInfo.size(), MaxFloors);
        Scroll->Content()->SetSizeDelta({Scroll->Content()->SizeDelta().x, LadderHeight(static_cast<int32_t>(shown))});
        // The height has to be set first, because ScrollPosition reads the content's size.
        Scroll->SetVerticalNormalizedPosition(ScrollPosition());
    }
    if (Sector)
    {
        Sector->SetSector(_listStageInfo);
        Sector->GameObject().SetActive(true);
    }
    // The last played team is the starting value; Event_Change_Team_Index replaces it later.
    if (_userData)
        _curTeamIndex = _userData->LastPlayedTeamIndex();
    SendMessageImmediate(MessageID::Request_GameEvent_List);
}

// Divides the current floor widget's distance from its anchor by the height that can be scrolled.
// With a content of 1340, a viewport of 800 and a widget at y 270, the result is 270 / 540 = 0.5.
// The first floor, or a floor without a widget, gives 0, and a top floor that has a widget gives
// 1.
float UIPhantomTower_List::ScrollPosition() const
{
    if (!_towerdata)
        return 0;
    const int32_t current = _towerdata->CurrentLevel();
    // Levels count from 1 and the widgets from 0.
    const int32_t k = current - 1;
    const UIPhantomTower_TowerBody* body = Sector ? Sector->Body.Get() : nullptr;
    const int32_t widgets = body != nullptr ? static_cast<int32_t>(body->Stages.size()) : 0;
    if (k <= 0 || k >= widgets)
        return 0;
    if (current >= static_cast<int32_t>(_towerdata->Stages().size()))
        return 1;
    const UIPhantomTower_Stage* widget = body->Stages[static_cast<size_t>(k)].Get();
    if (widget == nullptr || !Scroll || !Scroll->Content())
        return 0;
    const float content = Scroll->Content()->Size().y;
    // Without a separate viewport, the scroll object's own rectangle is taken as the visible area.
    const auto* viewport = Scroll->Viewport() ? Scroll->Viewport() : &engine::ui::RectTransform::Of(Scroll->GameObject());
    const float range = content - viewport->Size().y;
    // A ladder that fits its view has nothing to scroll.
    if (range <= 0)
        return 0;
    // The sign of the position depends on which edge the widget is anchored to; only the distance
    // matters here.
    const float y = std::fabs(engine::ui::RectTransform::Of(widget->GameObject()).AnchoredPosition().y);
    return std::min(1.0f, y / range);
}

// Only the tower's current floor costs hearts; other floors, and every floor of a tower that is
// all cleared, cost 0. Without a known discount the rule function gets a null event.
int32_t UIPhantomTower_List::NeedHearts(const Data_Stage_Tower& floor) const
{
    if (!_towerdata || floor.TowerLevel != _towerdata->CurrentLevel() || _towerdata->IsAllClear())
        return 0;
    return GameUtil_Rules::CalculatEventValue(floor.NeedEnergy, _eventInfo ? &*_eventInfo : nullptr);
}

void UIPhantomTower_List::Choose(std::shared_ptr<Data_Stage_Tower> floor)
{
    SendMessageImmediate(MessageID::Request_GameEvent_List);
    _stageinfo = std::move(floor);
    // Shows the floor at once with the discount known so far; the answer to the request above
    // updates it.
    ShowChosen();
}

void UIPhantomTower_List::ShowChosen()
{
    if (!_stageinfo || !ReadyBattle)
        return;
    // The panel gets both the hearts due now and the floor's full price.
    ReadyBattle->SetActivePoint(NeedHearts(*_stageinfo), _stageinfo->NeedEnergy);
    ReadyBattle->SetPhantomTowerStageInfo(_stageinfo, _userData);
}

void UIPhantomTower_List::StartBattle()
{
    if (!_stageinfo)
        return;
    const int32_t need = NeedHearts(*_stageinfo);
    // Missing user or heart data is treated as too few hearts, even when the floor costs 0. With
    // the data present, a cost of 0 passes with 0 hearts, since 0 < 0 is false.
    if (!_userData || !_userData->Heart() || _userData->Heart()->Value() < need)
    {
        SendMessageImmediate(MessageID::Call_Popup_ShowDialog_LackHeart);
        return;
    }
    UIStateInfoManager::Instance().SetInfo(UIStateInfoManager::Key::Battle_Type, engine::Payload(Type_Battle::Tower));
    // Input is locked only after the checks, so a refused start leaves it usable. OnMessage
    // unlocks it if the request fails; on success it only clears the flag.
    SendMessageImmediate(MessageID::Call_InputEvent_Lock);
    GameAnalyticsManager::Instance().GameStartType = GameAnalyticsManager::ResourceItemID::TowerStartGame;
    auto packet = std::make_shared<Network::Packet_TowerStage>(_stageinfo->StageID);
    packet->RequestData()->team_index = _curTeamIndex;
    // Set before sending, so that the reply is recognised however soon it arrives.
    _requested = true;
    SendMessage(MessageID::Request_Net_Packet, packet);
}
