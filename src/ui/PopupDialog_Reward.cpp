/*
 * Presents a reward list in one of two ways once the show animation is over. Show resets the grid,
 * locks input and picks the path: up to 15 rewards go through DirectDisplay, which fills the cells
 * in one pass and lets UnlockAfter wait; longer lists go through BatchedDisplay, which cuts them
 * into _direction for ShowRewards to take a batch at a time. Both paths end in UnlockInput, and
 * OnDisable calls it when the dialog goes away earlier, with _inputLocked telling whether a lock
 * is still held.
 */
#include "ui/PopupDialog_Reward.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/ID_Currency.h"
#include "core/MessageManager.h"
#include "game/Audio.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "model/TutorialDataManager.h"
#include "tables/Table_Character.h"
#include "tables/Table_Item.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Tutorial.h"

namespace
{
// The tutorial step whose reward dialog, once confirmed, moves the tutorial on.
constexpr int32_t TutorialRewardStep = 3;
// Seconds per cell in the waits below. PlayAnimation gets only the cell's index, not this value,
// so the two must keep the same pace or input unlocks too early or too late.
constexpr float RevealStep = 0.1f;
// How strongly the confirm buttons are drawn while the reveal still holds input.
constexpr float NotReadyAlpha = 0.4f;

// Draws `button` dimmed and off while the dialog is not ready for a confirm, plainly once it is.
void ShowReady(engine::ui::Button* button, bool ready)
{
    if (button == nullptr)
        return;
    engine::GameObject& object = button->GameObject();
    auto* group = object.GetComponent<engine::ui::CanvasGroup>();
    if (group == nullptr)
    {
        // A button without a group was never dimmed, so there is nothing to undo.
        if (ready)
            return;
        group = object.AddComponent<engine::ui::CanvasGroup>();
    }
    group->SetAlpha(ready ? 1.0f : NotReadyAlpha);
    group->SetInteractable(ready);
}
} // namespace

void PopupDialog_Reward::AwakeImpl()
{
    PopupDialogBase::AwakeImpl();
    BindClick(YesButton, &PopupDialogBase::OnClickYes);
    BindClick(CloseButton, &PopupDialogBase::OnClickYes);
    SetLabel(Title, TextManager::Instance().GetText("ui_reward"));
}

void PopupDialog_Reward::ShowRequest(const engine::Payload& request)
{
    if (auto reward = request.As<Msg_Popup_Reward>())
        Show(*reward, {});
}

void PopupDialog_Reward::Show(const Msg_Popup_Reward& rewardMsg, PopupController::PopupResult callBack)
{
    _countBelowOneVisible = rewardMsg.countBelowOneVisible;
    // A reveal still running from an earlier show would otherwise unlock input in the middle of
    // this one.
    StopAllRoutines();
    LockInput();
    _callBack = std::move(callBack);

    if (Items)
        for (size_t i = 0; i < Items->GameObject().ChildCount(); ++i)
            Items->GameObject().GetChild(i)->SetActive(false);
    SetLabel(Title, TextOr(rewardMsg.Title, "ui_reward"));
    if (Items)
    {
        // Back to three rows, 3 × 102 = 306 high, since an earlier batched show may have left the
        // grid taller and scrolled.
        Items->SetSizeDelta({Items->SizeDelta().x, MinShowLine * LineSpace});
        engine::Transform& transform = Items->GameObject().Transform();
        const engine::Vector3 position = transform.LocalPosition();
        transform.SetLocalPosition({position.x, 0.0f, position.z});
    }

    _rewards = rewardMsg.Rewards;
    const bool batched = static_cast<int>(_rewards.size()) > ScrollLockCount;
    // Batches left by an interrupted show would otherwise play before the new ones. The direct
    // path never reads _direction.
    if (batched)
        _direction.clear();
    if (ScrollView)
        ScrollView->SetEnabled(batched);
    // The callback runs later than this call, so it holds a reference it can test before touching
    // the dialog.
    engine::Ref<PopupDialog_Reward> self(this);
    PopupDialogBase::Show(
        [self, batched]
        {
            if (!self)
                return;
            if (batched)
                self->BatchedDisplay();
            else
                self->DirectDisplay();
        });
}

void PopupDialog_Reward::DirectDisplay()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_effect_pop_open);
    LockInput();
    for (size_t n = 0; n < _rewards.size(); ++n)
    {
        const Msg_Popup_Reward::Item& item = _rewards[n];
        ShowReward(static_cast<int>(n), item.Currency, item.ItemID, item.Count, _countBelowOneVisible, false);
    }
    // Five rewards hold input for 0.5 s, fifteen for 1.5 s.
    StartRoutine(UnlockAfter(static_cast<float>(_rewards.size()) * RevealStep));
}

void PopupDialog_Reward::BatchedDisplay()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_effect_pop_open);
    LockInput();
    // The first batch fills the three starting rows, the rest come a row at a time: 27 rewards
    // become 15, 5, 5 and 2.
    const auto first = std::min<size_t>(_rewards.size(), ScrollLockCount);
    _direction.emplace_back(_rewards.begin(), _rewards.begin() + static_cast<std::ptrdiff_t>(first));
    for (size_t start = first; start < _rewards.size(); start += ColCount)
    {
        const size_t end = std::min(_rewards.size(), start + ColCount);
        _direction.emplace_back(_rewards.begin() + static_cast<std::ptrdiff_t>(start),
                                _rewards.begin() + static_cast<std::ptrdiff_t>(end));
    }
    StartRoutine(ShowRewards(0));
}

