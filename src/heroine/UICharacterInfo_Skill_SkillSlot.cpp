/*
 * One skill card of the valkyrie on show. Valkyrie messages set its skill, and a click announces
 * that skill to all cards, each of which compares it with its own to set the highlight. When an
 * upgrade is asked for, the card holding the picked skill opens the popup; the popup's set-up
 * message then makes each card redraw from the user data.
 */
#include "heroine/UICharacterInfo_Skill_SkillSlot.h"

#include <string>

#include "core/Msg_DeliveryData.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "heroine/UISkillUpgradeParts.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Skill.h"
#include "model/Data_User.h"
#include "resources/ResourceLoad.h"
#include "ui/kit/Helpers.h"

namespace
{

using skill_upgrade::LevelText;
using skill_upgrade::SetSprite;

constexpr const char* UpgradePopupName = "UIPopDialog_SkillDetailView_Reinforce";

} // namespace

void UICharacterInfo_Skill_SkillSlot::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_ValkyrieData);
    AddListener(MessageID::Event_CharacterInfo_SetValkyrieData);
    AddListener(MessageID::Event_CharacterInfo_Skill_OnClickSkill);
    AddListener(MessageID::Event_CharacterInfo_Skill_OnClickSkillUpgrade);
    AddListener(MessageID::Call_CharacterInfo_Skill_SetUpgradePopup);
}

void UICharacterInfo_Skill_SkillSlot::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_CharacterInfo_ValkyrieData:
    case MessageID::Event_CharacterInfo_SetValkyrieData:
        if (auto valkyrie = data.As<Data_Character_Valkyrie>())
        {
            // Kept so that a later redraw without a valkyrie at hand can find her in the user
            // data.
            _valkyrieID = valkyrie->ID();
            Draw(valkyrie);
            // The first card picks itself for each valkyrie received, so a selection exists before
            // any click.
            if (SkillIndex == 0 && _skill)
                SendMessage(MessageID::Event_CharacterInfo_Skill_OnClickSkill, engine::Payload(_skill));
        }
        break;
    case MessageID::Event_CharacterInfo_Skill_OnClickSkill:
        // A payload without a skill clears the pick, which removes the highlight from every card
        // that has a skill.
        _picked = data.As<Data_Skill>();
        if (_skill)
            kit::Show(Selected, _picked == _skill);
        break;
    case MessageID::Event_CharacterInfo_Skill_OnClickSkillUpgrade:
        // All cards hear this message; the comparison lets only the picked one open the popup, and
        // the null test stops empty cards from matching an empty pick.
        if (_skill && _picked == _skill)
        {
            SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string(UpgradePopupName));
            // The skill travels inside a delayed message, sent after the push, so that the new
            // popup can be there to receive it.
            SendMessageImmediate(MessageID::Call_Message_Delay,
                                 engine::Payload(std::make_shared<Msg_DeliveryData>(
                                     MessageID::Call_CharacterInfo_Skill_SetUpgradePopup, engine::Payload(_skill))));
        }
        break;
    case MessageID::Call_CharacterInfo_Skill_SetUpgradePopup:
        // Null means reading the valkyrie by her stored ID; this also brings in the new level when
        // the popup repeats the message after training.
        Draw(nullptr);
        break;
    default:
        break;
    }
}

void UICharacterInfo_Skill_SkillSlot::Draw(const std::shared_ptr<Data_Character_Valkyrie>& given)
{
    auto valkyrie = given ? given : (_userData ? _userData->GetValkyrie(_valkyrieID) : nullptr);
    if (!valkyrie)
        return;
    // Replaced even by null: the card then keeps its old pictures, but clicks and upgrade requests
    // do nothing.
    _skill = valkyrie->GetSkillDataByIndex(SkillIndex);
    if (!_skill)
        return;
    // Index 2 is the awaken card and uses the other frame.
    kit::Show(AwakenFrame, SkillIndex == 2);
    kit::Show(SkillFrame, SkillIndex != 2);
    SetSprite(SkillImg, ResourceLoad::GetSkillImage(_skill->Image_Card().value_or("")));
    kit::SetText(Lv, LevelText(_skill->Level));
    // Image n shows rank n + 1, so the first small image is rank 1.
    for (size_t n = 0; n < SmallSkillImg.size(); ++n)
        SetSprite(SmallSkillImg[n],
                  ResourceLoad::GetIcon(_skill->GetSkillTypeLongIconName(static_cast<int32_t>(n) + 1).value_or("")));
}

void UICharacterInfo_Skill_SkillSlot::OnClickImpl()
{
    // The card does not highlight itself here; it hears its own message and does so there, like
    // the others.
    if (_skill)
        SendMessageImmediate(MessageID::Event_CharacterInfo_Skill_OnClickSkill, engine::Payload(_skill));
}
