/*
 * Draws one skill of the heroine on show and opens its detail popup on a click. A heroine message
 * stores her, her id and the player model, then draws. A later return to the stats tab looks her
 * up again by that id in the stored model, so it does nothing until a heroine has arrived.
 */
#include "heroine/UICharacterInfo_Info_ActiveSkillSlot.h"

#include "core/Msg_Popup_DetailView.h"
#include "game/GameUtil.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/kit/Helpers.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Skill.h"
#include "model/Data_User.h"
#include "resources/ResourceLoad.h"
#include "ui/NavigationTabs.h"
#include "ui/UISprite.h"

void UICharacterInfo_Info_ActiveSkillSlot::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_ChangedTap);
    AddListener(MessageID::Event_CharacterInfo_ValkyrieData);
    AddListener(MessageID::Event_CharacterInfo_SetValkyrieData);
    AddListener(MessageID::Event_CharacterInfo_UserData);
}

void UICharacterInfo_Info_ActiveSkillSlot::OnMessage(MessageID msgID, MessageListener* sender,
                                                     const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_CharacterInfo_UserData:
        // A tab built after the model's broadcast learns it here.
        if (auto user = data.As<Data_User>())
            _userData = std::move(user);
        break;
    case MessageID::Event_CharacterInfo_ValkyrieData:
    case MessageID::Event_CharacterInfo_SetValkyrieData:
        if (auto valkyrie = data.As<Data_Character_Valkyrie>())
        {
            // The id is read from the member because the move has emptied the local pointer.
            _skillData = std::move(valkyrie);
            _valkyrieID = _skillData->ID();
            _User = _userData;
            Draw();
        }
        break;
    case MessageID::Event_CharacterInfo_ChangedTap:
        // Back on the stats tab: the model's own copy may have grown meanwhile.
        if (const auto* tap = data.As<UICharacterInfoTap>(); tap && *tap == UICharacterInfoTap::Stat && _User)
            if (auto current = _User->GetValkyrie(_valkyrieID))
            {
                _skillData = std::move(current);
                Draw();
            }
        break;
    default:
        break;
    }
}

void UICharacterInfo_Info_ActiveSkillSlot::Draw()
{
    // The frames are set before the skill is looked up, so they fit the slot's index even when
    // there is no skill; the image and level text then stay as they were.
    kit::Show(SkillFrame, SkillIndex != 2);
    kit::Show(AwakenFrame, SkillIndex == 2);
    const auto skill = _skillData ? _skillData->GetSkillDataByIndex(SkillIndex) : nullptr;
    if (!skill)
        return;
    if (engine::ui::Image* image = SkillImg.Get())
        ui_sprite::Apply(*image, ResourceLoad::GetSkillImage(skill->Image_Card().value_or("")));
    if (Lv)
        Lv->SetText("Lv" + GameUtil::ToNumberText(skill->Level));
}

void UICharacterInfo_Info_ActiveSkillSlot::OnClickImpl()
{
    if (!_skillData)
        return;
    auto detail = std::make_shared<Msg_Popup_DetailView>();
    detail->OnlyMaxLevelInfo = _skillData->IsMaxLevel();
    detail->LevelUpInfo = true;
    // The skill is fetched by index at the click, not kept from the last draw, so the popup gets
    // the entry the heroine holds now.
    detail->SkillData = _skillData->GetSkillDataByIndex(SkillIndex);
    SendMessageImmediate(MessageID::Call_Popup_ShowDialog_SkillDetailView, engine::Payload(detail));
}
