/*
 * Switches the event window's area to the panel of the entry received with Event_Event_SetPanel.
 * OnMessage hides the panels made so far, then either shows the one kept for that index or
 * instantiates the tab's template, hands it the user and event data and keeps it in _panels.
 */
#include "events/UIEvent_Panel.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "events/UIEventPanelBase.h"
#include "events/UIEvent_List_Tap.h"
#include "model/Data_EventBase.h"
#include "resources/BundleAsset.h"
#include "resources/ResourceLoad.h"

void UIEvent_Panel::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_Event_SetPanel);
}

UIEventPanelBase* UIEvent_Panel::PanelAt(int32_t index) const
{
    const auto it = _panels.find(index);
    return it == _panels.end() ? nullptr : it->second.Get();
}

void UIEvent_Panel::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_Event_SetPanel)
        return;
    const auto entry = data.As<UIEvent_List_Tap::EventInfo>();
    if (!entry || entry->Index == _currentIndex)
        return;
    _currentIndex = entry->Index;
    // Hidden before the lookup, so a failure further down does not leave the former tab's panel on
    // screen.
    for (const auto& [index, panel] : _panels)
        if (panel)
            panel->GameObject().SetActive(false);
    if (UIEventPanelBase* kept = PanelAt(_currentIndex))
    {
        kept->GameObject().SetActive(true);
        return;
    }
    if (!entry->Data_Event)
        return;
    // The template name comes from the downloaded event table: the lookup checks it.
    const auto asset = ResourceLoad::GetEventUI(entry->Data_Event->PrefebName);
    engine::GameObject* object = asset ? asset->Instantiate(&GameObject()) : nullptr;
    if (object == nullptr)
        return;
    object->Transform().SetLocalPosition({0, 0, 0});
    auto* panel = object->GetComponentInChildren<UIEventPanelBase>(true);
    if (panel == nullptr)
        return;
    panel->SetUserDataPanel(_userData);
    panel->SetEventData(entry->Data_Event);
    // Stored only once the panel is found and filled, so a tab whose template failed has no entry
    // and is tried again when it is selected after another tab.
    _panels[_currentIndex] = panel;
}
