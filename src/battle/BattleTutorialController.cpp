/*
 * Runs the scripted tutorial battles by answering tutorial and battle messages with further
 * messages; the start key of the current step decides which answer applies. Battle events move the
 * steps on, while step starts and touches set off the staged actions. The ready message supplies
 * the stage, and coroutines then bring in its monster teams phase by phase. The phase number and
 * the last-phase and all-dead flags are shared between those coroutines and the message handler,
 * so the stage has to be set before a wave can enter.
 */
#include "battle/BattleTutorialController.h"

#include <string_view>

#include "battle/BattleCardHand.h"
#include "battle/BattleCharacter.h"
#include "battle/BattleCharacterController.h"
#include "battle/BattleCharacterMonster.h"
#include "battle/BattleCharacterTeam.h"
#include "battle/BattleStageController.h"
#include "battle/CharacterGroupID.h"
#include "records/Msg_BattleFX.h"
#include "records/Msg_BattleSkill.h"
#include "records/Msg_BattleStageReady.h"
#include "core/LogManager.h"
#include "core/TimeManager.h"
#include "engine/GameObject.h"
#include "model/Data_Card.h"
#include "model/Data_Character.h"
#include "model/Data_Skill.h"
#include "model/Data_Stage.h"
#include "model/Data_Team_Monster.h"
#include "model/TutorialDataManager.h"
#include "tables/Table_Tutorial.h"

using ID = MessageID;

namespace
{

// StartKey returns a reference, so without a current step it needs a string that outlives the
// call.
const std::string NoKey;

// Gives null when the payload holds no object handle, so callers have to expect null.
engine::GameObject* ObjectOf(const engine::Payload& data)
{
    if (const auto ref = data.As<engine::Ref<engine::GameObject>>())
        return ref->Get();
    return nullptr;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active)
{
    if (object)
        object->SetActive(active);
}

} // namespace

void BattleTutorialController::AwakeImpl()
{
    MessageListener::AwakeImpl();
    SendMessageImmediate(ID::Event_Tutorial_Begin);
}

void BattleTutorialController::AddMessageListener()
{
    MessageListener::AddMessageListener();
    // A message handled in OnMessage has to be listed here as well, or it does not reach its case.
    for (ID id : {ID::Event_Tutorial_CreatedTutorialUI, ID::Event_Tutorial_CurrentInfo, ID::Event_Tutorial_StartEvent,
                  ID::Event_Tutorial_TouchEvent, ID::Call_Tutorial_SetFrontLayer, ID::Call_Battle_Tutorial_Ready,
                  ID::Event_Battle_Encounter, ID::Event_Battle_AllMonsterDead, ID::Event_Battle_EndTurnReady,
                  ID::Event_Battle_EndTeamTurnReady, ID::Event_Battle_EndTurn, ID::Call_Battle_NextPhase,
                  ID::Event_Battle_BeginTeamTurn, ID::Event_Battle_EndTeamTurn, ID::Event_Battle_EndTeamAction,
                  ID::Event_Battle_EndedCardIssue, ID::Event_Battle_AllMonsterAearDirectionEnd,
                  ID::Event_Story_ScenarioEnd})
        AddListener(id);
}

const std::string& BattleTutorialController::StartKey() const
{
    return _currentTutorial ? _currentTutorial->start_event_key : NoKey;
}

// Several battle events can meet the same step before the next one is announced by
// Event_Tutorial_CurrentInfo. The guard lets one move through for each step; without a current
// step every call sends one.
void BattleTutorialController::AdvanceStep()
{
    if (_advance.First(_currentTutorial))
        SendMessage(ID::Call_Tutorial_Next);
}

