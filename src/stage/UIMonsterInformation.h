#pragma once
// The monster information popup "UIMonsterInformation" of the ready panel's monster cells.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"
#include "stage/UIMonsterInfomationSkill.h"

class Data_Character_Monster;
class Data_Skill;
class UICommonAbnormalStateButton;
class UISkillCard;

namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// A monster's name, level, portrait and stats, and its skills: three card entries per active
/// skill (ranks 1 to 3), one for its first awakening skill and one per passive skill. The
/// chosen entry's name, kind and text with its values are shown; the first is chosen at once.
class UIMonsterInformation : public UIBase
{
public:
    static constexpr const char* WindowName = "UIMonsterInformation";

    engine::Ref<engine::ui::Text> MonsterName, MonsterLevel, Hp, AttackAbility, DefenceAbility, CriticalAbility,
        SkillType, SkillName, SkillInfo;
    engine::Ref<engine::ui::Image> MonsterImage;
    std::vector<engine::Ref<UIMonsterInfomationSkill>> ActiveSkills, PassiveSkills;
    engine::Ref<UICommonAbnormalStateButton> Button_Condition;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetActiveSkill(std::shared_ptr<Data_Skill> skillData, int32_t rank, size_t index);
    void SetPassiveSkill(std::shared_ptr<Data_Skill> skillData, size_t index);

protected:
    void AddMessageListener() override;

private:
    void SetInfo(std::shared_ptr<Data_Character_Monster> monster);
    void ShowSkill(UIMonsterInfomationSkill& entry);

    std::shared_ptr<Data_Character_Monster> _currentMonsterData;
};
