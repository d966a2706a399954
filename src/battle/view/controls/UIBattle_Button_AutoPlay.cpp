/*
 * Keeps the battle's automatic play and the button's image in step with a saved setting. Start and
 * a click write the setting first and then call UpdateAutoPlay, which reads it back and announces
 * it. A story stage bypasses the setting and announces false directly.
 */
#include "battle/view/controls/UIBattle_Button_AutoPlay.h"

#include "records/Msg_BattleStageReady.h"
#include "analytics/GameAnalyticsManager.h"
#include "core/SaveManager.h"
#include "engine/GameObject.h"
#include "model/Data_Stage.h"
#include "model/UIStateInfoManager.h"

namespace
{
// Only 1 means on; a missing setting falls back to 0, which is off.
bool StoredAutoPlay() { return SaveManager::GetInt(SaveManager::Key::InGame_Auto_v2, 0) == 1; }
} // namespace

void UIBattle_Button_AutoPlay::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    if (engine::GameObject* image = EnableImage.Get())
        image->SetActive(false);
}

void UIBattle_Button_AutoPlay::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Call_Battle_Stage_Ready);
}

void UIBattle_Button_AutoPlay::Start()
{
    UIButtonBase::Start();
    const UIStateInfoManager& store = UIStateInfoManager::Instance();
    if (store.GetInfo(UIStateInfoManager::Key::StageAutoNextPlay).ValueOr<bool>(false))
        SaveManager::SetInt(SaveManager::Key::InGame_Auto_v2, 1);
    UpdateAutoPlay();
}

void UIBattle_Button_AutoPlay::UpdateAutoPlay()
{
    const bool on = StoredAutoPlay();
    SendMessage(MessageID::Event_Battle_AutoPlay, engine::Payload(on));
    if (engine::GameObject* image = EnableImage.Get())
        image->SetActive(on);
    // Logged on Start as well as on clicks, so these events do not count clicks alone.
    GameAnalyticsManager::Instance().DesignEvent(GameAnalyticsManager::Event1::Battle,
                                                 GameAnalyticsManager::Event2::Auto, on ? "On" : "Off");
}

void UIBattle_Button_AutoPlay::OnClickImpl()
{
    const engine::GameObject* image = EnableImage.Get();
    // The image's active flag decides the new value: shown stores 0, hidden stores 1.
    const bool shown = image != nullptr && image->ActiveSelf();
    SaveManager::SetInt(SaveManager::Key::InGame_Auto_v2, shown ? 0 : 1);
    UpdateAutoPlay();
}

void UIBattle_Button_AutoPlay::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Call_Battle_Stage_Ready)
        return;
    const auto ready = data.As<Msg_BattleStageReady>();
    if (!ready || !ready->StageData || ready->StageData->StageType != Type_Stage::StoryStage)
        return;
    GameObject().SetActive(false);
    // Sent directly because UpdateAutoPlay would announce the stored choice instead and log it.
    SendMessage(MessageID::Event_Battle_AutoPlay, engine::Payload(false));
}