void BattleTutorialController::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    // This refers into the current row. The case that takes a new row may release the old one, so
    // the key must not be read after that assignment.
    const std::string& key = StartKey();
    switch (msgID)
    {
    case ID::Event_Tutorial_CreatedTutorialUI: _tutorialUI = ObjectOf(data); break;
    case ID::Event_Tutorial_CurrentInfo:
        if (auto row = data.As<const Table_Tutorial>())
            _currentTutorial = std::move(row);
        break;
    case ID::Event_Tutorial_StartEvent:
        if (const auto started = data.As<std::string>())
            OnStartEvent(*started);
        break;
    case ID::Event_Tutorial_TouchEvent:
        if (const auto touched = data.As<std::string>())
            OnTouchEvent(*touched);
        break;
    case ID::Call_Tutorial_SetFrontLayer: SetFrontLayer(ObjectOf(data)); break;
    case ID::Call_Battle_Tutorial_Ready:
    {
        const auto ready = data.As<Msg_BattleTutorialReady>();
        if (!ready)
            break;
        _stageData = ready->StageData;
        // If no step has been announced to this component yet, the data manager's current one
        // decides. Tutorial ids 1, 2 and 5 start the first, second and third scripted battle; with
        // any other id, or no row, the stage is kept but no wave starts.
        const auto& row = _currentTutorial ? _currentTutorial : TutorialDataManager::Instance().CurrentTutorial;
        switch (row ? row->tutorial_id : 0)
        {
        case 1: UpdateWave_Stage1(); break;
        case 2: UpdateWave_Stage2(); break;
        case 5: UpdateWave_Stage3(); break;
        default: break;
        }
        break;
    }
    case ID::Event_Battle_Encounter:
        if (key == "team_move")
        {
            AdvanceStep();
            SendMessage(ID::Call_Battle_ShowCharacterInfoBar);
        }
        break;
    case ID::Event_Battle_AllMonsterDead:
        // Noted whatever the step is, because later turn and team action ends read it. The first
        // battle's attack step moves on right here, while stage2_attack1 waits for the end of the
        // turn.
        _monsterAllDead = true;
        if (key == "stage1_attack")
            AdvanceStep();
        break;
    // The units ask the mode's controller to close their turns; the script closes them at once.
    case ID::Event_Battle_EndTurnReady: SendMessage(ID::Event_Battle_EndTurn, data); break;
    case ID::Event_Battle_EndTeamTurnReady: SendMessage(ID::Event_Battle_EndTeamTurn, data); break;
    case ID::Event_Battle_EndTurn:
        // The boss steps move on at any turn's end; stage2_attack1 does so only once all monsters
        // are dead, so earlier turns leave it waiting.
        if (key == "stage1_boss" || key == "stage1_awake")
        {
            AdvanceStep();
        }
        else if (key == "stage1_boss_attack")
        {
            AdvanceStep();
            SendMessage(ID::Call_Battle_ScreenIn, engine::Payload(true));
        }
        else if (key == "stage2_attack1" && _monsterAllDead)
        {
            AdvanceStep();
        }
        break;
    case ID::Call_Battle_NextPhase:
        // Cleared before the new wave enters. Left set, the next team action to end in
        // stage3_attack1 would ask for another phase although the new monsters still live.
        _monsterAllDead = false;
        if (key == "stage3_attack1")
            StartRoutine(NextPhaseLater(engine::Ref<BattleTutorialController>(this)));
        break;
    case ID::Event_Battle_BeginTeamTurn:
        _currentTurnGroupID = data.ValueOr<int32_t>(0);
        // The first two steps accept a turn of either side; stage3_phase2 waits for the heroines'
        // turn.
        if (key == "stage2_phaseready" || key == "stage2_attackmonster" ||
            (key == "stage3_phase2" && _currentTurnGroupID == CharacterGroupID::Ally))
            AdvanceStep();
        break;
    case ID::Event_Battle_EndTeamTurn:
        // Continues the round: the group in the payload gets its cards after the delay, and the
        // end of that card issue comes back to OnEndedCardIssue.
        SendMessage(ID::Event_Battle_UpdateTurn);
        SendMessageDelay(ID::Event_Battle_BeginCardIssue, engine::Payload(data.ValueOr<int32_t>(0)), CardIssueDelay);
        break;
    case ID::Event_Battle_EndTeamAction:
        // The third battle asks for its own next phase once the monsters are dead. On the last
        // phase nothing is asked for, as no wave would follow.
        if (_monsterAllDead && !_lastPhase && key == "stage3_attack1")
            SendMessage(ID::Call_Battle_NextPhase);
        break;
    case ID::Event_Battle_EndedCardIssue: OnEndedCardIssue(data.ValueOr<int32_t>(0)); break;
    case ID::Event_Battle_AllMonsterAearDirectionEnd:
        // Once the boss has made its entrance it casts its second active skill without a given
        // target. The end of a turn then moves this step on.
        if (key == "stage1_boss")
            BossCast(false, 1, nullptr);
        break;
    default: break;
    }
}

