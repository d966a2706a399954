#pragma once
// One skill entry: an active or awakening skill's card at a rank, a passive skill's icon.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"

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

/// One skill entry: an active or awakening skill's card at a rank, a passive skill's icon.
class UIMonsterInfomationSkill : public UIButtonBase
{
public:
    static constexpr float SelectionY = 10.0f;

    engine::Ref<engine::GameObject> Window, Selection, PassiveSkill;
    engine::Ref<UISkillCard> ActiveSkill;
    engine::Ref<engine::ui::Image> PassiveIcon;

    void Set(std::shared_ptr<Data_Skill> skillData, int32_t rank);
    void SetSelection(bool selection);

    const std::shared_ptr<Data_Skill>& SkillData() const { return _skillData; }
    int32_t Rank() const { return _rank; }

protected:
    void OnClickImpl() override;

private:
    std::shared_ptr<Data_Skill> _skillData;
    int32_t _rank = 0;
};
