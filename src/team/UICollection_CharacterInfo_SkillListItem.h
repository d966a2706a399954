#pragma once

#include <cstdint>
#include <memory>

#include "core/EnumName.h"
#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

class Data_Skill;
namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// One skill of the skill tab, shown as a card (active and awakening), a leader or a passive
/// mark.
class UICollection_CharacterInfo_SkillListItem : public UIButtonBase
{
public:
    static constexpr float SelectionY = 15.0f;

    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::GameObject> Selection;
    engine::Ref<engine::GameObject> ActiveSkill;
    engine::Ref<engine::ui::Image> ActiveCardImage;
    engine::Ref<engine::ui::Text> ActiveRank;
    engine::Ref<engine::GameObject> PassiveSkill;
    engine::Ref<engine::GameObject> LeaderSkill;
    engine::Ref<engine::ui::Image> PassiveIcon;

    std::shared_ptr<Data_Skill> SkillData;
    int32_t Rank = 0;

    void Set(std::shared_ptr<Data_Skill> skill, int32_t rank);
    void SetSelected(bool selected);

protected:
    void OnClickImpl() override;
};
