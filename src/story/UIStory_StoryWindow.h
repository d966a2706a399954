#pragma once
// The open chapter's window of the story chapter screen.

#include <memory>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/NavigationTabs.h"
#include "ui/UIBase.h"

namespace engine::ui
{
class Button;
}
class UIStory_List_LowStory;
class UIStory_SelectedChapter;

/// The header of the open chapter (`TargetChapter`) over its episode list (`ListObject`),
/// and the close button back to the chapters.
class UIStory_StoryWindow : public UIBase
{
public:
    engine::Ref<UIStory_SelectedChapter> TargetChapter;
    engine::Ref<UIStory_List_LowStory> ListObject;
    engine::Ref<engine::ui::Button> ButtonClose;

    /// Remembers the chapter and fills the header and the episode list.
    void SetChapterInfo(std::shared_ptr<UIStoryChapterInfo> info);
    /// Fills the header and the episode list again from the remembered chapter.
    void ListRefresh();
    /// Shows or hides the header and the episode list.
    void ShowParts(bool show);
    void OnClickClose();

    const std::shared_ptr<UIStoryChapterInfo>& CurInfo() const { return _curInfo; }

protected:
    void AwakeImpl() override;

private:
    engine::Vector3 _oriListPos;
    std::shared_ptr<UIStoryChapterInfo> _curInfo;
};
