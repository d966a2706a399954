#pragma once
// The episode list of the open chapter.

#include <memory>
#include <vector>

#include "ui/NavigationTabs.h"
#include "ui/UIListVertical.h"

struct UIStory_LowStoryInfo;

/// One item per episode of the open chapter, in one column.
class UIStory_List_LowStory : public UIListVertical
{
public:
    static constexpr float SlotStartX = 352.0f;
    static constexpr float SlotStartY = -53.899f;
    static constexpr float SlotSpaceY = 100.0f;

    /// The chapter's episodes with their conditions; a chapter without episode ids or
    /// conditions keeps the list as it is.
    void CreateList(const UIStoryChapterInfo& info);
    /// Clears the list and fills it from ready episode records, on the list's layout.
    void CreateSlots(const std::vector<std::shared_ptr<UIStory_LowStoryInfo>>& list);
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    const std::vector<std::shared_ptr<UIStory_LowStoryInfo>>& Episodes() const { return _episodes; }

protected:
    void AddMessageListener() override;

private:
    std::vector<std::shared_ptr<UIStory_LowStoryInfo>> _episodes;
};
