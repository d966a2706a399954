#include "battle/view/hud/UIBattlePhaseInfo.h"

#include <fmt/format.h>

#include "battle/BattleCharacter.h"
#include "battle/BattleCharacterMonster.h"
#include "battle/CharacterGroupID.h"
#include "records/Msg_BattleSkill.h"
#include "records/Msg_BattleStageReady.h"
#include "resources/ResourceLoad.h"
#include "core/Type_Contents.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Maze.h"
#include "model/Data_Stage.h"
#include "ui/UISprite.h"
#include "ui/kit/Helpers.h"

using ID = MessageID;

namespace
{

using kit::SetText;
using kit::Show;

} // namespace

// Phase counter -----------------------------------------------------------------------------

void UIBattlePhaseInfo::AwakeImpl()
{
    MessageListener::AwakeImpl();
    Show(Window, false);
}

void UIBattlePhaseInfo::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (ID id : {ID::Call_Battle_Stage_Ready, ID::Call_Battle_Tutorial_Ready, ID::Call_Battle_Maze_Ready,
                  ID::Event_Battle_StagePhaseNumber, ID::Event_Battle_Encounter, ID::Event_Battle_EnterMainBossPhase})
        AddListener(id);
}

void UIBattlePhaseInfo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Call_Battle_Stage_Ready:
        if (const auto ready = data.As<Msg_BattleStageReady>(); ready && ready->StageData)
            _phaseCount = ready->StageData->PhaseCount();
        break;
    case ID::Call_Battle_Tutorial_Ready:
        if (const auto ready = data.As<Msg_BattleTutorialReady>(); ready && ready->StageData)
            _phaseCount = ready->StageData->PhaseCount();
        break;
    case ID::Call_Battle_Maze_Ready:
        if (const auto ready = data.As<Msg_BattleMazeReady>(); ready && ready->MazeData)
            _phaseCount = ready->MazeData->PhaseCount;
        break;
    case ID::Event_Battle_StagePhaseNumber:
        _phaseNumber = data.ValueOr<int32_t>(0);
        if (_phaseNumber == 1)
            UpdatePhaseInfo();
        else
            Show(Window, false);
        break;
    case ID::Event_Battle_Encounter: UpdatePhaseInfo(); break;
    case ID::Event_Battle_EnterMainBossPhase: GameObject().SetActive(false); break;
    default: break;
    }
}

void UIBattlePhaseInfo::UpdatePhaseInfo()
{
    SetText(Phase, fmt::format("Phase {}/{}", _phaseNumber, _phaseCount));
    Show(Window, true);
}

// Turn indicators ---------------------------------------------------------------------------

void UIBattle_TurnInfo_MyTurn::AddMessageListener()
{
    MessageListener::AddMessageListener();
    if (IsEnemyIndicator())
    {
        AddListener(ID::Event_Battle_CreatedMonster);
        AddListener(ID::Event_Battle_CreatedEnemy);
    }
    else
    {
        AddListener(ID::Event_Battle_CreatedAlly);
    }
    AddListener(ID::Event_Battle_BeginTeamTurn);
    AddListener(ID::Event_Battle_StagePhaseEnd);
}

void UIBattle_TurnInfo_MyTurn::Start()
{
    GameObject().SetActive(false);
}

void UIBattle_TurnInfo_MyTurn::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Event_Battle_CreatedAlly:
    case ID::Event_Battle_CreatedMonster:
    case ID::Event_Battle_CreatedEnemy:
        if (const BattleCharacter* unit = BattleCharacter::FromPayload(data))
            _checkGroupID = unit->GroupID;
        break;
    case ID::Event_Battle_BeginTeamTurn:
    {
        GameObject().SetActive(true);
        const float alpha = data.ValueOr<int32_t>(0) == _checkGroupID ? OriginAlpha : DisableAlpha;
        for (engine::ui::Graphic* graphic : GameObject().GetComponentsInChildren<engine::ui::Graphic>(true))
            graphic->SetAlpha(alpha);
        break;
    }
    case ID::Event_Battle_StagePhaseEnd: GameObject().SetActive(false); break;
    default: break;
    }
}

// Damage counter ----------------------------------------------------------------------------

