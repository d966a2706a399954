/*
 * Fills, drives and builds the welcome-back reward popup. A builder registered by name lays out
 * the dialog and hands its widgets to the component. When user data arrives, the days away pick
 * one table row, whose amounts go to the default reward and the choices. A tapped choice sends its
 * own request; the response comes back here as a message, which opens the reward dialog and marks
 * the choices taken. Builder and data code share one order of choices, matched by index alone.
 */
#include "missions/UIRestReward.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "missions/UIRestReward_Reward.h"
#include "ui/kit/Helpers.h"
#include "model/Data_User.h"
#include "net/Packet_UserWalcomBackReward.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Rest_reward.h"
#include "ui/kit/PopupTemplateParts.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/kit/Rewards.h"
#include "ui/kit/Theme.h"

using Tag = UIRestReward::RewardTag;

void UIRestReward::AddMessageListener()
{
    UIBase::AddMessageListener();
    // OnMessage handles these two itself: the first brings the answer to a claim, the second ends
    // the popup's life.
    AddListener(MessageID::Response_Net_Packet);
    AddListener(MessageID::Event_Popup_CloseRewardDialog);
}

int32_t UIRestReward::RowIndexOf(int32_t days, int32_t rows)
{
    if (rows < 1)
        return -1;
    // The cap comes before the subtraction, so 40 days give index 14 just as 15 days do. Zero days
    // give -1, and 10 days in a table of 5 rows give 9; both fall to the clamp below, which makes
    // them 0 and 4.
    int32_t index = (days < LastRow ? days : LastRow) - 1;
    if (index < 0 || index >= rows)
    {
        const int32_t clamped = index < 0 ? 0 : rows - 1;
        // The text counts rows from 1, hence the + 1: 10 days with 5 rows reads "row 10 of 5: row
        // 5 used".
        engine::Log::Warning("UIRestReward: " + std::to_string(days) + " days away, row " + std::to_string(index + 1) +
                             " of " + std::to_string(rows) + ": row " + std::to_string(clamped + 1) + " used");
        index = clamped;
    }
    return index;
}

void UIRestReward::SetUserData(std::shared_ptr<Data_User> userData)
{
    // The base call has to come first, because the days are read from _userData right after it.
    // Without a user the popup keeps what it shows.
    UIBase::SetUserData(userData);
    if (!_userData)
        return;
    const int32_t days = _userData->WelcomeBackReward();
    if (TMP_RestDays)
        TMP_RestDays->SetText(kit::Format("ui_rest_days", days));
    // The row is found by its position, so the list must run in day order from day 1. An empty
    // list leaves the rewards unset, though the days text is already filled.
    const auto rows = Table_Manager::Instance().GetDataList<Table_Rest_reward>();
    const int32_t index = RowIndexOf(days, static_cast<int32_t>(rows.size()));
    if (index < 0)
        return;
    const auto& row = rows[static_cast<size_t>(index)];
    if (DefaultReward)
        DefaultReward->Set(Tag::Active, row->stamina_count);
    // Each tag travels with its own amount, so what a choice shows and what it later sends agree.
    // Entry i goes to SelectRewards[i].
    const std::pair<Tag, int32_t> choices[] = {
        {Tag::Gold, row->gold_count}, {Tag::Ticket, row->pvpticket_count}, {Tag::Piece, row->ether_chip_count}};
    for (size_t i = 0; i < SelectRewards.size() && i < std::size(choices); ++i)
        if (SelectRewards[i])
            SelectRewards[i]->Set(choices[i].first, choices[i].second);
}

void UIRestReward::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_Popup_CloseRewardDialog)
    {
        SendMessage(MessageID::Call_UI_Pop);
        return;
    }
    if (msgID != MessageID::Response_Net_Packet)
        return;
    // The message ID does not tell which request was answered, the packet's type does. Responses
    // to other requests end at the null check.
    const auto packet = std::dynamic_pointer_cast<Network::Packet_UserWalcomBackReward>(data.As<Network::Packet_Base>());
    if (!packet)
        return;
    auto popup = std::make_shared<Msg_Popup_Reward>();
    if (const auto reply = packet->ResponseData())
        kit::AddRewards(*popup, reply->rewards);
    SendMessageImmediate(MessageID::Call_Popup_ShowDialog_Reward, engine::Payload(std::move(popup)));
    // All the choices are marked, not just the tapped one, since one claim uses up the whole
    // offer. OnClickReward reads this mark and ignores later taps.
    for (auto& reward : SelectRewards)
        if (reward && reward->Disable)
            reward->Disable->SetActive(true);
}

