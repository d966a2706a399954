/*
 * Runs a monster from set-up to removal: it builds the model and touch area, holds back all
 * activity until the wave is ready, answers the turn-end checks and destroys the object after the
 * death animation. SetImpl prepares the unit and SetMonsterInfo the turn-end objects;
 * SetReadyMonster then sets the flag that the message, update and draw methods test first. At
 * death, the state change announces it at once, while the object stays until its Dead animation
 * has completed and the fade is over.
 */
#include "battle/BattleCharacterMonster.h"

#include "battle/BattleAppearDirectionHost.h"

#include "battle/BattleSkillHost.h"
#include "battle/BattleUnitResources.h"
#include "engine/BoxCollider2D.h"
#include "engine/GameObject.h"
#include "model/Data_Character_Monster.h"
#include "model/Data_Skill.h"

// The macro objects are built only if the skill host already exists at this call. Without one both
// handles stay empty, and RunTurnEndCheck closes each check itself.
void BattleCharacterMonster::SetMonsterInfo(int32_t rewardGold, int32_t rewardBoxGrade, Type_Boss bossType,
                                            std::string trunEndMacro, std::string teamTurnEndMacro)
{
    RewardGold = rewardGold;
    RewardBoxGrade = rewardBoxGrade;
    BossType = bossType;
    TurnEndMacro = std::move(trunEndMacro);
    TeamTurnEndMacro = std::move(teamTurnEndMacro);
    if (BattleSkillHost* host = SkillController())
    {
        const BattleSkillHost::TurnEndMacros macros =
            host->CreateTurnEndMacro(TurnEndMacro, TeamTurnEndMacro, CharacterController(), this);
        _trunEndMacro = macros.trunEndObj;
        _teamTrunEndMacro = macros.teamTurnEndObj;
    }
}

// The flag is set before the early return, so a monster without a host or data still takes part,
// only without its passive skills.
void BattleCharacterMonster::SetReadyMonster()
{
    _battleReady = true;
    BattleSkillHost* host = SkillController();
    if (host == nullptr || !Data())
        return;
    for (const auto& passive : Data()->GetSkillDataByType(Type_Skill::Passive))
        host->EanblePassiveSkill(passive);
}

void BattleCharacterMonster::SetAppearDirectionReady()
{
    if (!_monsterData || _monsterData->AppearDirectionMacroName.empty())
        return;
    if (BattleAppearDirectionHost* staging = GetComponent<BattleAppearDirectionHost>())
        staging->Set(_monsterData->AppearDirectionMacroName, this, CharacterController());
}

void BattleCharacterMonster::AddMessageListener()
{
    BattleCharacterSpine::AddMessageListener();
    AddListener(MessageID::Event_Battle_EndTurnCheckBegin);
    AddListener(MessageID::Event_Battle_EndTeamTurnCheckBegin);
}

void BattleCharacterMonster::SetImpl()
{
    const std::shared_ptr<Data_Character>& model = Data();
    // The model has to hang below the root before the base class's SetImpl runs, because that
    // searches the root's children for the skeleton.
    if (model)
        BattleUnitResources::GetSpineCharacter(model->SDResourceName().value_or(std::string()), false,
                                               CharacterRoot ? CharacterRoot.Get() : &GameObject());
    // Before the skeletal set-up, so that the unit's bone lookups can fall back on them.
    CreateSubCharacters(CharacterController());
    BattleCharacterSpine::SetImpl();
    // Null when the data is of another kind; the touch area then keeps the template's size and no
    // appearance is staged.
    _monsterData = std::dynamic_pointer_cast<Data_Character_Monster>(model);
    _boxCollider = GetComponent<engine::BoxCollider2D>();
    if (engine::BoxCollider2D* area = _boxCollider.Get(); area != nullptr && _monsterData)
    {
        // The rate multiplies the template's size, and half the new height becomes the offset, so
        // the lower edge sits at the unit's origin. A 2 x 3 box with rates 1.5 and 2 becomes 3 x 6
        // with an offset of 3.
        const engine::Vector2 rate = _monsterData->GetCollisionSizeRate();
        area->size = {area->size.x * rate.x, area->size.y * rate.y};
        area->offset.y = area->size.y * 0.5f;
    }
}

