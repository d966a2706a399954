#pragma once
// The battle test harness's skill test window and AI test window.

#include <vector>

#include "core/MessageListener.h"
#include "engine/Ref.h"
#include "devtools/Test_UI_SkillTest_Slot.h"

class BattleCharacter;
namespace engine
{
class GameObject;
namespace ui
{
class Button;
class InputField;
class Text;
} // namespace ui
} // namespace engine

class Test_UI_SkillTest_Window;

/// Lists every unit of a skill test battle with its skill buttons, covers itself while a unit
/// acts, hides during awaken cut-ins, and hands the team turn from side to side with its turn
/// button ("아군 턴 종료" while the allies have it, "적군 턴 종료" while the enemies do). It
/// reacts only while the test data's play type is SkillTest or PvPSkillTest.
class Test_UI_SkillTest_Window : public MessageListener
{
public:
    static constexpr const char* AllyTurnLabel = "아군 턴 종료";
    static constexpr const char* EnemyTurnLabel = "적군 턴 종료";

    /// The template of one unit slot (a Test_UI_SkillTest_Slot with its buttons).
    static constexpr const char* SkillSlotObject = "Test_UI_SkillTest_Slot";
    engine::Ref<engine::GameObject> Disable;
    engine::Ref<engine::GameObject> AllyTransform;
    engine::Ref<engine::GameObject> MonsterTransform;
    engine::Ref<engine::ui::Text> TurnButtonText;
    engine::Ref<engine::ui::InputField> SkillLevel;
    engine::Ref<engine::ui::InputField> CardRank;

    /// The turn button: ends the team turn of the side that has it.
    void UpdateTurn();

    bool AllyTurn() const { return _allyTurn; }
    int32_t AllyGroupID() const { return _allyGroup; }
    int32_t EnemyGroupID() const { return _enemyGroup; }
    /// The two inputs as whole numbers (1 when empty or not a number).
    int32_t SkillLevelValue() const;
    int32_t CardRankValue() const;
    const std::vector<engine::Ref<Test_UI_SkillTest_Slot>>& Slots() const { return _slots; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

private:
    static bool Reacts();
    void AddSlot(BattleCharacter* unit, bool ally);

    bool _allyTurn = true;
    int32_t _allyGroup = 0;
    int32_t _enemyGroup = 0;
    std::vector<engine::Ref<Test_UI_SkillTest_Slot>> _slots;
};