// Only the heroines' card issue matters to the script. Four steps move on with it; show_awakecard
// instead stays current and begins the heroines' team turn.
void BattleTutorialController::OnEndedCardIssue(int32_t group)
{
    if (group != CharacterGroupID::Ally)
        return;
    const std::string& key = StartKey();
    if (key == "stage1_cardready1" || key == "stage2_loading" || key == "stage3_enter" ||
        key == "stage3_cardagainstart")
        AdvanceStep();
    else if (key == "show_awakecard")
        SendMessage(ID::Event_Battle_BeginTeamTurn, engine::Payload(CharacterGroupID::Ally));
}

// Works on the key delivered with the event, not on the stored step, so it does not depend on the
// step's row having arrived first.
void BattleTutorialController::OnStartEvent(const std::string& key)
{
    if (key == "stage1_loading" || key == "stage2_loading")
    {
        SendMessage(ID::Call_Battle_LoadingStart);
    }
    else if (key == "team_move")
    {
        // The number is announced here because the first battle's waves enter without one.
        SendMessage(ID::Event_Battle_StagePhaseNumber, engine::Payload(1));
    }
    else if (key == "camera_move")
    {
        SendMessage(ID::Call_Battle_Tutorial_EventMoveCamera);
    }
    else if (key == "stage_shake")
    {
        auto shake = std::make_shared<Msg_BattleCameraShake>();
        shake->Delay = 0.0f;
        shake->Duraiton = 0.5f;
        shake->ShakeType = Msg_BattleCameraShake::Shake::All;
        shake->Count = 20;
        shake->Range = 50;
        shake->Strength = 10;
        shake->Ease = engine::tween::Ease::Linear;
        SendMessage(ID::Call_Battle_CameraShake, engine::Payload(shake));
        // Real time: the shake step ends also while the game time stands.
        SendMessageDelayRealtime(ID::Call_Tutorial_Next, {}, ShakeSeconds);
    }
    else if (key == "stage1_cardready1")
    {
        SendMessage(ID::Call_Tutorial_ShowIngameAllUI);
        SendMessage(ID::Call_Tutorial_CardIssue);
        SendMessage(ID::Event_Battle_BeginTeamTurn, engine::Payload(CharacterGroupID::Ally));
    }
    else if (key == "stage1_boss")
    {
        // The same call that brought in the first wave: the phase number has moved on since, so
        // this one brings in the boss.
        UpdateWave_Stage1();
    }
    else if (key == "stage1_boss_attack")
    {
        // The awaken skill is aimed at the first heroine; the end of the turn then moves the step
        // on and sends the screen-in call.
        BossCast(true, 0, Ally(0));
    }
    else if (key == "show_awakecard")
    {
        SendMessage(ID::Call_Tutorial_ReadyAwakePoint);
    }
    else if (key == "stage2_dragcard" || key == "stage2_attack1" || key == "stage3_attack1" ||
             key == "stage3_attack2" || key == "stage3_end")
    {
        SendMessage(ID::Call_InputEvent_Unlock);
    }
    else if (key == "stage2_attack2")
    {
        SendMessage(ID::Call_InputEvent_Unlock);
        TimeManager::Resume();
    }
    else if (key == "stage2_attackmonster")
    {
        TimeManager::Resume();
    }
    else if (key == "stage3_showconditionicons")
    {
        // The front canvas and its camera stay on until the touch stage3_hideconditionicons, which
        // puts the moved objects back and switches both off.
        SendMessage(ID::Call_Tutorial_FrontConditonIcons);
        SetActive(FrontWorldCanvas, true);
        SetActive(FrontWorldUICamera, true);
    }
    else if (key == "stage3_tutorialfront")
    {
        MoveOverlayToFront();
    }
}

