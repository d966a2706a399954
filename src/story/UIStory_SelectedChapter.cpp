/*
 * Fills the header of the open chapter in one pass: the titles first, then either the heroine side
 * or the normal side. The same header serves one chapter after another, so whatever the other kind
 * of chapter may have left is hidden or emptied.
 */
#include "story/UIStory_SelectedChapter.h"

#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "resources/ResourceLoad.h"
#include "story/StoryChapterRules.h"
#include "tables/Table_Character.h"
#include "tables/Table_Story.h"
#include "ui/kit/Helpers.h"

void UIStory_SelectedChapter::SetInfo(const UIStoryChapterInfo& info)
{
    if (!info.Story)
        return;
    const Table_Story& chapter = *info.Story;
    TextManager& texts = TextManager::Instance();
    // Both sides go off first, and the branch below turns on just the one that fits.
    kit::Show(Normal, false);
    kit::Show(Character, false);
    kit::SetText(Title, texts.GetText(chapter.title_name));
    kit::SetText(ChapterName, texts.GetText(chapter.title_name));
    if (chapter.story_type == story_rules::CharacterChapter)
    {
        kit::Show(Character, true);
        // Emptied because an earlier main chapter would leave its numbered chapter name here.
        kit::SetText(Chapter, "");
        const story_rules::Heroine heroine = story_rules::FindHeroine(info.UserData.get(), chapter.image);
        story_rules::ShowCharacterChapterPictures(heroine, Image_Character, Image_CharacterChapter,
                                                  story_rules::LarokSpelling::Mixed);
        story_rules::ShowPicture(Image_Chapter, nullptr);
    }
    else
    {
        kit::SetText(Chapter, story_rules::WithNumber(texts.GetText(chapter.chapter_name), chapter.id));
        kit::Show(Normal, true);
        story_rules::ShowPicture(Image_Chapter, ResourceLoad::GetStoryChapterImage(chapter.image));
    }
}
