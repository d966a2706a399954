/*
 * Draws the two pieces of the kept heroine, and only while the tab's window is active. OnMessage
 * takes her from either heroine message and shows or hides the window on a tab change;
 * UpdateUserData replaces her with the player model's current object. Both then use FillAll, which
 * calls Fill for each piece she has. The tab-change branch does not fill by itself: it sends the
 * heroine out again and relies on that message for the refresh.
 */
#include "heroine/UICharacterInfoEquipmentTap.h"

#include "core/Type_Attribution.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Equipment.h"
#include "model/Data_User.h"
#include "ui/NavigationTabs.h"
#include "ui/UICharacterInfo_Equipment_Slot.h"

void UICharacterInfoEquipmentTap::AwakeImpl()
{
    UIBase::AwakeImpl();
    // Hidden until a tab change or the first handover shows it.
    if (engine::GameObject* window = Window.Get())
        window->SetActive(false);
}

void UICharacterInfoEquipmentTap::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_ChangedTap);
    AddListener(MessageID::Event_CharacterInfo_ValkyrieData);
    AddListener(MessageID::Event_CharacterInfo_SetValkyrieData);
}

void UICharacterInfoEquipmentTap::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_CharacterInfo_ChangedTap:
        if (const auto* tap = data.As<UICharacterInfoTap>())
        {
            const bool shown = *tap == UICharacterInfoTap::Equipment;
            // The window is switched before the heroine is sent, because FillAll returns early
            // while it is inactive.
            if (engine::GameObject* window = Window.Get())
                window->SetActive(shown);
            // Every listener of the heroine refreshes for the tab just shown.
            if (shown && _valkyrie)
                SendMessageImmediate(MessageID::Event_CharacterInfo_ValkyrieData, _valkyrie);
        }
        break;
    case MessageID::Event_CharacterInfo_ValkyrieData:
    case MessageID::Event_CharacterInfo_SetValkyrieData:
        if (auto valkyrie = data.As<Data_Character_Valkyrie>())
        {
            // She is kept even while the tab is hidden, so that opening it later has a heroine to
            // send.
            _valkyrie = std::move(valkyrie);
            // The tab host builds this tab while switching to it, after the switch went out,
            // and hands over the heroine at once: that first heroine shows the summary.
            if (msgID == MessageID::Event_CharacterInfo_SetValkyrieData && !_handedOver && Window)
            {
                Window->SetActive(true);
                // The window's own listeners (the enhance button) woke only now, after the
                // handover went out to them: they get the heroine on the next frame.
                SendMessage(MessageID::Event_CharacterInfo_ValkyrieData, _valkyrie);
            }
            // Set after either message, so only a handover that is the first heroine received
            // opens the window; later ones just refresh it.
            _handedOver = true;
            // Comes after the activation above, or the first fill would be skipped.
            FillAll();
        }
        break;
    default:
        break;
    }
}

void UICharacterInfoEquipmentTap::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(userData);
    if (!userData || !_valkyrie)
        return;
    // If the model has no heroine of this id, the kept object stays and is drawn again.
    if (auto current = userData->GetValkyrie(_valkyrie->ID()))
        _valkyrie = std::move(current);
    FillAll();
}

void UICharacterInfoEquipmentTap::FillAll()
{
    if (!_valkyrie || !Window || !Window->ActiveSelf())
        return;
    // The slot number is both the heroine's equipment index and the index into every array of this
    // tab.
    for (size_t slot = 0; slot < SlotCount; ++slot)
        if (auto equipment = _valkyrie->GetEquipment(static_cast<int32_t>(slot)))
            Fill(slot, *equipment);
}

void UICharacterInfoEquipmentTap::Fill(size_t slot, const Data_Equipment& equipment)
{
    if (engine::ui::Text* name = Equipment_Names[slot].Get())
        name->SetText(equipment.Name());
    equipment_slot::Show(equipment, Equipment_Icons[slot].Get(), Equipment_Levels[slot].Get(),
                         Equipment_Frames[slot].Get(), SlotEquipmentGradeImages, GameObject().Name());
    engine::GameObject* rows = Equipment_Stats[slot].Get();
    if (rows == nullptr)
        return;
    // The rows are reused scene objects: all are hidden first, so a piece with fewer stats does
    // not keep rows of the piece before it.
    for (size_t i = 0; i < rows->ChildCount(); ++i)
        rows->GetChild(i)->SetActive(false);
    size_t filled = 0;
    // Stats take rows without gaps: values 120, 0 and 35 for the first three stats fill rows 0 and
    // 1, and the zero takes none. The loop also ends when the container has no row left.
    for (int stat = 0; stat < static_cast<int>(Type_Attribution::StatEnd) && filled < rows->ChildCount(); ++stat)
    {
        const auto attribution = static_cast<Type_Attribution>(stat);
        const int32_t value = equipment.GetValue(attribution);
        if (value < 1)
            continue;
        engine::GameObject* row = rows->GetChild(filled++);
        row->SetActive(true);
        // A row with fewer than two children is still shown and counted, but gets no text.
        if (row->ChildCount() >= 2)
        {
            if (auto* label = row->GetChild(0)->GetComponentInChildren<engine::ui::Text>(true))
                label->SetText(GameUtil::GetStatName(attribution));
            if (auto* number = row->GetChild(1)->GetComponentInChildren<engine::ui::Text>(true))
                // As the stats tab shows the stat: rates as percentages, not raw points.
                number->SetText(GameUtil::ToStatValueString(attribution, value, true));
        }
    }
    // The count is of filled rows, so a container with six rows never reaches the limit of 7 and
    // its view stays locked.
    if (engine::ui::ScrollRect* scroll = Equipment_StatScrollRects[slot].Get())
        scroll->SetEnabled(filled >= static_cast<size_t>(ScrollLockCheckCount));
}
