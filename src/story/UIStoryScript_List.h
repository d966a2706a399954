#pragma once
// The story backlog: every line of the scenario in one column.

#include <memory>
#include <vector>

#include "story/UIStoryStript_List_Item.h"
#include "ui/UIListVertical.h"

/// On Event_Story_EnterScript (a list of entries) shows one item per entry, the first at
/// (491, -85) and each next 151.52 units lower.
class UIStoryScript_List : public UIListVertical
{
public:
    using Entries = std::vector<UIStoryStript_List_Item::ScriptInfo>;
    static constexpr float StartX = 491.0f;
    static constexpr float StartY = -85.0f;
    static constexpr float SpaceY = 151.52f;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    std::shared_ptr<const Entries> _infoList;
};
