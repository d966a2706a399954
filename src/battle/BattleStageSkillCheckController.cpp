/*
 * Keeps one running record of the skills the ally group uses: each action skill raises its count
 * and becomes the final one. A request is answered at once with that same shared record, so
 * whoever holds it also sees later uses.
 */
#include "battle/BattleStageSkillCheckController.h"

#include "battle/BattleCharacter.h"
#include "battle/CharacterGroupID.h"
#include "records/Msg_BattleResultInfo.h"
#include "records/Msg_BattleSkill.h"
#include "records/Msg_BattleStageReady.h"
#include "model/Data_Skill.h"

using ID = MessageID;

BattleStageSkillCheckController::BattleStageSkillCheckController()
    : _checkData(std::make_shared<Msg_BattleStageSkillUseInfo>())
{
}

void BattleStageSkillCheckController::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(ID::Event_Battle_ActionSkill);
    AddListener(ID::Request_Battle_SkillUseInfo);
}

void BattleStageSkillCheckController::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID == ID::Request_Battle_SkillUseInfo)
    {
        SendMessageImmediate(ID::Response_Battle_SkillUseInfo, engine::Payload(_checkData));
        return;
    }
    // Enemy skills share this message, hence the group check. A payload without a character or
    // skill data is ignored.
    const auto skill = data.As<Msg_BattleSkill>();
    if (!skill || !skill->Character || !skill->SkillData || skill->Character->GroupID != CharacterGroupID::Ally)
        return;
    _checkData->FinalSkillID = skill->SkillData->ID();
    ++_checkData->SkillCountInfos[skill->SkillData->ID()];
}
