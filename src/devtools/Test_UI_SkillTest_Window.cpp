#include "devtools/Test_UI_SkillTest_Window.h"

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

int32_t WholeNumber(const engine::Ref<engine::ui::InputField>& field)
{
    if (!field)
        return 1;
    const std::string& text = field->GetText();
    int32_t value = 1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 1;
}

void Show(const std::vector<engine::Ref<engine::GameObject>>& buttons, size_t shown)
{
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i])
            buttons[i]->SetActive(i < shown);
}

} // namespace

// ---- Test_UI_SkillTest_Slot ----

void Test_UI_SkillTest_Slot::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_Battle_SetTarget);
}

void Test_UI_SkillTest_Slot::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_Battle_SetTarget || !_unit || _unit->GroupID != CharacterGroupID::Ally)
        return;
    if (const auto target = data.As<Msg_BattleTarget>())
        _target = target->Target;
}

void Test_UI_SkillTest_Slot::Set(BattleCharacter* unit, Test_UI_SkillTest_Window* window)
{
    _unit = engine::Ref<BattleCharacter>(unit);
    _window = engine::Ref<Test_UI_SkillTest_Window>(window);
    if (CharacterName && unit && unit->Data())
        CharacterName->SetText(fmt::format("[{}]{}", unit->Data()->ID(), unit->Data()->Name()));
    Show(SkillButtonList, MaxSkill);
    Show(AwakenSkillButtonList, MaxAwakenSkill);
}

void Test_UI_SkillTest_Slot::OnClickSkill(int n) { Fire(false, n); }

void Test_UI_SkillTest_Slot::OnClickAwakenSkill(int n) { Fire(true, n); }

void Test_UI_SkillTest_Slot::Fire(bool awaken, int n)
{
    // Held across the posts: a listener may end the unit.
    const engine::Ref<BattleCharacter> unit = _unit;
    if (!unit || !unit->Data() || n < 1)
        return;
    const auto skills = unit->Data()->GetSkillDataByType(awaken ? Type_Skill::Awaken : Type_Skill::Active);
    if (static_cast<size_t>(n) > skills.size())
        return;
    const std::shared_ptr<Data_Skill>& skill = skills[static_cast<size_t>(n - 1)];
    if (unit->GroupID != CharacterGroupID::Ally)
        _target = {};
    const int32_t rank = _window ? _window->CardRankValue() : 1;
    skill->SetLevel(_window ? _window->SkillLevelValue() : 1);
    SendMessageImmediate(MessageID::Event_Battle_BeginTurn, BattleCharacter::ToPayload(unit.Get()));
    auto action = std::make_shared<Msg_BattleSkill>();
    action->Character = unit;
    action->Target = _target;
    action->SkillData = skill;
    action->CardRank = rank;
    SendMessageImmediate(MessageID::Event_Battle_ActionSkill, engine::Payload(action));
}

// ---- Test_UI_SkillTest_Window ----

void Test_UI_SkillTest_Window::AwakeImpl()
{
    MessageListener::AwakeImpl();
    if (Disable)
        Disable->SetActive(false);
    if (TurnButtonText)
        TurnButtonText->SetText(AllyTurnLabel);
}

void Test_UI_SkillTest_Window::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (const MessageID id :
         {MessageID::Event_Battle_CreatedAlly, MessageID::Event_Battle_CreatedMonster, MessageID::Event_Battle_CreatedEnemy,
          MessageID::Event_Battle_BeginTurn, MessageID::Event_Battle_EndTurn, MessageID::Event_Battle_SkillAwakenActionBegin,
          MessageID::Event_Battle_SkillAwakenActionEnd, MessageID::Event_Battle_EndTeamTurn})
        AddListener(id);
}

bool Test_UI_SkillTest_Window::Reacts()
{
    const Play play = Test_Manager::Instance().Option.PlayType;
    return play == Play::SkillTest || play == Play::PvPSkillTest;
}

int32_t Test_UI_SkillTest_Window::SkillLevelValue() const { return WholeNumber(SkillLevel); }

int32_t Test_UI_SkillTest_Window::CardRankValue() const { return WholeNumber(CardRank); }

void Test_UI_SkillTest_Window::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (!Reacts())
        return;
    switch (msgID)
    {
    case MessageID::Event_Battle_CreatedAlly:
    case MessageID::Event_Battle_CreatedMonster:
    case MessageID::Event_Battle_CreatedEnemy:
        if (BattleCharacter* unit = BattleCharacter::FromPayload(data))
            AddSlot(unit, msgID == MessageID::Event_Battle_CreatedAlly);
        break;
    case MessageID::Event_Battle_BeginTurn:
    case MessageID::Event_Battle_EndTurn:
        if (Disable)
            Disable->SetActive(msgID == MessageID::Event_Battle_BeginTurn);
        break;
    case MessageID::Event_Battle_SkillAwakenActionBegin:
    case MessageID::Event_Battle_SkillAwakenActionEnd:
        GameObject().SetActive(msgID == MessageID::Event_Battle_SkillAwakenActionEnd);
        break;
    case MessageID::Event_Battle_EndTeamTurn:
        if (!Test_Manager::Instance().TestMode)
            break;
        _allyTurn = !_allyTurn;
        if (TurnButtonText)
            TurnButtonText->SetText(_allyTurn ? AllyTurnLabel : EnemyTurnLabel);
        SendMessage(MessageID::Event_Battle_BeginTeamTurn, _allyTurn ? _allyGroup : _enemyGroup);
        break;
    default: break;
    }
}

void Test_UI_SkillTest_Window::AddSlot(BattleCharacter* unit, bool ally)
{
    (ally ? _allyGroup : _enemyGroup) = unit->GroupID;
    engine::GameObject* parent = ally ? AllyTransform.Get() : MonsterTransform.Get();
    engine::GameObject* object = engine::Templates::Exists(SkillSlotObject)
                                     ? engine::Templates::Instantiate(SkillSlotObject, parent)
                                     : nullptr;
    if (auto* slot = object ? object->GetComponent<Test_UI_SkillTest_Slot>() : nullptr)
    {
        slot->Set(unit, this);
        _slots.emplace_back(slot);
    }
    SendMessage(MessageID::Call_Battle_ShowCharacterInfoBar);
}

void Test_UI_SkillTest_Window::UpdateTurn()
{
    SendMessage(MessageID::Event_Battle_EndTeamTurn, _allyTurn ? _allyGroup : _enemyGroup);
}

// ---- Test_UI_AITest_Window ----

void Test_UI_AITest_Window::AwakeImpl()
{
    MessageListener::AwakeImpl();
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
    if (!GameObject().ActiveInHierarchy())
        return;
    switch (msgID)
    {
    case MessageID::Event_Battle_BeginTeamTurn:
        _teamTurnGroup = data.ValueOr<int32_t>(_teamTurnGroup);
        break;
    case MessageID::Event_Battle_EndedCardIssue:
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
    for (const auto& button : Buttons)
        if (button)
            button->SetInteractable(!_autoPlay);
    if (AutoPlayText)
        AutoPlayText->SetText(_autoPlay ? AutoPlayOffLabel : AutoPlayOnLabel);
    Test_Manager::Instance().Option.AIPvPAutoPlay = _autoPlay;
    SendMessage(MessageID::Editor_AI_Battle_AutoPlay, _autoPlay);
}