void UIBattleTotalDamage::AwakeImpl()
{
    MessageListener::AwakeImpl();
    Show(Window, false);
    SetText(TotalDamage, "");
}

void UIBattleTotalDamage::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (ID id : {ID::Event_Battle_CharacterSkillDamage, ID::Event_Battle_BeginTurn, ID::Event_Battle_EndTurn,
                  ID::Event_Battle_BeginFinishAction})
        AddListener(id);
}

void UIBattleTotalDamage::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Event_Battle_CharacterSkillDamage:
    {
        Show(Window, false);
        const auto info = data.As<Msg_BattleDamgeInfo>();
        const BattleCharacter* target = info ? info->Target.Get() : nullptr;
        const int32_t ownSide = Enemy ? CharacterGroupID::Enemy : CharacterGroupID::Ally;
        if (target == nullptr || target->GroupID == ownSide)
            break;
        _totalDamage += info->Damage;
        _damageChangeTween.Kill();
        const engine::Ref<UIBattleTotalDamage> self(this);
        _damageChangeTween =
            engine::tween::To([self] { return self ? static_cast<float>(self->_currentDamage) : 0.0f; },
                              [self](float value) {
                                  if (!self)
                                      return;
                                  self->_currentDamage = static_cast<int32_t>(value);
                                  SetText(self->TotalDamage, GameUtil::ToNumberText(self->_currentDamage));
                              },
                              static_cast<float>(_totalDamage), DamgeChangeDuration);
        _damageChangeTween.SetEase(engine::tween::Ease::OutQuad);
        Show(Window, true);
        break;
    }
    case ID::Event_Battle_BeginTurn:
    case ID::Event_Battle_EndTurn:
        _totalDamage = 0;
        _currentDamage = 0;
        break;
    case ID::Event_Battle_BeginFinishAction: GameObject().SetActive(false); break;
    default: break;
    }
}

// Loot counter ------------------------------------------------------------------------------

void UIBattleRewardInfo::AwakeImpl()
{
    MessageListener::AwakeImpl();
    SetText(GoldValue, "0");
}

void UIBattleRewardInfo::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(ID::Call_Battle_Stage_Ready);
    AddListener(ID::Event_Battle_DeadMonster);
}

void UIBattleRewardInfo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID == ID::Call_Battle_Stage_Ready)
    {
        if (const auto ready = data.As<Msg_BattleStageReady>(); ready && ready->StageData)
            Show(Window, ready->StageData->StageType != Type_Stage::Tower &&
                                  ready->StageData->StageType != Type_Stage::GuildRaid);
        return;
    }
    if (msgID != ID::Event_Battle_DeadMonster)
        return;
    const auto* monster = dynamic_cast<const BattleCharacterMonster*>(BattleCharacter::FromPayload(data));
    if (monster == nullptr)
        return;
    _gold += monster->RewardGold;
    SetText(GoldValue, GameUtil::ToGoldText(_gold));
    const int32_t grade = monster->RewardBoxGrade;
    if (grade < 1)
        return;
    auto found = _rewardBoxInfoDic.find(grade);
    if (found == _rewardBoxInfoDic.end())
    {
        for (const auto& slot : BoxList)
        {
            engine::ui::Image* box = slot.Get();
            if (box == nullptr || box->GameObject().ActiveSelf())
                continue;
            box->GameObject().SetActive(true);
            const std::optional<std::string> icon = GameUtil::GetContentIconName(Type_ContentResources::DropBox, grade);
            ui_sprite::Apply(*box, ResourceLoad::GetIcon(icon.value_or(std::string())));
            engine::ui::Text* label = nullptr;
            for (engine::ui::Text* text : box->GameObject().GetComponentsInChildren<engine::ui::Text>(true))
            {
                label = text;
                break;
            }
            found = _rewardBoxInfoDic.emplace(grade, RewardBoxInfo{engine::Ref<engine::ui::Text>(label), 0}).first;
            break;
        }
        if (found == _rewardBoxInfoDic.end())
            return; // no free slot: the grade is not counted
    }
    ++found->second.Count;
    SetText(found->second.CountText, GameUtil::NumberToText(found->second.Count));
}
