/*
 * Adds nothing to the base item; the distinct type is what lets the monster list tell its own
 * items from a heroine's when a click message reaches both lists.
 */
#pragma once
// One of a monster's skills in the battle detail.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "battle/view/detail/UIBattleDetailInfo_SkillList.h"

#include "engine/Payload.h"
#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

class BattleCharacter;
class Data_Skill;
class Msg_BattleGetSkillValue;
class UICommonAbnormalStateButton;
class UISkillCard;

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Image;
class ScrollRect;
class Text;
}

class UIBattleDetailInfo_MonsterSkillListItem final : public UIBattleDetailInfo_SkillListItem
{
};
