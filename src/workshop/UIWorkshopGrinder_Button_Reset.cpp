/*
 * Sends the reset message when clicked, unless the Disable object is shown. Start shows that
 * object, and each cost message sets it again: below 1 it blocks the button, from 1 up it frees
 * it.
 */
#include "workshop/UIWorkshopGrinder_Button_Reset.h"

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
bool Shown(const engine::Ref<engine::GameObject>& object)
{
    const auto* o = object.Get();
    return o != nullptr && o->ActiveSelf();
}
} // namespace

void UIWorkshopGrinder_Button_Reset::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_Workshop_Grinder_ChangedRequiredGold);
}

void UIWorkshopGrinder_Button_Reset::Start()
{
    kit::Show(Disable, true);
}

void UIWorkshopGrinder_Button_Reset::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    // A payload without an int reads as 0, so it disables the button like an empty selection.
    if (msgID == MessageID::Event_Workshop_Grinder_ChangedRequiredGold)
        kit::Show(Disable, data.ValueOr<int>(0) < 1);
}

void UIWorkshopGrinder_Button_Reset::OnClickImpl()
{
    if (!Shown(Disable))
        SendMessage(MessageID::Event_Workshop_Grinder_Click_Reset);
}
