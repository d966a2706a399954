#pragma once
// The dialog that presents the rewards just received.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/Msg_Popup_Reward.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/PopupDialogBase.h"
#include "ui/UICommonRewardSlot.h"

namespace engine::ui
{
class RectTransform;
class ScrollRect;
} // namespace engine::ui

/// A title and a grid of reward cells that pop in 0.1 s apart, each with its grade effect,
/// once the dialog's show animation has played. Up to 15 rewards fill a fixed grid of three
/// rows; more come in batches (15, then 5 at a time) that grow the grid by one row each and
/// scroll to its bottom. Input stays locked until the last cell has started to appear; until
/// then both buttons are drawn dimmed, so a player tapping early sees the dialog is not ready.
/// Either button confirms; confirming posts Event_Popup_CloseRewardDialog.
class PopupDialog_Reward : public PopupDialogBase
{
public:
    static constexpr int ColCount = 5;
    static constexpr int MinShowLine = 3;
    static constexpr int ScrollLockCount = 15;
    static constexpr float LineSpace = 102.0f;

    engine::Ref<engine::ui::Text> Title;
    engine::Ref<engine::ui::Button> YesButton;
    engine::Ref<engine::ui::Button> CloseButton;
    engine::Ref<engine::ui::ScrollRect> ScrollView;
    /// The template name of one reward cell (a UICommonRewardSlot).
    std::string ItemObject;
    engine::Ref<engine::ui::RectTransform> Items;

    void Show(const Msg_Popup_Reward& rewardMsg, PopupController::PopupResult callBack);
    void ShowRequest(const engine::Payload& request) override;
    void ShowReward(int index, int currencyID, int itemID, int count, bool countBelowOneVisible, bool forceNew);
    void PlayAudio() override;

    /// The appear effect of a reward: none when the cell must not play its appear animation
    /// (a heroine or token without a character row).
    static std::optional<UICommonRewardSlot::Type_FxGrade> FxGradeOf(int currencyID, int itemID);

protected:
    void AwakeImpl() override;
    void OnClickYesImpl() override;
    /// A dialog put away during its reveal (every dialog closed at once, a force close, a
    /// scene change) stops its routines: the input lock it took goes with it.
    void OnDisable() override;

private:
    void LockInput();
    void UnlockInput();

    void DirectDisplay();
    void BatchedDisplay();
    engine::Routine UnlockAfter(float seconds);
    engine::Routine ShowRewards(int addline);

    bool _countBelowOneVisible = true;
    // The dialog locked input for its reveal and has not released it yet.
    bool _inputLocked = false;
    std::vector<Msg_Popup_Reward::Item> _rewards;
    std::deque<std::vector<Msg_Popup_Reward::Item>> _direction;
};