void BattleTutorialController::OnTouchEvent(const std::string& key)
{
    // The forced plays: the target first, then the card at that place of the hand.
    struct ForcedPlay
    {
        std::string_view key;
        int target; // -1: the card's own target
        size_t card;
    };
    // Targets and cards are places counted from 0 in the lists as they stand at the touch. For
    // example, select_card1 forces monster 3 and plays card 6, whereas select_cardslot1 forces no
    // target and plays card 0. Changing the order or size of a wave or hand changes what a row
    // plays.
    static constexpr ForcedPlay Plays[] = {
        {"select_card1", 3, 6},    {"select_card2", 2, 0},     {"select_card3", 1, 1},
        {"select_card4", 0, 0},    {"select_awakecard", 0, 1}, {"select_cardslot1", -1, 0},
        {"select_cardslot2", -1, 1}, {"select_cardslot3", -1, 2},
    };
    for (const ForcedPlay& play : Plays)
        if (key == play.key)
        {
            if (play.target >= 0)
                ForceTarget(static_cast<size_t>(play.target));
            PlayCard(play.card);
            return;
        }
    if (key == "stage2_selectslime1" || key == "stage2_selectslime2")
    {
        // The first slime step takes place 2 and the second place 1, so the list is walked from
        // back to front.
        SendMessage(ID::Call_Tutorial_SetTarget, BattleCharacter::ToPayload(Monster(key == "stage2_selectslime1" ? 2 : 1)));
    }
    else if (key == "stage2_slot_lock")
    {
        auto slot = std::make_shared<Msg_BattleSelectionBlankCardSlot>();
        slot->GroupID = CharacterGroupID::Ally;
        slot->SlotIndex = 2;
        SendMessage(ID::Event_Battle_SelectionBlankSlot_On, engine::Payload(slot));
    }
    else if (key == "stage2_nextphase")
    {
        // Each call enters the phase after the current one, so this touch brings in the second
        // battle's next wave.
        UpdateWave_Stage2();
    }
    else if (key == "stage3_cardagain")
    {
        SendMessage(ID::Call_Tutorial_CardAgain);
    }
    else if (key == "stage3_detail")
    {
        SendMessage(ID::Call_Tutorial_ShowDetailView, BattleCharacter::ToPayload(Ally(1)));
    }
    else if (key == "stage3_hideconditionicons")
    {
        RestoreFrontLayers();
    }
    else if (key == "stage3_close")
    {
        CloseOverlay();
    }
}

void BattleTutorialController::UpdateWave_Stage1()
{
    StartRoutine(WaveRoutine(engine::Ref<BattleTutorialController>(this), 1));
}

void BattleTutorialController::UpdateWave_Stage2()
{
    StartRoutine(WaveRoutine(engine::Ref<BattleTutorialController>(this), 2));
}

void BattleTutorialController::UpdateWave_Stage3()
{
    StartRoutine(WaveRoutine(engine::Ref<BattleTutorialController>(this), 3));
}

// The coroutine outlives the call that starts it, and the component may be gone by the time it
// resumes. It therefore holds a handle and tests it after each wait before touching a member.
engine::Routine BattleTutorialController::WaveRoutine(engine::Ref<BattleTutorialController> self, int32_t stage)
{
    // The first two battles wait a frame before their wave enters; the third skips this wait.
    if (stage != 3)
        co_await engine::NextFrame();
    if (!self || !self->EnterNextWave(stage))
        co_return;
    co_await engine::WaitSeconds(EndDelay);
    // The first battle's boss wave meets the heroines where they stand.
    if (self && stage == 1 && self->_lastPhase)
        self->SendMessage(ID::Event_Battle_Encounter);
}

