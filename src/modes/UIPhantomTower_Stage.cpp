/*
 * Draws a floor of the tower and turns its two buttons into messages. The marks are first set from
 * the tower's current level. After that a click is broadcast with the floor it belongs to, and
 * each floor widget that hears it compares that floor with its own, so the selected mark moves
 * without the widgets knowing each other.
 */
#include "modes/UIPhantomTower_Stage.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/Msg_DeliveryData.h"
#include "game/Audio.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "model/Data_Stage_Tower.h"
#include "model/Data_Tower.h"
#include "modes/TowerWidgets.h"

using tower_ui::SetText;
using tower_ui::Show;

void UIPhantomTower_Stage::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_PhantomTower_OnClick_Stage);
}

void UIPhantomTower_Stage::SetStageInfo(std::shared_ptr<StageInfo> info)
{
    _info = std::move(info);
    // The marks go off before the check, so a widget given incomplete info shows none of them.
    Show(Cleared, false);
    Show(Selected, false);
    Show(Dim, false);
    if (!_info || !_info->DataStage || !_info->DataTower)
        return;
    const Data_Stage_Tower& floor = *_info->DataStage;
    const int32_t current = _info->DataTower->CurrentLevel();
    // With a current level of 5, floor 5 is selected, floor 6 is dimmed and floor 4 gets neither
    // mark. The cleared mark depends on the floor alone.
    SetText(TMP_Floor, floor.IsCleared() ? std::string() : std::to_string(floor.TowerLevel));
    Show(Selected, floor.TowerLevel == current);
    Show(Dim, floor.TowerLevel > current);
    Show(Cleared, floor.IsCleared());
}

void UIPhantomTower_Stage::OnClickEnter()
{
    if (!_info || !_info->DataStage)
        return;
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    SendMessage(MessageID::Event_PhantomTower_OnClick_Stage, _info->DataStage);
    // Lights this widget's own mark directly instead of relying on the broadcast.
    Show(Selected, true);
}

void UIPhantomTower_Stage::OnClickFirstReward()
{
    if (!_info || !_info->DataStage)
        return;
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    SendMessage(MessageID::Call_UI_Push_Popup, std::string("UIStageFirstReward"));
    SendMessage(MessageID::Call_UI_MessageAfterPush,
                std::make_shared<Msg_DeliveryData>(MessageID::Event_Tower_FirstRewardInfo, _info->DataStage));
}

void UIPhantomTower_Stage::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_PhantomTower_OnClick_Stage || !_info)
        return;
    // Floors are compared as objects, not by number, so the sender must pass the same floor object
    // this widget holds. A payload of another type leaves the mark alone.
    if (const auto chosen = data.As<Data_Stage_Tower>())
        Show(Selected, chosen == _info->DataStage);
}
