#pragma once
// The account level-up popup.

#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"

class UICommonRewardSlot;

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class Text;
} // namespace ui
} // namespace engine

/// Shows the account's new level, the stamina maximum and the diamonds the level just left
/// grants, from the player model as the reply that raised the level left it; its close
/// button pops the popup, whose closing the window stack announces (Event_UI_Hidden with
/// the popup's name), which is what the result screens wait for.
class UIAccountLevelUp : public UIBase
{
public:
    static constexpr const char* PopupName = "UIAccountLevelUp";

    engine::Ref<engine::GameObject> LevelUpFx;
    engine::Ref<engine::GameObject> Title;
    /// The first slot shows the diamonds.
    std::vector<engine::Ref<UICommonRewardSlot>> RewardSlots;
    /// "Lv" and the new level.
    engine::Ref<engine::ui::Text> Level;
    engine::Ref<engine::ui::Text> HeartMaxValue;
    engine::Ref<engine::ui::Button> CloseButton;

    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void OnClickClose();

protected:
    void AwakeImpl() override;
    void Start() override;
};

/// Registers "UI/UIAccountLevelUp" (part of RegisterMissionTemplates).
void RegisterAccountLevelUpTemplate();
