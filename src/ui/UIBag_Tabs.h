#pragma once
// The bag's tab buttons and place-list tags.

#include "engine/Ref.h"
#include "ui/UIBag_ListSlot.h"
#include "ui/UIBag_SelectedItem.h"
#include "ui/UIButtonBase.h"

/// A tab of the bag: a tap switches the grid to it; it shows On while it is the current tab.
class UIBag_TabType : public UIButtonBase
{
public:
    UIBag_ListSlot::TabType Type = UIBag_ListSlot::TabType::Material;
    engine::Ref<engine::GameObject> On;
    engine::Ref<engine::GameObject> Off;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;
};

/// A tag of the detail panel: where to get or where to use.
class UIBag_TabNavi : public UIButtonBase
{
public:
    UIBag_SelectedItem::NaviTag Tag = UIBag_SelectedItem::NaviTag::Get;
    engine::Ref<engine::GameObject> On;
    engine::Ref<engine::GameObject> Off;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;
};
