#pragma once
// A heroine's skills in the battle detail.

#include <cstdint>
#include <string>
#include "battle/view/detail/UIBattleDetailInfo_SkillList.h"

#include "engine/Ref.h"

class BattleCharacter;

/// A heroine's awakened passive and leader skill when she has them, her two active skills at
/// ranks 1 to 3 and her awakening skill, described with her current attack.
class UIBattleDetailInfo_ValkyrieSkillList final : public UIBattleDetailInfo_SkillList
{
public:
    std::string ValkyrieSkillListItem;
    int32_t ItemCount = 0;

protected:
    const std::string& ItemTemplate() const override { return ValkyrieSkillListItem; }
    bool CreateItems(BattleCharacter* unit) override;
    bool IsOwnItem(const UIBattleDetailInfo_SkillListItem& item) const override;
    void RequestSkillInfo(const UIBattleDetailInfo_SkillListItem& item) override;

private:
    engine::Ref<BattleCharacter> _selectedCharacter;
};
