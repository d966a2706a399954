/*
 * Draws the upgrade popup's head for the skill it is sent and forwards that skill to the rank
 * listeners. When a training reply comes in, it opens the complete popup and then sends itself and
 * the other listeners the same set-up message again, so one path serves both the first drawing and
 * the refresh.
 */
#include "heroine/UICharacterInfo_Skill_Popup.h"

#include <cstdint>
#include <string>

#include "core/Msg_DeliveryData.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "heroine/UILabSkillTrainingComplete.h"
#include "heroine/UISkillUpgradeParts.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "net/Packet_Base.h"
#include "records/Msg_BattleSkill.h"
#include "resources/ResourceLoad.h"
#include "ui/kit/Helpers.h"

namespace
{

using skill_upgrade::LevelText;
using skill_upgrade::SetSprite;

} // namespace

void UICharacterInfo_Skill_Popup::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Call_CharacterInfo_Skill_SetUpgradePopup);
    AddListener(MessageID::Response_Net_Packet);
}

void UICharacterInfo_Skill_Popup::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Call_CharacterInfo_Skill_SetUpgradePopup)
    {
        auto skill = data.As<Data_Skill>();
        if (!skill)
            return;
        // Kept for the training reply, which is ignored while no skill has been set.
        _skill = skill;
        kit::SetText(SkillName, skill->Name().value_or(""));
        const bool max = skill->IsMaxLevel();
        kit::Show(BeforeLvObj, !max);
        kit::Show(LvArrow, !max);
        // Level 3 below the maximum shows 3 before and 4 after. At the maximum the before part and
        // the arrow are hidden, and the after label carries the current level.
        if (max)
            kit::SetText(AfterSkillLv, LevelText(skill->Level));
        else
        {
            kit::SetText(BeforeSkillLv, LevelText(skill->Level));
            kit::SetText(AfterSkillLv, LevelText(skill->Level + 1));
        }
        SetSprite(SkillImg, ResourceLoad::GetSkillImage(skill->Image_Card().value_or("")));
        const bool awaken = skill->Type == Type_Skill::Awaken;
        kit::Show(AwakenSkill, awaken);
        kit::Show(AwakenFrame, awaken);
        kit::Show(DefaultFrame, !awaken);
        kit::Show(DefaultSkill, !awaken);
        // The rank tabs and the explanation listen to this message, not to the set-up message, so
        // they get their skill from here.
        SendMessage(MessageID::Call_CharacterInfo_Skill_SetUpgradePopup_Rank, engine::Payload(skill));
        return;
    }
    if (msgID != MessageID::Response_Net_Packet || !_skill)
        return;
    const auto packet = data.As<Network::Packet_Base>();
    if (!packet || packet->PacketID != Network::PacketID::ResearchSkill)
        return;
    // Whoever trained, the reply has raised the kept skill object in place.
    SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string(UILabSkillTrainingComplete::PopupName));
    // Must follow the push, since it hands the skill to the popup just pushed.
    SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                         engine::Payload(std::make_shared<Msg_DeliveryData>(
                             MessageID::Event_Lab_SkillTraining_Complete_Popup, engine::Payload(_skill))));
    const auto valkyrie = _userData ? _userData->GetValkyrie(_skill->CharacterID) : nullptr;
    if (!valkyrie)
        return;
    // Compares objects, not IDs: the set-up message goes out again only if the kept skill is still
    // one of her three skills in the user data. It is sent once, for the first match.
    for (int32_t index : {0, 1, 2})
        if (auto slot = valkyrie->GetSkillDataByIndex(index); slot && slot == _skill)
        {
            SendMessage(MessageID::Call_CharacterInfo_Skill_SetUpgradePopup, engine::Payload(slot));
            return;
        }
}