engine::Routine PopupDialog_Reward::UnlockAfter(float seconds)
{
    co_await engine::WaitRealSeconds(seconds);
    UnlockInput();
}

// Runs twice per show, in Show and again when the display starts; one UnlockInput ends both.
void PopupDialog_Reward::LockInput()
{
    _inputLocked = true;
    SendMessage(MessageID::Call_InputEvent_Lock);
    ShowReady(YesButton.Get(), false);
    ShowReady(CloseButton.Get(), false);
}

void PopupDialog_Reward::UnlockInput()
{
    _inputLocked = false;
    SendMessage(MessageID::Call_InputEvent_Unlock);
    ShowReady(YesButton.Get(), true);
    ShowReady(CloseButton.Get(), true);
}

void PopupDialog_Reward::OnDisable()
{
    PopupDialogBase::OnDisable();
    // After a finished reveal the flag is already false, so closing sends no second unlock.
    if (_inputLocked)
        UnlockInput();
}

engine::Routine PopupDialog_Reward::ShowRewards(int addline)
{
    for (;; ++addline)
    {
        if (_direction.empty())
        {
            co_await engine::WaitRealSeconds(RevealStep);
            UnlockInput();
            co_return;
        }
        // The first batch fits the height Show has set; each later one needs its own row before
        // its cells are added.
        if (addline > 0)
        {
            if (Items)
                Items->SetSizeDelta({Items->SizeDelta().x, Items->SizeDelta().y + LineSpace});
            if (ScrollView)
                ScrollView->SetVerticalNormalizedPosition(0.0f);
        }
        // Moved into a local because pop_front destroys the element, while the batch is still
        // needed for the cells and the wait.
        const std::vector<Msg_Popup_Reward::Item> batch = std::move(_direction.front());
        _direction.pop_front();
        for (size_t i = 0; i < batch.size(); ++i)
            ShowReward(static_cast<int>(i), batch[i].Currency, batch[i].ItemID, batch[i].Count, _countBelowOneVisible,
                       true);
        co_await engine::WaitRealSeconds(static_cast<float>(batch.size()) * RevealStep);
    }
}

// No value and G::None differ: with None the cell still plays its appear animation, without a
// value PlayAnimation is not called. A missing character row gives no value, a missing item row
// gives None.
std::optional<UICommonRewardSlot::Type_FxGrade> PopupDialog_Reward::FxGradeOf(int currencyID, int itemID)
{
    using G = UICommonRewardSlot::Type_FxGrade;
    if (currencyID == ID_Currency::Valkyrie || currencyID == ID_Currency::ValkyrieAvatar)
    {
        auto row = Table_Manager::Instance().GetData<Table_Character>(itemID);
        if (!row)
            return std::nullopt;
        switch (row->grade)
        {
        case 3: return G::Noraml;
        case 4: return G::Unique;
        case 5: return G::Epic;
        default: return G::None;
        }
    }
    auto row = Table_Manager::Instance().GetData<Table_Item>(itemID);
    return row && row->main_reward == 1 ? G::Epic : G::None;
}

void PopupDialog_Reward::ShowReward(int index, int currencyID, int itemID, int count, bool countBelowOneVisible,
                                    bool forceNew)
{
    if (!Items)
        return;
    engine::GameObject& items = Items->GameObject();
    engine::GameObject* cell = nullptr;
    // Batches number their cells from 0 again, so reusing a cell by index would overwrite the
    // first batch; forceNew adds a new one instead. The direct path reuses cells and creates only
    // those it lacks.
    if (forceNew || index < 0 || static_cast<size_t>(index) >= items.ChildCount())
        cell = engine::Templates::Instantiate(ItemObject, &items);
    else
    {
        cell = items.GetChild(static_cast<size_t>(index));
        cell->SetActive(true);
    }
    UICommonRewardSlot* slot = cell != nullptr ? cell->GetComponent<UICommonRewardSlot>() : nullptr;
    if (slot == nullptr)
        return;
    slot->Set(currencyID, itemID, count, false, countBelowOneVisible);
    if (const auto grade = FxGradeOf(currencyID, itemID))
        slot->PlayAnimation(index, *grade);
}

void PopupDialog_Reward::PlayAudio() { SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_effect_get); }

void PopupDialog_Reward::OnClickYesImpl()
{
    const TutorialDataManager& tutorial = TutorialDataManager::Instance();
    // CurrentTutorial may be null, so it is tested before its id is read. The tutorial message
    // goes out ahead of the close event.
    if (tutorial.IsTutorialPlay && tutorial.CurrentTutorial && tutorial.CurrentTutorial->tutorial_id == TutorialRewardStep)
        SendMessage(MessageID::Call_Tutorial_Next);
    MessageManager::Instance().Send(MessageID::Event_Popup_CloseRewardDialog, nullptr, {});
}
