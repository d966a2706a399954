#pragma once
// An episode of the open chapter.

#include <array>
#include <memory>

#include "engine/Ref.h"
#include "ui/UIListItemBase.h"

class Data_User;
class Table_Story_low;
class UICommonRewardSlot;

namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// One episode: its row, its opening condition and the kind of its chapter. The story
/// screen calls it `UIStory_List_ItemLowStory::LowStoryInfo`.
struct UIStory_LowStoryInfo
{
    std::shared_ptr<const Table_Story_low> LowStory;
    int32_t ConditionLevel = 0;
    std::shared_ptr<Data_User> UserData;
    int32_t StoryType = 0;
};

/// Draws one episode: a locked one shows only its lock cover and condition; an open one its
/// title and picture, its reward and `New` while the reward is untaken, and the battle mark
/// for a story battle. A tap starts it (Event_Story_LowstorySelect).
class UIStory_List_ItemLowStory : public UIListItemBase
{
public:
    using LowStoryInfo = UIStory_LowStoryInfo;

    std::array<engine::Ref<engine::GameObject>, 2> Ables; // the open look, the lock cover
    engine::Ref<engine::GameObject> New;
    engine::Ref<engine::GameObject> Normal;
    engine::Ref<engine::GameObject> Character;
    engine::Ref<engine::GameObject> Battle;
    engine::Ref<engine::ui::Text> Title;
    engine::Ref<engine::ui::Text> TMP_Condition;
    engine::Ref<UICommonRewardSlot> Reward;
    engine::Ref<engine::ui::Image> Image_Mission;
    engine::Ref<engine::ui::Image> Image_Character;
    engine::Ref<engine::ui::Image> Image_CharacterMission;
    engine::Ref<engine::ui::Image> Image_CharacterMissionCover;
    std::string LockImage;

    void UpdateInfo() override;
    bool IsLocked() const { return _locked; }

protected:
    void OnClickImpl() override;

private:
    std::shared_ptr<LowStoryInfo> _info;
    bool _locked = false;
};