// Reached from the next-phase call in stage3_attack1. After the delay the step is moved on
// directly, without the once-only guard, and the third battle's next wave is started.
engine::Routine BattleTutorialController::NextPhaseLater(engine::Ref<BattleTutorialController> self)
{
    co_await engine::WaitSeconds(NextPhaseDelay);
    if (!self)
        co_return;
    self->SendMessage(ID::Call_Tutorial_Next);
    self->UpdateWave_Stage3();
}

// The phase number rises before the lookup, so it stays raised even when no team is found and
// false is returned. On success the last-phase flag is set before returning, since the calling
// coroutine reads it after its delay to decide on the boss encounter.
bool BattleTutorialController::EnterNextWave(int32_t stage)
{
    ++_phase;
    _currentMonsterTeam = _stageData ? _stageData->GetPhaseMonsterTeam(_phase) : nullptr;
    if (!_currentMonsterTeam)
    {
        // The battle then waits for the steps.
        LogManager::LogError("UpdateWave _phase:" + std::to_string(_phase));
        return false;
    }
    // The team is made ready before the phase is announced, so listeners to the announcement find
    // it prepared.
    _currentMonsterTeam->PlayReady();
    LogManager::Instance().GameLog(LogManager::Tag::INFO, "========================== 페이즈:" +
                                                              std::to_string(_phase) + " / Boss:" +
                                                              (_bossPhase ? "True" : "False"));
    _bossPhase = _currentMonsterTeam->HasBoss();
    _lastPhase = _stageData->IsLastPhase(_phase);
    // The first battle's waves announce no number: its steps walk the heroines in.
    BattleStageController::AnnouncePhase(*this, _phase, _currentMonsterTeam, _lastPhase, stage != 1);
    return true;
}

// Null without a controller, without a list, or for a place past the end of the list. The places
// follow the controller's list as it is at the time of the call.
BattleCharacter* BattleTutorialController::Ally(size_t index) const
{
    if (!CharacterController)
        return nullptr;
    const auto list = CharacterController->GetCharacterList(CharacterGroupID::Ally);
    return list && index < list->size() ? (*list)[index] : nullptr;
}

BattleCharacter* BattleTutorialController::Monster(size_t index) const
{
    if (!CharacterController)
        return nullptr;
    const auto list = CharacterController->GetCharacterList(CharacterGroupID::Monster);
    return list && index < list->size() ? (*list)[index] : nullptr;
}

// The loop does not stop at a match, so with several normal bosses the last one in the list is
// taken. Other boss types are passed over, and null means there is none.
BattleCharacterMonster* BattleTutorialController::Boss() const
{
    if (!CharacterController)
        return nullptr;
    BattleCharacterMonster* boss = nullptr;
    if (const auto list = CharacterController->GetCharacterList(CharacterGroupID::Monster))
        for (BattleCharacter* unit : *list)
            if (auto* monster = dynamic_cast<BattleCharacterMonster*>(unit);
                monster != nullptr && monster->BossType == Type_Boss::Normal)
                boss = monster;
    return boss;
}

BattleCardHand* BattleTutorialController::AllyCardController() const
{
    return AllyTeam ? AllyTeam->CardController : nullptr;
}

// Sent as a provocation for the monster's own group. With no monster at that place nothing is
// sent, and the caller still plays its card.
void BattleTutorialController::ForceTarget(size_t monster)
{
    BattleCharacter* target = Monster(monster);
    if (target == nullptr)
        return;
    SendMessage(ID::Event_Battle_SetTarget,
                engine::Payload(std::make_shared<Msg_BattleTarget>(target->GroupID, Msg_BattleTarget::Type::Provocation,
                                                                   engine::Ref<BattleCharacter>(target))));
}

