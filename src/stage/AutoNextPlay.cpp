/*
 * Carries a series of repeated battles from one result screen to the next, with its state held in
 * UIStateInfoManager entries rather than in objects of its own. A victory shows the notice and
 * saves the rewards while the repeat flag is on; a stored end reason later decides whether the
 * summary popup opens. A defeat ends the series at once. The entries outlive each call, so every
 * path that ends a series has to clear or keep them deliberately.
 */
#include "stage/AutoNextPlay.h"

#include "records/Msg_BattleResultInfo.h"
#include "core/MessageListener.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/UIStateInfoManager.h"
#include "stage/StageContentOpenCheck.h"
#include "stage/UIBattleResultAutoNextPlay.h"
#include "stage/UIBattleResultAutoNextResult.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/kit/Theme.h"

namespace
{
using Key = UIStateInfoManager::Key;
using ResultType = UIBattleResultAutoNextResult::ResultType;
using RewardInfo = UIBattleResultAutoNextPlay::RewardInfo;

UIStateInfoManager& Store()
{
    return UIStateInfoManager::Instance();
}

bool RepeatOn()
{
    // A missing entry counts as repeat off.
    return Store().GetInfo(Key::StageAutoNextPlay).ValueOr<bool>(false);
}

void PushSummary(MessageListener& sender)
{
    sender.SendMessage(MessageID::Call_UI_Push_Popup, std::string(UIBattleResultAutoNextResult::WindowName));
}

// The look of the notice: a slate strip with gold trim across the lower part of the screen.

} // namespace

namespace AutoNextPlay
{

UIBattleResultAutoNextPlay* BuildNotice(engine::GameObject* parent)
{
    using engine::ui::TextAnchor;
    using namespace ui_template;
    // Along the bottom edge, clear of the victory page's frame.
    engine::GameObject* root = Placed("AutoNextPlayNotice", parent, {0.5f, 0}, {0, 12}, {640, 96});
    engine::GameObject* window = Placed("Window", root, {0.5f, 0.5f}, {0, 0}, {640, 96});
    ui_template::PanelFace(window, Theme::Panel);
    engine::ui::Text* text = Label(Placed("Text", window, {0, 0.5f}, {20, 0}, {460, 80}), "Text", 24,
                                   TextAnchor::MiddleLeft);
    engine::ui::Text* countdown = Label(Placed("Countdown", window, {1, 0.5f}, {-110, 0}, {64, 80}), "Text", 44,
                                        TextAnchor::MiddleCenter);
    engine::GameObject* close = Placed("CloseButton", window, {1, 0.5f}, {-20, 0}, {56, 56});
    ui_template::ButtonFace(close, Theme::Slate);
    Label(close, "Text", 26, TextAnchor::MiddleCenter)->SetText("X");
    auto* button = close->AddComponent<engine::ui::Button>();
    // Only the inner window starts hidden; the root that carries the component stays active.
    window->SetActive(false);
    auto* notice = root->AddComponent<UIBattleResultAutoNextPlay>();
    notice->Window = window;
    notice->Text = text;
    notice->Countdown = countdown;
    notice->CloseButton = button;
    return notice;
}

// A sweep switches the repeat off and leaves without showing or saving anything. The notice may be
// null: the rewards are still saved.
void OnVictoryResult(UIBattleResultAutoNextPlay* notice, const Msg_BattleResultNetInfo& info, bool sweep,
                     std::shared_ptr<Data_User> userData, std::shared_ptr<Data_Stage> stageData, int32_t teamIndex)
{
    if (sweep)
    {
        Store().SetInfo(Key::StageAutoNextPlay, engine::Payload(false));
        return;
    }
    if (!RepeatOn())
        return;
    // A stored end reason means the series is already ending, so no further countdown is offered,
    // yet this battle's rewards are still saved below.
    if (notice != nullptr && !Store().ContainsKey(Key::StageAutoNextPlayRewardShow))
        notice->Show(std::move(userData), std::move(stageData), teamIndex);
    UIBattleResultAutoNextPlay::SetSaveRewardInfo(info);
}

// Returns true when the summary was pushed. With the repeat off, or no sum or reason stored, it
// returns false and leaves the store untouched.
bool ShowAutoNextResult(MessageListener& sender)
{
    const auto sum = Store().GetInfo(Key::StageAutoNextPlayReward).As<RewardInfo>();
    if (!RepeatOn() || !sum || !Store().ContainsKey(Key::StageAutoNextPlayRewardShow))
        return false;
    // The boxed reason lives in the payload: keep the payload while reading it.
    const engine::Payload stored = Store().GetInfo(Key::StageAutoNextPlayRewardShow);
    const auto* reason = stored.As<ResultType>();
    bool open = false;
    // A reason of another type reads as null, leaves open false and so ends in the cleanup below.
    if (reason != nullptr)
    {
        switch (*reason)
        {
        case ResultType::Normal:
        case ResultType::LackHearts: open = sum->Count > 0; break;
        // A stop in the series' first battle has nothing to sum up.
        case ResultType::Stop: open = sum->Count > 1; break;
        }
    }
    // On this path the entries stay in the store, the repeat flag included.
    if (open)
    {
        PushSummary(sender);
        return true;
    }
    // Nothing to sum up, so the series is wiped here. The reason has to be removed, not just
    // reset, because OnVictoryResult tests for the key itself and would otherwise withhold the
    // notice in the next series. Example: Stop with a count of 1 lands here, while LackHearts with
    // a count of 1 opens the summary.
    Store().SetInfo(Key::StageAutoNextPlay, engine::Payload(false));
    Store().Remove(Key::StageRequests);
    Store().Remove(Key::StageAutoNextPlayReward);
    Store().Remove(Key::StageAutoNextPlayRewardShow);
    return false;
}

void OnShowAutoNextResult(MessageListener& sender)
{
    if (!ShowAutoNextResult(sender))
        Store().Remove(Key::StageAutoNextPlayLevelUp);
}

// Unlike ShowAutoNextResult, this opens the summary without looking at the battle count.
void OnDefeatResult(MessageListener& sender)
{
    if (Store().ContainsKey(Key::StageAutoNextPlayReward) && RepeatOn())
    {
        Store().SetInfo(Key::StageAutoNextPlayRewardShow, engine::Payload(ResultType::Normal));
        PushSummary(sender);
    }
    else
    {
        Store().Remove(Key::StageAutoNextPlayReward);
    }
    // Must come last: the condition above reads this flag, and clearing it earlier would always
    // take the branch that drops the rewards.
    Store().SetInfo(Key::StageAutoNextPlay, engine::Payload(false));
}

std::shared_ptr<StageContentOpenCheck> CheckContentOpen(int32_t stageID, bool levelUp,
                                                        std::shared_ptr<Data_User> userData)
{
    auto check = std::make_shared<StageContentOpenCheck>();
    check->Set(stageID, levelUp, std::move(userData));
    return check;
}

} // namespace AutoNextPlay
