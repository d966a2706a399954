#pragma once

#include <array>
#include <cstdint>

#include "battle/view/panels/UIBattleGuildRaidBuffItem.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"

/// The popup "UIGuildRaidBuff": the guild's raid buffs at their current levels, asked of the
/// lobby client when it starts.
class UIBattleGuildRaidBuff : public UIBase
{
public:
    static constexpr int32_t BuffCount = 3;

    std::array<engine::Ref<UIBattleGuildRaidBuffItem>, BuffCount> BuffItems;

protected:
    void AwakeImpl() override;
    void Start() override;
};
