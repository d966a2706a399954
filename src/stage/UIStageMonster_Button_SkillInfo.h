#pragma once
// A monster cell's skill button; it keeps the monster id and does nothing on a click.

#include <cstdint>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"

class Data_Stage;

namespace engine
{
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// A monster cell's skill button; it keeps the monster id and does nothing on a click.
class UIStageMonster_Button_SkillInfo : public UIButtonBase
{
public:
    void SetMonsterID(int32_t monsterID) { _monsterID = monsterID; }
    int32_t MonsterID() const { return _monsterID; }

private:
    int32_t _monsterID = 0;
};
