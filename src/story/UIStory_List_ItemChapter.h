#pragma once
// A chapter of the story chapter screen's list.

#include <array>

#include "engine/Ref.h"
#include "ui/NavigationTabs.h"
#include "ui/UIListItemBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// Draws one chapter (a UIStoryChapterInfo): a main chapter locked by the account level
/// shows only its lock cover and condition; a character chapter shows its heroine and
/// faction picture, with the lock cover over them while her awakening is below the
/// condition. `New` shows while some open episode still holds its reward. A tap opens the
/// chapter (Event_Story_ChapterSeleclt); while one is open every item's button is off.
class UIStory_List_ItemChapter : public UIListItemBase
{
public:
    using ChapterInfo = UIStoryChapterInfo;

    std::array<engine::Ref<engine::GameObject>, 2> Able; // the open look, the lock cover
    engine::Ref<engine::GameObject> New;
    engine::Ref<engine::GameObject> Nomal;
    engine::Ref<engine::GameObject> Character;
    engine::Ref<engine::ui::Text> Title;
    engine::Ref<engine::ui::Text> Chapter;
    engine::Ref<engine::ui::Text> TMP_Condition;
    engine::Ref<engine::ui::Image> Image_Chapter;
    engine::Ref<engine::ui::Image> Image_Character;
    engine::Ref<engine::ui::Image> Image_CharacterChapter;

    void UpdateInfo() override;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    bool IsLocked() const { return _locked; }

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    std::shared_ptr<ChapterInfo> _info;
    bool _locked = false;
};
