/*
 * Shows and hides HUD pieces in answer to battle and tutorial messages, and decides what follows
 * once the monsters of a phase have appeared. Begin and end messages move a counter; when it
 * returns to zero, the tutorial group and the boss flag choose between a turn announcement, the
 * message that all monsters have appeared, or nothing. That last message is also handled here,
 * where it shows the phase pieces, so sending it drives the next step of this same class.
 */
#include "battle/view/tutorial/UIBattleTutorialDirection.h"

#include "engine/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Tweening.h"
#include "tables/Table_Tutorial.h"

using ID = MessageID;

void UIBattleTutorialDirection::AwakeImpl()
{
    UIBattleDirectionBase::AwakeImpl();
    SetActive(TurnDirection, false);
}

void UIBattleTutorialDirection::Start()
{
    SetActive(InGameUI, false);
    SetActive(TotalDamageUI, false);
    SetActive(PhaseNumber, false);
}

void UIBattleTutorialDirection::AddMessageListener()
{
    UIBattleDirectionBase::AddMessageListener();
    for (ID id : {ID::Event_Tutorial_CurrentInfo, ID::Call_Battle_Tutorial_Ready, ID::Call_Tutorial_ShowIngameAllUI,
                  ID::Call_Tutorial_ShowIngameUI, ID::Call_Tutorial_ShowPhaseUI, ID::Event_Battle_SkillAwakenActionBegin,
                  ID::Event_Battle_SkillAwakenActionEnd, ID::Event_Battle_EnterBossPhase, ID::Event_Battle_StagePhaseEnd,
                  ID::Event_Battle_EndedCardIssue, ID::Event_Battle_MonsterAearDirectionBegin,
                  ID::Event_Battle_MonsterAearDirectionEnd, ID::Event_Battle_AllMonsterAearDirectionEnd,
                  ID::Call_Battle_ScreenIn, ID::Call_Battle_ScreenOut})
        AddListener(id);
}

int32_t UIBattleTutorialDirection::TutorialGroup() const
{
    // Gives 0 before the first tutorial row arrives, a value that no group check here matches, so
    // no turn is announced then.
    return _currentTutorial ? _currentTutorial->tutorial_id : 0;
}

void UIBattleTutorialDirection::SetEnableDirectionUI(bool enable, bool ani)
{
    // Whatever the tutorial hid meanwhile, the HUD root and the counter come back with the
    // phase pieces.
    SendMessage(ID::Call_Tutorial_ShowIngameAllUI);
    if (ani && enable)
    {
        for (const auto& piece : DirectionUIList)
            SetActive(piece, true);
    }
    else if (ani)
    {
        // Only hiding waits, for 0.2 seconds; showing is immediate with or without `ani`. The
        // lambda holds its own copy of the list, so it does not read this object's member when it
        // runs.
        engine::tween::DelayedCall(FadeDuration, [pieces = DirectionUIList] {
            for (const auto& piece : pieces)
                SetActive(piece, false);
        });
    }
    else
    {
        for (const auto& piece : DirectionUIList)
            SetActive(piece, enable);
    }
}

void UIBattleTutorialDirection::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBattleDirectionBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Event_Tutorial_CurrentInfo:
        // A payload without a row keeps the previous step and leaves the button as it was.
        if (auto row = data.As<const Table_Tutorial>())
        {
            _currentTutorial = std::move(row);
            SetActive(ReceiveCardAgainButton, TutorialGroup() == 5);
        }
        break;
    case ID::Call_Battle_Tutorial_Ready:
        if (TutorialGroup() == 5)
            _allyTurn = false;
        break;
    case ID::Call_Tutorial_ShowIngameAllUI:
        SetActive(InGameUI, true);
        SetActive(TotalDamageUI, true);
        break;
    case ID::Call_Tutorial_ShowIngameUI: SetActive(InGameUI, true); break;
    case ID::Call_Tutorial_ShowPhaseUI: SetActive(PhaseNumber, true); break;
    case ID::Event_Battle_SkillAwakenActionBegin: SetActive(InGameUI, false); break;
    case ID::Event_Battle_SkillAwakenActionEnd: SetActive(InGameUI, true); break;
    case ID::Event_Battle_EnterBossPhase: _bossPhase = true; break;
    case ID::Event_Battle_StagePhaseEnd:
        // The flag lasts one phase: the next boss phase needs its own message to set it again.
        _bossPhase = false;
        SetEnableDirectionUI(false, true);
        break;
    case ID::Event_Battle_EndedCardIssue: EndedCardIssue(); break;
    case ID::Event_Battle_MonsterAearDirectionBegin: ++_checkMonsterApearDirectionCount; break;
    case ID::Event_Battle_MonsterAearDirectionEnd: MonsterAppearDirectionEnd(); break;
    case ID::Event_Battle_AllMonsterAearDirectionEnd:
        // The next phase counts from zero, whatever was left over.
        _checkMonsterApearDirectionCount = 0;
        SetEnableDirectionUI(true, true);
        ResetPhaseNotice();
        break;
    case ID::Call_Battle_ScreenIn: ScreenIn(data); break;
    case ID::Call_Battle_ScreenOut: ScreenOut(); break;
    default: break;
    }
}

void UIBattleTutorialDirection::MonsterAppearDirectionEnd()
{
    // After two begins the count is 2: the first end leaves 1 and returns, the second reaches 0
    // and goes on.
    --_checkMonsterApearDirectionCount;
    if (_checkMonsterApearDirectionCount != 0)
        return;
    switch (TutorialGroup())
    {
    case 1:
        // The script starts the other phases of the first battle itself.
        if (_bossPhase)
            Announce(false);
        break;
    case 2:
    case 5:
        if (_bossPhase)
            Announce(_allyTurn);
        else
            SendMessage(ID::Event_Battle_AllMonsterAearDirectionEnd);
        break;
    default: break;
    }
}

void UIBattleTutorialDirection::Announce(bool allyTurn)
{
    // The message and the animation take their side from the same argument, so what listeners are
    // told matches what the player sees.
    SendMessage(ID::Evnet_Battle_TurnDecision, engine::Payload(allyTurn));
    PlayOn(TurnDirection.Get(), allyTurn ? Animaiton_Ally : Animaiton_Enemy);
}
