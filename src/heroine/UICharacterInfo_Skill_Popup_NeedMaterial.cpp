/*
 * Writes the cost amounts into the upgrade popup each time a skill is set. The material goes into
 * the first label for active skills and into the second for other trainable ones, while the third
 * is for kits; labels without a cost get a dash. User data is requested right after subscribing,
 * because nothing is drawn without it.
 */
#include "heroine/UICharacterInfo_Skill_Popup_NeedMaterial.h"

#include <cstdint>
#include <string>

#include "core/ID_Item.h"
#include "engine/ui/Text.h"
#include "game/GameUtil.h"
#include "heroine/UICharacterInfo_SkillTab.h"
#include "heroine/UISkillUpgradeParts.h"
#include "model/Data_Skill_Valkyrie.h"
#include "model/Data_User.h"
#include "records/Msg_BattleSkill.h"
#include "ui/kit/Helpers.h"

namespace
{

using skill_upgrade::Trainable;

const engine::Color Red(1.0f, 0.0f, 0.0f, 1.0f);

/// Owned plain, " / ", needed with separators; red when short.
void ShowAmount(const engine::Ref<engine::ui::Text>& label, int32_t owned, int32_t need)
{
    // Text and colour are both set each time, so a label that was red for one skill does not stay
    // red for the next.
    engine::ui::Text* target = label.Get();
    if (target == nullptr)
        return;
    target->SetText(std::to_string(owned) + " / " + GameUtil::NumberToText(need));
    // Owning exactly the needed amount counts as enough: 5 of 5 is white, 4 of 5 is red.
    target->SetColor(owned < need ? Red : engine::Color::White());
}

void ShowNone(const engine::Ref<engine::ui::Text>& label)
{
    if (engine::ui::Text* target = label.Get())
    {
        target->SetText("-");
        target->SetColor(engine::Color::White());
    }
}

} // namespace

void UICharacterInfo_Skill_Popup_NeedMaterial::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Call_CharacterInfo_Skill_SetUpgradePopup);
    // Subscribed first, so that the answer reaches it.
    SendMessageImmediate(MessageID::Call_Info_EventUserData);
}

void UICharacterInfo_Skill_Popup_NeedMaterial::OnMessage(MessageID msgID, MessageListener* sender,
                                                         const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Call_CharacterInfo_Skill_SetUpgradePopup)
        return;
    const auto skill = skill_tab::SkillOf(data);
    // Returns before any label is touched, so the amounts of the previous skill remain.
    if (!skill || !Trainable(*skill) || !skill->HasLevelCost() || !_userData)
        return;
    const bool max = skill->IsMaxLevel();
    const int32_t kits = skill->NextLevel_RequiredKitCount();
    auto material = [&](const engine::Ref<engine::ui::Text>& label) {
        ShowAmount(label, _userData->GetItemCount(skill->NextLevel_RequiredItemID()),
                   skill->NextLevel_RequiredItemCount());
    };
    // Zero kits gives a dash instead of "0 / 0".
    auto kit = [&](const engine::Ref<engine::ui::Text>& label) {
        if (kits != 0)
            ShowAmount(label, _userData->GetItemCount(ID_Item::Skill_Max_Kit), kits);
        else
            ShowNone(label);
    };
    // The material label that the skill type does not use is cleared first, because the popup may
    // have shown a skill of the other type before.
    if (skill->Type == Type_Skill::Active)
    {
        ShowNone(NeedMaterial2_Amount);
        if (max)
        {
            ShowNone(NeedMaterial1_Amount);
            ShowNone(NeedMaterial3_Amount);
        }
        else
        {
            material(NeedMaterial1_Amount);
            kit(NeedMaterial3_Amount);
        }
    }
    else
    {
        ShowNone(NeedMaterial1_Amount);
        if (max)
        {
            ShowNone(NeedMaterial2_Amount);
            ShowNone(NeedMaterial3_Amount);
        }
        else
        {
            material(NeedMaterial2_Amount);
            kit(NeedMaterial3_Amount);
        }
    }
    // Gold shows the price alone; the owned sum only decides the colour.
    const int32_t gold = skill->NextLevel_RequiredGold();
    if (engine::ui::Text* label = Gold.Get())
    {
        label->SetText(GameUtil::NumberToText(gold));
        label->SetColor(_userData->Gold() < gold ? Red : engine::Color::White());
    }
}