void BattleCharacterMonster::ChangeStateImpl(State state)
{
    switch (state)
    {
    // A condition pose comes first. When ChangeToConditionPose returns true it has already
    // switched to another state, and playing Idle here would cover that state's animation.
    case State::Stand:
    case State::Idle:
        if (!ChangeToConditionPose())
            ChangeAnimation(Type_SDAnimation::Idle);
        break;
    case State::Die:
        ChangeAnimation(Type_SDAnimation::Dead);
        SendMessage(MessageID::Event_Battle_DeadMonster, ToPayload(this));
        break;
    default:
        break;
    }
}

void BattleCharacterMonster::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    if (!_battleReady || IgnoresMessages())
        return;
    BattleCharacterSpine::OnMessage(msgID, sender, data);
    // Asked a second time because the base class's handling may itself have put the unit into a
    // state where it ignores messages.
    if (IgnoresMessages())
        return;
    if (msgID == MessageID::Event_Battle_EndTeamTurnCheckBegin)
        RunTurnEndCheck(true);
    else if (msgID == MessageID::Event_Battle_EndTurnCheckBegin)
        RunTurnEndCheck(false);
}

void BattleCharacterMonster::RunTurnEndCheck(bool teamTurn)
{
    // The start goes out immediately, ahead of whatever the graph or the branch without a graph
    // sends as the end.
    SendMessageImmediate(teamTurn ? MessageID::Event_Battle_EndTeamTurnCheckMacroStart
                                  : MessageID::Event_Battle_EndTurnCheckMacroStart);
    engine::GameObject* check = (teamTurn ? _teamTrunEndMacro : _trunEndMacro).Get();
    BattleSkillHost* host = SkillController();
    if (check != nullptr && host != nullptr)
        host->PlayTurnEndCheck(check, teamTurn); // the graph ends the check itself
    else
        SendMessage(teamTurn ? MessageID::Event_Battle_EndTeamTurnCheckMacroEnd
                             : MessageID::Event_Battle_EndTurnCheckMacroEnd);
}

void BattleCharacterMonster::UpdateImpl()
{
    if (!_battleReady)
        return;
    BattleCharacterSpine::UpdateImpl();
}

void BattleCharacterMonster::LateUpdateImpl()
{
    if (!_battleReady)
        return;
    BattleCharacterSpine::LateUpdateImpl();
}

void BattleCharacterMonster::PrepareDraw()
{
    if (_battleReady)
        BattleCharacterSpine::PrepareDraw();
}

void BattleCharacterMonster::TrackEntryStartDelegateImpl(int /*track*/, Type_SDAnimation /*type*/,
                                                         const std::string& name)
{
    // ReportKeyEvent drops an event with the same name as the last one, so the memory is reset for
    // each new animation.
    ResetKeyEvent();
    CallAnimationStart(name);
}

void BattleCharacterMonster::TrackEntryEventDelegateImpl(int /*track*/, Type_SDAnimation /*type*/,
                                                         const std::string& name, const std::string& eventName)
{
    ReportKeyEvent(name, eventName);
}

void BattleCharacterMonster::TrackEntryCompleteDelegateImpl(int /*track*/, Type_SDAnimation type,
                                                            const std::string& /*name*/)
{
    ResetKeyEvent();
    if (type != Type_SDAnimation::Dead)
        return;
    // The fade outlives this call, so the callback holds a handle and does nothing if the monster
    // has been destroyed in the meantime.
    engine::Ref<BattleCharacterMonster> self(this);
    DeathDirection(0.2f, [self] {
        if (!self)
            return;
        self->GameObject().SetActive(false);
        engine::GameObject::Destroy(&self->GameObject());
    });
}
