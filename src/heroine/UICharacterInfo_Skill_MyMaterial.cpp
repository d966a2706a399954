/*
 * Shows how many of three skill items the user owns, or the maximum-level object instead. The
 * picked skill comes by message and the counts from the user data; since either may arrive first,
 * each arrival triggers a redraw that copes with the other being absent.
 */
#include "heroine/UICharacterInfo_Skill_MyMaterial.h"

#include "core/ID_Item.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "game/GameUtil.h"
#include "model/Data_Skill.h"
#include "model/Data_User.h"
#include "ui/kit/Helpers.h"

void UICharacterInfo_Skill_MyMaterial::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_Skill_OnClickSkill);
    // Subscribed first, so that the answer reaches it.
    SendMessageImmediate(MessageID::Call_Info_EventUserData);
}

void UICharacterInfo_Skill_MyMaterial::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_CharacterInfo_Skill_OnClickSkill)
        return;
    // A payload that holds no skill keeps the earlier pick and its display.
    if (auto skill = data.As<Data_Skill>())
    {
        _skill = std::move(skill);
        Draw();
    }
}

void UICharacterInfo_Skill_MyMaterial::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(std::move(userData));
    Draw();
}

void UICharacterInfo_Skill_MyMaterial::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(std::move(userData));
    Draw();
}

void UICharacterInfo_Skill_MyMaterial::Draw()
{
    // Before the first pick both objects keep the state they already have.
    if (!_skill)
        return;
    const bool max = _skill->IsMaxLevel();
    kit::Show(Ready, !max);
    kit::Show(MaxLevel, max);
    // At the maximum level the counts are not refreshed, as `Ready` is hidden. Without user data
    // the objects have switched, but the counts wait for the next user data call.
    if (max || !_userData)
        return;
    kit::SetText(Material1, GameUtil::NumberToText(_userData->GetItemCount(ID_Item::Skill_Research_Kit)));
    kit::SetText(Material2, GameUtil::NumberToText(_userData->GetItemCount(ID_Item::Skill_Awaken_Kit)));
    kit::SetText(Material3, GameUtil::NumberToText(_userData->GetItemCount(ID_Item::Skill_Max_Kit)));
}
