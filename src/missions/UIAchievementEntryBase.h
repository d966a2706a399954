#pragma once
// What the achievement window's two entry widgets draw alike.

#include <cstdint>
#include <string>

#include "engine/Ref.h"
#include "ui/UIListItemBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Image;
class RectTransform;
class Text;
} // namespace ui
} // namespace engine

class UICommonRewardSlot;

/// The gauge, the reward, the icons and the three state objects of an entry (the shared entry
/// of the achievement, daily and weekly lists and the stage-mission entry). Exactly one state
/// object is shown: the done mark once claimed, else the claim button once reached, else the
/// go-to button.
class UIAchievementEntryBase : public UIListItemBase
{
public:
    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::ui::Image> TrophyIcon;
    engine::Ref<engine::ui::Text> Name;
    engine::Ref<engine::ui::Text> Explanation;
    /// The gauge's fill rectangle; its width before the first draw is the full width.
    engine::Ref<engine::ui::RectTransform> Gage;
    engine::Ref<engine::ui::Text> GageValue;
    engine::Ref<UICommonRewardSlot> RewardInfo;
    engine::Ref<engine::GameObject> Receive;
    engine::Ref<engine::GameObject> Shortcut;
    engine::Ref<engine::GameObject> Complete;
    engine::Ref<engine::ui::Image> GageImage;
    std::string GageSprite_Normal;
    std::string GageSprite_Complete;

    float GageMaxWidth() const { return _gageMaxWidth; }

protected:
    void AwakeImpl() override;

    /// The progress text and the gauge. A target of 0 (a table row without a count) draws an
    /// empty gauge rather than dividing by it.
    void DrawGauge(int32_t curGage, int32_t maxGage);
    void DrawReward(int32_t currencyID, int32_t rewardID, int32_t count);
    /// The name and explanation texts, the gauge and the reward together.
    void DrawEntry(const std::string& name, const std::string& explanation, int32_t curGage, int32_t maxGage,
                   int32_t currencyID, int32_t rewardID, int32_t count);
    /// Shows the state object for `finish` (claimed) and `complete` (reached) and the gauge
    /// sprite that goes with it.
    void DrawState(bool finish, bool complete);

    float _gageMaxWidth = 0.0f;

private:
    /// Takes the gauge's width as its full width, once, as soon as the entry has its gauge.
    void ReadGageMaxWidth();

    bool _gageMaxWidthRead = false;
};

/// Puts the icon named `name` on `image` (an empty name clears it).
void ShowMissionIcon(engine::ui::Image* image, const std::string& name);
