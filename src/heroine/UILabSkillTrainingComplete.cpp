/*
 * Shows the skill whose training has finished, offers its detail view and closes itself. The
 * completion message fills the popup and stores `_skill`, which the detail button reads at click
 * time. Closing goes through the hide animation if there is one, and the close button's
 * interactable state doubles as the mark that closing has begun.
 */
#include "heroine/UILabSkillTrainingComplete.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameUtil.h"
#include "heroine/UICharacterInfo_SkillTab.h"
#include "model/Data_Skill.h"
#include "model/Data_Skill_Valkyrie.h"
#include "ui/UIAnimation_ShowHide.h"
#include "ui/kit/Helpers.h"

void UILabSkillTrainingComplete::AwakeImpl()
{
    MessageListener::AwakeImpl();
    if (engine::ui::Button* close = Button_Close.Get())
    {
        // The callback holds a reference and resolves it on each click, so it does nothing once
        // the popup can no longer be reached.
        engine::Ref<UILabSkillTrainingComplete> self(this);
        close->OnClick().AddListener([self] {
            if (auto* popup = self.Get())
                popup->Close();
        });
    }
}

void UILabSkillTrainingComplete::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_Lab_SkillTraining_Complete_Popup);
}

void UILabSkillTrainingComplete::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_Lab_SkillTraining_Complete_Popup)
        return;
    auto skill = skill_tab::SkillOf(data);
    // A payload without a skill keeps the previous content.
    if (!skill)
        return;
    _skill = skill;
    skill_tab::ShowIcon(Image_SkillIcon, skill.get());
    kit::SetText(TMP_SkillName, skill->Name().value_or(""));
    kit::SetText(TMP_SkillLevel, GameUtil::ToLevelText(skill->Level));
    // Bound once, since each further message would otherwise add another listener and one click
    // would open the detail several times. The callback reads `_skill` when clicked, so it follows
    // later skills without being bound again.
    if (engine::ui::Button* detail = Button_Detail.Get(); detail && !_detailBound)
    {
        _detailBound = true;
        engine::Ref<UILabSkillTrainingComplete> self(this);
        detail->OnClick().AddListener([self] {
            if (auto* popup = self.Get(); popup && popup->_skill)
                skill_tab::OpenDetail(*popup, popup->_skill, false, false);
        });
    }
}

void UILabSkillTrainingComplete::Close()
{
    engine::ui::Button* close = Button_Close.Get();
    // A disabled button means that closing is already under way, so a second call is ignored.
    if (close != nullptr && !close->Interactable())
        return;
    // With an animation the pop waits for its callback; without one the popup is hidden
    // immediately.
    if (auto* animation = GameObject().GetComponentInChildren<UIAnimation_ShowHide>(true))
    {
        engine::Ref<UILabSkillTrainingComplete> self(this);
        animation->Hide([self] {
            if (auto* popup = self.Get())
                popup->SendMessageImmediate(MessageID::Call_UI_Pop);
        });
    }
    else
        SendMessageImmediate(MessageID::Call_Popup_HidePopup, engine::Payload(std::make_shared<engine::Ref<engine::GameObject>>(&GameObject())));
    if (close != nullptr)
        close->SetInteractable(false);
}
