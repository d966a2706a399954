/*
 * UpdateInfo takes the slot's record into _info, works out _locked from it and draws the item; the
 * button state and the tap handler rest on those two fields. A tap on an open chapter sends
 * Event_Story_ChapterSeleclt, which the items listen to themselves, so one selection turns off the
 * buttons of the whole list. Event_Story_CloseStoryWindow turns them on again according to each
 * item's lock.
 */
#include "story/UIStory_List_ItemChapter.h"

#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "resources/ResourceLoad.h"
#include "story/StoryChapterRules.h"
#include "tables/Table_Character.h"
#include "tables/Table_Story.h"
#include "ui/kit/Helpers.h"

void UIStory_List_ItemChapter::AddMessageListener()
{
    UIListItemBase::AddMessageListener();
    for (MessageID id :
         {MessageID::Call_Story_UnionSortActive, MessageID::Event_Story_ChapterSeleclt,
          MessageID::Event_Story_CloseStoryWindow, MessageID::Call_Tutorial_Story_FirstChapter})
        AddListener(id);
}

void UIStory_List_ItemChapter::OnMessage(MessageID msgID, MessageListener* sender,
                                         const engine::Payload& data)
{
    UIListItemBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    // OnClickImpl sends this with false, which needs no redraw. UIStory_StoryWindow::OnClickClose
    // sends true after a character chapter, and the redraw then takes up the lock and the New mark
    // as they stand by now.
    case MessageID::Call_Story_UnionSortActive:
        if (const auto* active = data.As<bool>(); active != nullptr && *active)
            UpdateInfo();
        break;
    case MessageID::Event_Story_ChapterSeleclt:
        SetButtonEnable(false);
        break;
    case MessageID::Event_Story_CloseStoryWindow:
        // Back on the chapters: a locked chapter stays closed to taps.
        SetButtonEnable(!_locked);
        break;
    case MessageID::Call_Tutorial_Story_FirstChapter:
        // Only an item that holds the chapter with id 1 and has an index of 0 or more answers the
        // tutorial.
        if (_info && _info->Story && _info->Story->id == 1 && Index() >= 0)
            OnClick();
        break;
    default:
        break;
    }
}

void UIStory_List_ItemChapter::UpdateInfo()
{
    // Without a record the item keeps its last look, and the null _info makes OnClickImpl ignore a
    // tap.
    _info = _data.As<ChapterInfo>();
    if (!_info || !_info->Story)
        return;
    const Table_Story& chapter = *_info->Story;
    const Data_User* user = _info->UserData.get();
    TextManager& texts = TextManager::Instance();
    _locked = story_rules::IsChapterLocked(chapter, user);
    if (chapter.story_type == story_rules::CharacterChapter)
    {
        kit::Show(Nomal, false);
        kit::Show(Character, true);
        // For a character chapter the image cell is the key by which the heroine is found; for a
        // main chapter it names the chapter picture.
        const story_rules::Heroine heroine = story_rules::FindHeroine(user, chapter.image);
        // A heroine the model lacks leaves the chapter locked and nameless.
        const std::string name = heroine.row && heroine.model ? heroine.model->Name() + " " : std::string();
        kit::SetText(TMP_Condition, story_rules::WithNumber(name + texts.GetText("ui_open_awaken"),
                                                                 chapter.story_condition));
        kit::SetText(Title, texts.GetText(chapter.title_name));
        kit::SetText(Chapter, texts.GetText(chapter.chapter_name));
        story_rules::ShowCharacterChapterPictures(heroine, Image_Character, Image_CharacterChapter,
                                                  story_rules::LarokSpelling::Lower);
        kit::Show(Able[0], true);
        kit::Show(Able[1], _locked);
    }
    else
    {
        kit::Show(Nomal, true);
        kit::Show(Character, false);
        kit::SetText(TMP_Condition,
                          story_rules::WithNumber(texts.GetText("ui_open_level"), chapter.story_condition));
        kit::Show(Able[1], _locked);
        kit::Show(Able[0], !_locked);
        // Title, chapter name and picture are set for an open chapter only; a locked one leaves
        // them as they were, with Able[0] off.
        if (!_locked)
        {
            kit::SetText(Title, texts.GetText(chapter.title_name));
            kit::SetText(Chapter,
                              story_rules::WithNumber(texts.GetText(chapter.chapter_name), chapter.id));
            story_rules::ShowPicture(Image_Chapter, ResourceLoad::GetStoryChapterImage(chapter.image));
        }
    }
    SetButtonEnable(!_locked);
    kit::Show(New, story_rules::HasNew(chapter, user));
}

void UIStory_List_ItemChapter::OnClickImpl()
{
    // The lock is tested here besides the disabled button, so that a click raised from code, such
    // as the tutorial's, does not open a locked chapter.
    if (!_info || _locked)
        return;
    SendMessage(MessageID::Event_Story_ChapterSeleclt, _info);
    // Makes UIStory_List_Chapter hide the faction panel while the chapter is open.
    SendMessage(MessageID::Call_Story_UnionSortActive, false);
}
