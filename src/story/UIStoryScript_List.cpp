/*
 * Turns the entries carried by one message into items for the vertical list it extends, replacing
 * what the list held before.
 */
#include "story/UIStoryScript_List.h"

void UIStoryScript_List::AddMessageListener()
{
    UIListVertical::AddMessageListener();
    AddListener(MessageID::Event_Story_EnterScript);
}

void UIStoryScript_List::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListVertical::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_Story_EnterScript)
        return;
    _infoList = data.As<const Entries>();
    if (!_infoList)
        return;
    // Each item gets its own copy of its entry.
    DataList items;
    items.reserve(_infoList->size());
    for (const auto& entry : *_infoList)
        items.emplace_back(std::make_shared<const UIStoryStript_List_Item::ScriptInfo>(entry));
    Reset();
    Set(StartX, StartY, 0.0f, SpaceY, 1, std::move(items));
}
