/*
 * Drives the skill test: it adds a slot for each created unit and passes the turn between the two
 * sides. Slots read the skill level and card rank from its input fields at the moment they fire. A
 * team turn's end flips the side and begins the other side's turn, so the button only has to post
 * the end.
 */
#include "devtools/Test_UI_SkillTest_Window.h"

#include "devtools/Test_UI_SkillTest_Slot.h"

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

// Reads the field as a whole number, with 1 for a missing field or a text that is not entirely a
// number. "12" gives 12; "3a", an empty text and a number too large for 32 bits give 1. The range
// is not limited: "0" and "-2" come back as they are.
int32_t WholeNumber(const engine::Ref<engine::ui::InputField>& field)
{
    if (!field)
        return 1;
    const std::string& text = field->GetText();
    int32_t value = 1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 1;
}

} // namespace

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

// The two play types for which Test_UI shows this window; in others the battle messages change
// nothing here.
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
        // Shown from the beginning of a unit's turn to its end, which includes the turn a slot
        // begins when it fires.
        if (Disable)
            Disable->SetActive(msgID == MessageID::Event_Battle_BeginTurn);
        break;
    case MessageID::Event_Battle_SkillAwakenActionBegin:
    case MessageID::Event_Battle_SkillAwakenActionEnd:
        // The window hides for the length of an awaken action. It must keep receiving messages
        // while inactive, since the end message is what shows it again.
        GameObject().SetActive(msgID == MessageID::Event_Battle_SkillAwakenActionEnd);
        break;
    case MessageID::Event_Battle_EndTeamTurn:
        if (!Test_Manager::Instance().TestMode)
            break;
        // The side flips before the label and the post, so both speak of the side that comes next:
        // when the ally turn ends, the enemy label appears and the enemy group's turn begins.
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
    // Monsters and PvP enemies share one parent and one group value; the last unit created on a
    // side sets its group.
    engine::GameObject* parent = ally ? AllyTransform.Get() : MonsterTransform.Get();
    engine::GameObject* object = engine::Templates::Exists(SkillSlotObject)
                                     ? engine::Templates::Instantiate(SkillSlotObject, parent)
                                     : nullptr;
    // With no template, or one without the slot component, no slot is added, but the group is
    // already stored and the info bar message still goes out.
    if (auto* slot = object ? object->GetComponent<Test_UI_SkillTest_Slot>() : nullptr)
    {
        slot->Set(unit, this);
        _slots.emplace_back(slot);
    }
    SendMessage(MessageID::Call_Battle_ShowCharacterInfoBar);
}

void Test_UI_SkillTest_Window::UpdateTurn()
{
    // The side is not flipped here but in OnMessage, so a turn ended from elsewhere takes the same
    // path.
    SendMessage(MessageID::Event_Battle_EndTeamTurn, _allyTurn ? _allyGroup : _enemyGroup);
}
