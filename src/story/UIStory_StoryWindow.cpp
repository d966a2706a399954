/*
 * Remembers the open chapter and passes it on to the header and the episode list, each of which
 * may be unset. Closing is only announced by message; UIStory_TabControl does the actual change of
 * windows.
 */
#include "story/UIStory_StoryWindow.h"

#include "game/Audio.h"
#include "engine/GameObject.h"
#include "story/StoryChapterRules.h"
#include "story/UIStory_List_LowStory.h"
#include "story/UIStory_SelectedChapter.h"
#include "tables/Table_Story.h"

void UIStory_StoryWindow::AwakeImpl()
{
    UIBase::AwakeImpl();
    if (UIStory_List_LowStory* list = ListObject.Get())
        _oriListPos = list->Transform().LocalPosition();
}

void UIStory_StoryWindow::SetChapterInfo(std::shared_ptr<UIStoryChapterInfo> info)
{
    _curInfo = std::move(info);
    ListRefresh();
}

// Also called by UIStory_TabControl::OnReward, so that the episodes are drawn again after a
// reward. With no chapter remembered it does nothing.
void UIStory_StoryWindow::ListRefresh()
{
    if (!_curInfo)
        return;
    if (UIStory_SelectedChapter* header = TargetChapter.Get())
        header->SetInfo(*_curInfo);
    if (UIStory_List_LowStory* list = ListObject.Get())
        list->CreateList(*_curInfo);
}

void UIStory_StoryWindow::ShowParts(bool show)
{
    if (UIStory_SelectedChapter* header = TargetChapter.Get())
        header->GameObject().SetActive(show);
    if (UIStory_List_LowStory* list = ListObject.Get())
        list->GameObject().SetActive(show);
}

void UIStory_StoryWindow::OnClickClose()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button_back);
    SendMessage(MessageID::Event_Story_CloseStoryWindow);
    // Brings back the faction panel that the tap on a character chapter hid; main chapters have
    // none to restore.
    if (_curInfo && _curInfo->Story && _curInfo->Story->story_type == story_rules::CharacterChapter)
        SendMessage(MessageID::Call_Story_UnionSortActive, true);
}
