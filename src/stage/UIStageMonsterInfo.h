#pragma once
// One monster of the window: the enemy row's name and portrait, and a level.

#include <cstdint>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"
#include "stage/UIStageMonster_Button_SkillInfo.h"

class Data_Stage;

namespace engine
{
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// One monster of the window: the enemy row's name and portrait, and a level.
class UIStageMonsterInfo : public UIBase
{
public:
    engine::Ref<engine::ui::Text> MonsterName, MonsterLevel;
    engine::Ref<engine::ui::Image> MonsterImage;
    engine::Ref<UIStageMonster_Button_SkillInfo> SkillInfoButton;

    void Set(int32_t id, int32_t level);
};
