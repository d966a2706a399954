#pragma once
// A monster's passive skills (rank 1), active skills (ranks 1 to 3) and first awakening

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

/// A monster's passive skills (rank 1), active skills (ranks 1 to 3) and first awakening
/// skill, described by the out-of-battle skill values.
class UIBattleDetailInfo_MonsterSkillList final : public UIBattleDetailInfo_SkillList
{
public:
    std::string MonsterSkillListItem;

protected:
    const std::string& ItemTemplate() const override { return MonsterSkillListItem; }
    bool CreateItems(BattleCharacter* unit) override;
    bool IsOwnItem(const UIBattleDetailInfo_SkillListItem& item) const override;
    void RequestSkillInfo(const UIBattleDetailInfo_SkillListItem& item) override;
};
