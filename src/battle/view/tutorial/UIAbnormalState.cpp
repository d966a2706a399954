/*
 * Turns one skill message into a filled popup: the handler keeps the skill row it carries, the
 * fill step spreads the row's condition keys over the slots, and a further message hands this
 * window's own object to the popup canvas. Each such message replaces the kept row.
 */
#include "battle/view/tutorial/UIAbnormalState.h"
#include "battle/view/tutorial/UIAbnormalState_Slot.h"

#include <algorithm>
#include <cstddef>

#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "model/ModelMath.h"
#include "tables/Table_Skill_info.h"

using ID = MessageID;

void UIAbnormalState::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(ID::Event_Show_Skill_Condition_Info);
}

void UIAbnormalState::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != ID::Event_Show_Skill_Condition_Info)
        return;
    _info = data.As<const Table_Skill_info>();
    SetSkillInfo();
}

void UIAbnormalState::SetSkillInfo()
{
    // Without a skill row the lines stay as the template has them.
    if (_info)
    {
        const auto keys = ModelMath::Split(_info->skill_condition_expl, '#');
        const size_t shown = std::min(keys.size(), Slots.size());
        // Keys and slots pair by index: 3 keys and 5 slots fill slots 0 to 2, and an empty slot
        // reference drops its key rather than shifting it.
        for (size_t i = 0; i < shown; ++i)
            if (UIAbnormalState_Slot* slot = Slots[i].Get())
            {
                slot->GameObject().SetActive(true);
                slot->SetCondition(keys[i]);
            }
    }
    SendMessage(ID::Call_Popup_ToPopuppCanvas, engine::Payload(std::make_shared<engine::Ref<engine::GameObject>>(&GameObject())));
}
