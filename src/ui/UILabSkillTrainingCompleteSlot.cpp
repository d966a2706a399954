/*
 * Shows one trained skill and opens its detail dialog on a click. Awake connects the button, Set
 * stores and draws the skill, and the click reads what Set stored, so without a skill it does
 * nothing.
 */
#include "ui/UILabSkillTrainingCompleteSlot.h"

#include <string>

#include "core/MessageManager.h"
#include "core/Msg_Popup_DetailView.h"
#include "game/Audio.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Skill.h"
#include "resources/ResourceLoad.h"
#include "ui/UISprite.h"

void UILabSkillTrainingCompleteSlot::Awake()
{
    if (engine::ui::Button* button = Button.Get())
    {
        // The listener may outlive the slot. Checking the Ref at each call avoids the dangling
        // pointer that capturing this would leave.
        engine::Ref<UILabSkillTrainingCompleteSlot> self(this);
        button->OnClick().AddListener([self] {
            if (auto* slot = self.Get())
                slot->OnClick();
        });
    }
}

void UILabSkillTrainingCompleteSlot::Set(std::shared_ptr<Data_Skill> skill)
{
    _skill = std::move(skill);
    // With null the old texts and icon stay, but a click no longer opens anything.
    if (!_skill)
        return;
    if (engine::ui::Text* name = Name.Get())
        name->SetText(_skill->Name().value_or(""));
    // The skill already has its new level: at level 5 this shows "Lv4" and the next label "Lv5".
    if (engine::ui::Text* before = BeforeLevel.Get())
        before->SetText("Lv" + std::to_string(_skill->Level - 1));
    if (engine::ui::Text* after = AfterLevel.Get())
        after->SetText("Lv" + std::to_string(_skill->Level));
    if (engine::ui::Image* icon = Icon.Get())
        ui_sprite::Apply(*icon, ResourceLoad::GetSkillImage(_skill->Image_IconName().value_or("")));
}

void UILabSkillTrainingCompleteSlot::OnClick()
{
    if (!_skill)
        return;
    MessageManager& bus = MessageManager::Instance();
    bus.SendImmediate(MessageID::Call_Audio_PlayFX, nullptr, engine::Payload(Audio::ui_button));
    auto detail = std::make_shared<Msg_Popup_DetailView>();
    detail->SkillData = _skill;
    bus.SendImmediate(MessageID::Call_Popup_ShowDialog_SkillDetailView, nullptr, engine::Payload(detail));
}
