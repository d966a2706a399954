/*
 * Drives the bag's tab buttons and place tags by one pattern. A tap only sends the button's own
 * value; the look changes when the message arrives and each button compares that value with its
 * own, so one message switches the chosen button on and the others off.
 */
#include "ui/UIBag_Tabs.h"

#include "engine/GameObject.h"

namespace
{
void ShowOnOff(const engine::Ref<engine::GameObject>& on, const engine::Ref<engine::GameObject>& off, bool isOn)
{
    if (on)
        on->SetActive(isOn);
    if (off)
        off->SetActive(!isOn);
}
} // namespace

void UIBag_TabType::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_Bag_TypeChange);
}

void UIBag_TabType::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_Bag_TypeChange)
        if (const auto* type = data.As<UIBag_ListSlot::TabType>())
            ShowOnOff(On, Off, *type == Type);
}

// Sent even when this tab is already current; the grid then finds its type unchanged and does not
// rebuild.
void UIBag_TabType::OnClickImpl() { SendMessage(MessageID::Event_Bag_TypeChange, Type); }

void UIBag_TabNavi::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_Bag_NaviTag_Change);
}

void UIBag_TabNavi::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_Bag_NaviTag_Change)
        if (const auto* tag = data.As<UIBag_SelectedItem::NaviTag>())
            ShowOnOff(On, Off, *tag == Tag);
}

void UIBag_TabNavi::OnClickImpl() { SendMessage(MessageID::Event_Bag_NaviTag_Change, Tag); }
