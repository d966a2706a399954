#pragma once

#include <vector>

#include "core/MessageListener.h"
#include "engine/Ref.h"

class BattleCharacter;
namespace engine
{
class GameObject;
namespace ui
{
class Text;
} // namespace ui
} // namespace engine

class Test_UI_SkillTest_Window;

/// One unit of the skill test window: its name and the buttons that fire its active skills
/// and its awaken skill at will, on the target the battle last chose for it.
class Test_UI_SkillTest_Slot : public MessageListener
{
public:
    static constexpr int MaxSkill = 2;
    static constexpr int MaxAwakenSkill = 1;

    engine::Ref<engine::ui::Text> CharacterName;
    std::vector<engine::Ref<engine::GameObject>> SkillButtonList;
    std::vector<engine::Ref<engine::GameObject>> AwakenSkillButtonList;

    /// Names the unit "[data id]name" and shows the first MaxSkill skill buttons and the first
    /// MaxAwakenSkill awaken buttons.
    void Set(BattleCharacter* unit, Test_UI_SkillTest_Window* window);
    /// Fires active skill `n` (1 or 2) of the unit: its level becomes the window's skill
    /// level, then the unit's turn begins and the skill is acted with the window's card rank.
    void OnClickSkill(int n);
    void OnClickAwakenSkill(int n);

    BattleCharacter* Unit() const { return _unit.Get(); }
    BattleCharacter* Target() const { return _target.Get(); }

protected:
    void AddMessageListener() override;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

private:
    void Fire(bool awaken, int n);

    engine::Ref<BattleCharacter> _unit;
    engine::Ref<BattleCharacter> _target;
    engine::Ref<Test_UI_SkillTest_Window> _window;
};
