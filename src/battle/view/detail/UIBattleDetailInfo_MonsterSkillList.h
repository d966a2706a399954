#pragma once
// A monster's skills in the battle detail.

#include <string>
#include "battle/view/detail/UIBattleDetailInfo_SkillList.h"

class BattleCharacter;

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