// Without a hand, or without a card at that place, the touch has no effect and no card is
// selected.
void BattleTutorialController::PlayCard(size_t index)
{
    BattleCardHand* hand = AllyCardController();
    if (hand == nullptr)
        return;
    if (auto card = hand->ActiveCardData(index))
        SendMessage(ID::Event_Battle_SelectionCard, engine::Payload(std::move(card)));
}

// Plays one boss turn outside the normal order of turns. The boss, its data and the skill are all
// checked before the first message, so a turn is not begun without its cast. A null target is
// passed on as it is.
void BattleTutorialController::BossCast(bool awaken, size_t index, BattleCharacter* target)
{
    BattleCharacterMonster* boss = Boss();
    if (boss == nullptr || !boss->Data())
        return;
    const auto skills = boss->Data()->GetSkillDataByType(awaken ? Type_Skill::Awaken : Type_Skill::Active);
    if (index >= skills.size() || !skills[index])
        return;
    const std::shared_ptr<Data_Skill>& skill = skills[index];
    skill->SetLevel(BossSkillLevel);
    // The turn begins before the skill is sent, so that the cast falls inside the boss's turn.
    SendMessage(ID::Event_Battle_BeginTurn, BattleCharacter::ToPayload(boss));
    auto cast = std::make_shared<Msg_BattleSkill>();
    cast->Character = boss;
    cast->SkillData = skill;
    cast->Target = target;
    cast->CardRank = 1;
    SendMessage(ID::Event_Battle_ActionSkill, engine::Payload(cast));
}

void BattleTutorialController::SetFrontLayer(engine::GameObject* object)
{
    if (object == nullptr)
        return;
    _frontLayerTransforms.emplace_back(object);
    // The two lists are matched by index, so an object and its parent are always added together.
    // The parent has to be read before the object moves to the front canvas, or that canvas would
    // be remembered as its home.
    _frontLayerParentTransforms.emplace_back(object->Parent());
    object->SetLayerRecursively(FrontWorldLayer);
    if (FrontWorldCanvas)
        object->SetParent(FrontWorldCanvas.Get(), true);
}

void BattleTutorialController::RestoreFrontLayers()
{
    for (size_t i = 0; i < _frontLayerTransforms.size(); ++i)
    {
        // An object destroyed in the meantime leaves an empty handle; it is skipped and the index
        // keeps the remaining pairs matched.
        engine::GameObject* object = _frontLayerTransforms[i].Get();
        if (object == nullptr)
            continue;
        // Only the parent was remembered, not the layer, so every object returns to the field
        // layer whatever layer it had before.
        object->SetLayerRecursively(FieldLayer);
        object->SetParent(_frontLayerParentTransforms[i].Get(), true);
    }
    // Emptied together, so a second call moves nothing and objects brought forward later start new
    // pairs.
    _frontLayerTransforms.clear();
    _frontLayerParentTransforms.clear();
    SetActive(FrontWorldCanvas, false);
    SetActive(FrontWorldUICamera, false);
}

void BattleTutorialController::MoveOverlayToFront()
{
    // The canvas and camera below are switched on even without an overlay.
    if (engine::GameObject* overlay = _tutorialUI.Get())
    {
        overlay->SetLayerRecursively(FrontUILayer);
        if (FrontUICanvas)
            overlay->SetParent(FrontUICanvas.Get(), false);
    }
    SetActive(FrontUICanvas, true);
    SetActive(FrontUICamera, true);
}

// Undoes MoveOverlayToFront by hiding: the overlay is not given back to a former parent, and the
// UI is asked to pop.
void BattleTutorialController::CloseOverlay()
{
    SetActive(_tutorialUI, false);
    SetActive(FrontUICanvas, false);
    SetActive(FrontUICamera, false);
    SendMessage(ID::Call_UI_Pop);
}
