/*
 * Translates button clicks into messages for the card AI and holds the little state they need: the
 * group whose turn it is, the auto play switch and whether the first deal has passed. The group
 * comes from the turn messages and is sent back when the next turn is asked for.
 */
#include "devtools/Test_UI_AITest_Window.h"

#include <charconv>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "battle/BattleCharacter.h"
#include "battle/CharacterGroupID.h"
#include "records/Msg_BattleSkill.h"
#include "core/MessageManager.h"
#include "core/Test_Manager.h"
#include "core/Type_Skill.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "model/Data_Character.h"
#include "model/Data_Skill.h"

namespace
{

using Play = Tool_GameTestSaveData::PlayOptionInfo::Play;

} // namespace

// ---- Test_UI_AITest_Window ----

void Test_UI_AITest_Window::AwakeImpl()
{
    MessageListener::AwakeImpl();
    // Brings the buttons, the label, the option and the AI in line with the switch, which starts
    // off.
    UpdateAutoPlay();
}

void Test_UI_AITest_Window::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_Battle_BeginTeamTurn);
    AddListener(MessageID::Event_Battle_EndedCardIssue);
}

void Test_UI_AITest_Window::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    // A hidden window ignores turn messages too, so its stored group does not change meanwhile.
    if (!GameObject().ActiveInHierarchy())
        return;
    switch (msgID)
    {
    case MessageID::Event_Battle_BeginTeamTurn:
        _teamTurnGroup = data.ValueOr<int32_t>(_teamTurnGroup);
        break;
    case MessageID::Event_Battle_EndedCardIssue:
        // The flag is set only when all conditions hold, so a deal outside an AI test does not use
        // it up. PvPTest shows this window as well but does not get this message.
        if (_firstDealSeen || !Test_Manager::Instance().TestMode ||
            Test_Manager::Instance().Option.PlayType != Play::AITest)
            break;
        _firstDealSeen = true;
        SendMessage(MessageID::Call_Battle_NextTurnCheck, int32_t{2});
        break;
    default: break;
    }
}

void Test_UI_AITest_Window::OnClickOne() { SendMessage(MessageID::Editor_AI_Battle_FillSlot); }

void Test_UI_AITest_Window::OnClickUse() { SendMessage(MessageID::Editor_AI_Battle_Go); }

void Test_UI_AITest_Window::OnClickNextTurn() { SendMessage(MessageID::Event_Battle_EndTeamTurn, _teamTurnGroup); }

void Test_UI_AITest_Window::OnClickShowEnemyCards() { SendMessage(MessageID::Editor_AI_Battle_ShowCards); }

void Test_UI_AITest_Window::OnClickAutoPlay()
{
    _autoPlay = !_autoPlay;
    UpdateAutoPlay();
}

void Test_UI_AITest_Window::UpdateAutoPlay()
{
    // The auto play button itself must stay out of this list, or it could not be clicked to switch
    // auto play off again.
    for (const auto& button : Buttons)
        if (button)
            button->SetInteractable(!_autoPlay);
    // The label names what the next click does: while auto play is on, it reads Off.
    if (AutoPlayText)
        AutoPlayText->SetText(_autoPlay ? AutoPlayOffLabel : AutoPlayOnLabel);
    Test_Manager::Instance().Option.AIPvPAutoPlay = _autoPlay;
    SendMessage(MessageID::Editor_AI_Battle_AutoPlay, _autoPlay);
}
