#pragma once
// The header of the open chapter.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/NavigationTabs.h"

namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// Shows the open chapter's title, and its chapter picture (main chapters) or its heroine
/// and faction picture (character chapters).
class UIStory_SelectedChapter : public engine::Component
{
public:
    engine::Ref<engine::ui::Text> Title;
    engine::Ref<engine::ui::Text> Chapter;
    engine::Ref<engine::ui::Text> ChapterName;
    engine::Ref<engine::ui::Image> Image_Chapter;
    engine::Ref<engine::ui::Image> Image_Character;
    engine::Ref<engine::ui::Image> Image_CharacterChapter;
    engine::Ref<engine::GameObject> Normal;
    engine::Ref<engine::GameObject> Character;

    void SetInfo(const UIStoryChapterInfo& info);
};
