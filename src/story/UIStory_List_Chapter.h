#pragma once
// The chapter list of the story chapter screen.

#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "story/StoryChapterRules.h"
#include "ui/NavigationTabs.h"
#include "ui/UIListHorizontal.h"

namespace engine
{
class GameObject;
}

/// One item per chapter of the current tab, in one row: `Main` the main chapters in table
/// order, `Character` the character chapters of the checked factions (open ones first, see
/// story_rules::CharacterOrder) with the faction panel `UnionSort` shown, the other tabs
/// nothing. Filled once when the model arrives.
class UIStory_List_Chapter : public UIListHorizontal
{
public:
    static constexpr float SlotStartX = 152.2f;
    static constexpr float SlotStartY = -308.8f;
    static constexpr float SlotSpaceX = 280.8f;
    static constexpr float AddContentSizeX = 140.4f;

    engine::Ref<engine::GameObject> UnionSort;

    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void ApplyFilter(UIStoryFilter filter);
    /// Clears the list and fills it from ready chapter records, on the list's layout.
    void CreateSlots(const std::vector<std::shared_ptr<UIStoryChapterInfo>>& list);
    /// Has no effect.
    void SlotsFade(bool isOut);

    UIStoryFilter CurFilter() const { return _curFilter; }
    /// The chapters shown now, in order.
    const std::vector<std::shared_ptr<UIStoryChapterInfo>>& Shown() const { return _shown; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    std::vector<std::shared_ptr<UIStoryChapterInfo>> Select(UIStoryFilter filter) const;
    void ShowUnionSort(bool show);

    std::vector<std::shared_ptr<UIStoryChapterInfo>> _listInfo;
    std::vector<std::shared_ptr<UIStoryChapterInfo>> _shown;
    UIStoryFilter _curFilter = UIStoryFilter::Main;
    story_rules::FactionChecks _checks{true, true, true, true, true, true};
};
