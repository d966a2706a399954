/*
 * Builds the level-up popup from template parts and fills it from the player model. The registered
 * builder creates the widgets and stores them in the component's public fields, which the other
 * methods then use. AwakeImpl clears the texts and connects the close button, Start turns on the
 * effect and title, and SetUserData writes the level, the stamina maximum and the reward. Closing
 * only sends a message, so the window stack does the removal.
 */
#include "missions/UIAccountLevelUp.h"

#include <string>

#include "core/ID_Currency.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "model/ReminingTimeChecker.h"
#include "tables/Table_Account_exp.h"
#include "tables/Table_Manager.h"
#include "ui/kit/PopupTemplateParts.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/kit/Theme.h"

void UIAccountLevelUp::AwakeImpl()
{
    UIBase::AwakeImpl();
    if (Level)
        Level->SetText("");
    if (HeartMaxValue)
        HeartMaxValue->SetText("");
    // The listener keeps a Ref and tests it on each click, so a click that arrives after the popup
    // is gone does nothing.
    engine::Ref<UIAccountLevelUp> self = this;
    if (CloseButton)
        CloseButton->OnClick().AddListener([self] {
            if (self)
                self->OnClickClose();
        });
}

void UIAccountLevelUp::Start()
{
    // The builder leaves the effect inactive, so it first appears here.
    UIBase::Start();
    if (LevelUpFx)
        LevelUpFx->SetActive(true);
    if (Title)
        Title->SetActive(true);
}

void UIAccountLevelUp::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(userData);
    // Without a player the texts stay as AwakeImpl left them.
    if (!_userData)
        return;
    const int32_t level = _userData->Level();
    if (Level)
        Level->SetText("Lv" + std::to_string(level));
    if (HeartMaxValue && _userData->Heart())
        HeartMaxValue->SetText(GameUtil::ToNumberText(_userData->Heart()->MaxValue()));
    // The diamonds of the level just left: its row is the one whose level + 1 is the new level.
    std::shared_ptr<const Table_Account_exp> left;
    // Null rows are skipped and the first match wins. On reaching level 10 the row with level 9
    // matches, since 9 + 1 = 10.
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Account_exp>())
        if (row && row->level + 1 == level)
        {
            left = row;
            break;
        }
    UICommonRewardSlot* slot = RewardSlots.empty() ? nullptr : RewardSlots.front().Get();
    // A missing row, as for the lowest level in the table, costs only the reward: level and
    // stamina are already written, and the slot is hidden.
    if (!left)
    {
        engine::Log::Warning("UIAccountLevelUp: no account level row for level " + std::to_string(level - 1) +
                             "; the reward slot stays empty");
        if (slot != nullptr)
            slot->GameObject().SetActive(false);
        return;
    }
    if (slot == nullptr)
        return;
    // Undoes the hiding above in case an earlier call found no row.
    slot->GameObject().SetActive(true);
    slot->Set(ID_Currency::Diamond, 0, left->diamond, false, false);
    slot->PlayAnimation(0, UICommonRewardSlot::Type_FxGrade::None);
}

void UIAccountLevelUp::OnClickClose()
{
    SendMessage(MessageID::Call_UI_Pop);
}

namespace
{

void BuildAccountLevelUp(engine::GameObject& root)
{
    using ui_template::Label;
    using ui_template::Placed;
    using engine::ui::TextAnchor;
    engine::GameObject* titleWindow = nullptr;
    engine::ui::Text* title = nullptr;
    engine::ui::Text* text = nullptr;
    // DialogFrame hands back the title window and both texts through the pointers; the body text
    // is reused below as the level.
    engine::GameObject* frame = ui_template::DialogFrame(root, &titleWindow, &title, &text, {560, 420});
    title->SetText(TextManager::Instance().GetText("ui_account_level_up"));
    auto* popup = root.AddComponent<UIAccountLevelUp>();
    popup->Title = titleWindow;
    // The level sits high in the frame, the stamina maximum under it, the diamonds below.
    engine::ui::RectTransform::Of(text->GameObject()).SetAnchoredPosition({0, 90});
    engine::ui::RectTransform::Of(text->GameObject()).SetSizeDelta({480, 80});
    text->SetFontSize(56);
    popup->Level = text;
    engine::GameObject* fx = Placed("LevelUpFx", frame, {0.5f, 1.0f}, {0, -68}, {520, 4});
    ui_template::Fill(fx, Theme::GoldLight);
    fx->SetActive(false);
    popup->LevelUpFx = fx;
    engine::GameObject* heart = Placed("HeartMax", frame, {0.5f, 0.5f}, {0, 20}, {480, 40});
    Label(heart, "Caption", 22, TextAnchor::MiddleLeft)->SetText(TextManager::Instance().GetText("currency_name_heart"));
    popup->HeartMaxValue = Label(heart, "HeartMaxValue", 26, TextAnchor::MiddleRight);
    // If the slot template yields nothing, RewardSlots stays empty and SetUserData skips the
    // reward instead of using a null slot.
    engine::GameObject* slot =
        engine::Templates::Instantiate("UI/CommonUI/UICommonRewardSlot", Placed("Rewards", frame, {0.5f, 0.5f}, {0, -80}, {120, 120}));
    if (slot != nullptr)
        popup->RewardSlots.emplace_back(slot->GetComponent<UICommonRewardSlot>());
    popup->CloseButton = ui_template::CloseButton(frame);
}

} // namespace

void RegisterAccountLevelUpTemplate()
{
    // The path ends in PopupName, the same name callers push, so this must run before the first
    // push.
    engine::Templates::Register("UI/" + std::string(UIAccountLevelUp::PopupName), BuildAccountLevelUp);
}
