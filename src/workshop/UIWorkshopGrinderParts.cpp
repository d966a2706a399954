/*
 * Drives the grinder's two buttons, its hint panels and the clearing of the selection when the
 * panel is disabled, all through messages. A gold cost arriving by
 * Event_Workshop_Grinder_ChangedRequiredGold enables or disables both buttons; a click sends only
 * a message and changes no selection itself. The Disable object is the buttons' real state: what
 * it shows is also what the click handlers test. Click_Reset comes from the Reset button and from
 * the disabled window alike, and it brings the unselected hint back.
 */
#include "workshop/UIWorkshopGrinderParts.h"

#include "engine/GameObject.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "ui/UIMaterialImage.h"
#include "ui/UIMaterialString.h"
#include "workshop/GrinderRecords.h"
#include "ui/kit/Helpers.h"

namespace
{

// An unset reference counts as not shown, so a button without a Disable object takes clicks.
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
        // A payload without an int counts as 0 and so disables the button.
        ShowGold(data.ValueOr<int>(0));
        break;
    case MessageID::Event_Workshop_Grinder_GrindFxEnd:
        ShowGold(0);
        break;
    case MessageID::Event_Workshop_Grinder_SentGrindPacket:
        // Blocks a second click during the run; the gold text is left as it was until the next
        // cost or the end of the effect.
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
    // A cost of 0 disables the button, 1 or more enables it.
    if (msgID == MessageID::Event_Workshop_Grinder_ChangedRequiredGold)
        kit::Show(Disable, data.ValueOr<int>(0) < 1);
}

void UIWorkshopGrinder_Button_Reset::OnClickImpl()
{
    if (!Shown(Disable))
        SendMessage(MessageID::Event_Workshop_Grinder_Click_Reset);
}

void UIWorkshopGrinderSelectionInfo::AddMessageListener()
{
    for (MessageID id : {MessageID::Event_Workshop_Grinder_Click_Reset, MessageID::Call_Workshop_Grinder_PlayGrindFx,
                         MessageID::Event_Workshop_Grinder_SelectedCharacter, MessageID::Event_Workshop_Grinder_RemoveCharacter})
        AddListener(id);
}

void UIWorkshopGrinderSelectionInfo::Start()
{
    Show(false);
}

void UIWorkshopGrinderSelectionInfo::Show(bool selected)
{
    kit::Show(SelectionInfo, selected);
    kit::Show(UnselectionInfo, !selected);
}

void UIWorkshopGrinderSelectionInfo::OnMessage(MessageID msgID, MessageListener* /*sender*/, const engine::Payload& data)
{
    switch (msgID)
    {
    case MessageID::Event_Workshop_Grinder_Click_Reset:
    case MessageID::Call_Workshop_Grinder_PlayGrindFx:
        // The remembered heroine is kept here, so only the panels change.
        Show(false);
        break;
    case MessageID::Event_Workshop_Grinder_SelectedCharacter:
        if (const auto selected = data.As<Msg_LabGrinderSelectedCharacter>())
        {
            _currentValkyrie = selected->ValkyrieData;
            Show(true);
        }
        break;
    case MessageID::Event_Workshop_Grinder_RemoveCharacter:
        // Compared by pointer with the last chosen heroine: after choosing two, removing the first
        // leaves the panel and removing the second hides it.
        if (const auto valkyrie = data.As<Data_Character_Valkyrie>(); valkyrie && valkyrie == _currentValkyrie)
        {
            _currentValkyrie.reset();
            Show(false);
        }
        break;
    default:
        break;
    }
}

void UIWorkshopGrinderWindow::OnDisable()
{
    // Sends the same message as a click on Reset, so hiding needs no clearing path of its own.
    SendMessage(MessageID::Event_Workshop_Grinder_Click_Reset);
}
