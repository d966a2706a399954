/*
 * Picks the left panel's slot group once, on awake, from the arena keys in UIStateInfoManager, and
 * later records the selected team index in the same store. An opener therefore has to set its key
 * before the panel wakes. On destruction the arena keys are removed, while the stored index stays.
 */
#include "team/UITeamManagement.h"

#include "ui/kit/Helpers.h"

#include "engine/GameObject.h"
#include "model/UIStateInfoManager.h"
#include "ui/UICommonContentNotice.h"

// The left panel ------------------------------------------------------------------------------

void UITeamManagement::AwakeImpl()
{
    UIBase::AwakeImpl();
    const auto& store = UIStateInfoManager::Instance();
    const bool pvp = !store.GetInfo(UIStateInfoManager::Key::TeamUI_PvP_Data).IsEmpty();
    // PvP wins when both keys hold data, so exactly one of the three groups is switched on.
    const bool pvp3vs3 = !pvp && !store.GetInfo(UIStateInfoManager::Key::TeamUI_PvP3vs3_Data).IsEmpty();
    kit::Show(PvPTeamLeftSlots, pvp);
    kit::Show(PvP3vs3TeamLeftSlots, pvp3vs3);
    kit::Show(StageTeamLeftSlots, !pvp && !pvp3vs3);
}

void UITeamManagement::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_Team_SelectedTeamSlot);
}

void UITeamManagement::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    // An inactive panel leaves the stored index alone.
    if (msgID == MessageID::Event_Team_SelectedTeamSlot && GameObject().ActiveInHierarchy())
        if (const int32_t* index = data.As<int32_t>())
            UIStateInfoManager::Instance().SetInfo(UIStateInfoManager::Key::SelectedTeamIndex, *index);
}

void UITeamManagement::OnDestroyImpl()
{
    auto& store = UIStateInfoManager::Instance();
    store.Remove(UIStateInfoManager::Key::TeamUI_PvP_Data);
    store.Remove(UIStateInfoManager::Key::TeamUI_PvP3vs3_Data);
    UIBase::OnDestroyImpl();
}