// Template --------------------------------------------------------------------------------------

namespace
{

using engine::GameObject;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;

// Builds one reward cell and wires its component. With `button` false, ButtonReward and Disable
// stay null, which UIRestReward_Reward checks for before using them.
UIRestReward_Reward* RewardItem(const char* name, GameObject* parent, engine::Vector2 position, bool button)
{
    GameObject* o = ui_template::Placed(name, parent, {0.5f, 0.5f}, position, {150, 170});
    // A choice the player taps is dressed as a button; the reward shown alone is a plain cell.
    if (button)
        ui_template::ButtonFace(o, Theme::InnerPanel);
    else
        ui_template::Fill(o, Theme::InnerPanel);
    GameObject* slot = engine::Templates::Instantiate("UI/CommonUI/UICommonRewardSlot", o);
    UICommonRewardSlot* slotComponent = nullptr;
    if (slot != nullptr)
    {
        // The slot hangs from the cell's top edge: 12 down and 96 high, it ends at 108 of 170 and
        // leaves the rest to the name.
        RectTransform& rect = RectTransform::Of(*slot);
        rect.SetAnchors({0.5f, 1}, {0.5f, 1});
        rect.SetPivot({0.5f, 1});
        rect.SetAnchoredPosition({0, -12});
        rect.SetSizeDelta({96, 96});
        slotComponent = slot->GetComponent<UICommonRewardSlot>();
        // A tap anywhere on a choice chooses it: the slot does not take taps of its own.
        slot->AddComponent<engine::ui::CanvasGroup>()->SetBlocksRaycasts(false);
    }
    engine::ui::Text* rewardName = ui_template::Label(ui_template::Placed("TMP_RewardName", o, {0.5f, 0}, {0, 12}, {140, 40}),
                                                      "Text", 18, TextAnchor::MiddleCenter);
    engine::ui::Button* click = button ? o->AddComponent<engine::ui::Button>() : nullptr;
    GameObject* taken = nullptr;
    if (button)
    {
        taken = ui_template::Stretched("Disable", o);
        ui_template::Fill(taken, Theme::Shade(0.65f));
        ui_template::Label(taken, "Text", 22, TextAnchor::MiddleCenter)->SetText(kit::Text("ui_rest_taken"));
    }
    auto* item = o->AddComponent<UIRestReward_Reward>();
    item->Slot = slotComponent;
    item->TMP_RewardName = rewardName;
    item->ButtonReward = click;
    item->Disable = taken;
    return item;
}

void BuildRestReward(GameObject& root)
{
    GameObject* titleWindow = nullptr;
    engine::ui::Text* title = nullptr;
    engine::ui::Text* text = nullptr;
    GameObject* frame = ui_template::DialogFrame(root, &titleWindow, &title, &text, {820, 520});
    title->SetText(kit::Text("ui_rest_title"));
    auto* popup = root.AddComponent<UIRestReward>();
    // The dialog's text box becomes the days-away line under the title.
    RectTransform& days = RectTransform::Of(*text->GameObject().Parent());
    days.SetAnchors({0.5f, 1}, {0.5f, 1});
    days.SetAnchoredPosition({0, -90});
    days.SetSizeDelta({760, 40});
    popup->TMP_RestDays = text;
    ui_template::Label(ui_template::Placed("DefaultLabel", frame, {0.5f, 0.5f}, {-300, 110}, {180, 30}), "Text", 18,
                       TextAnchor::MiddleCenter)
        ->SetText(kit::Text("ui_rest_default"));
    popup->DefaultReward = RewardItem("DefaultReward", frame, {-300, -10}, false);
    ui_template::Label(ui_template::Placed("SelectLabel", frame, {0.5f, 0.5f}, {90, 110}, {480, 30}), "Text", 18,
                       TextAnchor::MiddleCenter)
        ->SetText(kit::Text("ui_rest_select"));
    const char* names[] = {"SelectReward_Gold", "SelectReward_Ticket", "SelectReward_Piece"};
    // The centres fall at x = -70, 90 and 250. Cells are 150 wide, so 10 remain between them, and
    // the select label at x = 90 sits over the middle one.
    for (int i = 0; i < 3; ++i)
        popup->SelectRewards.emplace_back(
            RewardItem(names[i], frame, {-70.0f + 160.0f * static_cast<float>(i), -10}, true));
}

} // namespace

void RegisterRestRewardTemplate()
{
    engine::Templates::Register("UI/" + std::string(UIRestReward::PopupName), BuildRestReward);
}
