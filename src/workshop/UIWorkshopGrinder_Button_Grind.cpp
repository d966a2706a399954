/*
 * Shows the price of a run and sends the start message when clicked. Cost messages pass through
 * ShowGold, which enables the button for 1 gold or more; the end of the grind effect goes through
 * it with 0, and a sent packet only raises the Disable object. OnClickImpl tests that same object,
 * so what the player sees and what a click does agree.
 */
#include "workshop/UIWorkshopGrinder_Button_Grind.h"

#include "engine/GameObject.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "ui/UIMaterialImage.h"
#include "ui/UIMaterialString.h"
#include "workshop/GrinderRecords.h"
#include "workshop/Msg_LabGrinderSelectedCharacter.h"
#include "ui/kit/Helpers.h"

namespace
{
// An unset reference counts as not shown, which leaves the click enabled.
bool Shown(const engine::Ref<engine::GameObject>& object)
{
    const auto* o = object.Get();
    return o != nullptr && o->ActiveSelf();
}
} // namespace

void UIWorkshopGrinder_Button_Grind::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    for (MessageID id : {MessageID::Event_Workshop_Grinder_ChangedRequiredGold, MessageID::Event_Workshop_Grinder_GrindFxEnd,
                         MessageID::Event_Workshop_Grinder_SentGrindPacket})
        AddListener(id);
}

void UIWorkshopGrinder_Button_Grind::Start()
{
    ShowGold(0);
}

void UIWorkshopGrinder_Button_Grind::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Workshop_Grinder_ChangedRequiredGold:
        ShowGold(data.ValueOr<int>(0));
        break;
    case MessageID::Event_Workshop_Grinder_GrindFxEnd:
        ShowGold(0);
        break;
    case MessageID::Event_Workshop_Grinder_SentGrindPacket:
        kit::Show(Disable, true);
        break;
    default:
        break;
    }
}

void UIWorkshopGrinder_Button_Grind::ShowGold(int gold)
{
    if (gold < 1)
    {
        kit::Show(Disable, true);
        if (auto* text = RequiredGoldText.Get())
            text->SetText("");
        return;
    }
    kit::Show(Disable, false);
    // Gold is read at each call, not followed in between; without a player it counts as 0, so a
    // cost of 500 is set against 0.
    const int held = _userData ? _userData->Gold() : 0;
    if (auto* text = RequiredGoldText.Get())
        text->SetCost(gold, held);
    if (auto* back = GoldBack.Get())
        back->Set(gold, held);
}

void UIWorkshopGrinder_Button_Grind::OnClickImpl()
{
    if (!Shown(Disable))
        SendMessage(MessageID::Event_Workshop_Grinder_Click_Grind);
}
