#pragma once

#include <vector>

#include "engine/Ref.h"
#include "pvp/PvPReadySide.h"

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Image;
class Text;
}

/// One side's first-strike block of an arena's ready panel: the first or second mark, the
/// portrait's alpha and the side's power, grown when it strikes first.
template <typename Arena> class PvPFirstAttack : public PvPReadySide<Arena>
{
public:
    engine::Ref<engine::ui::Text> TeamPower;
    engine::Ref<engine::ui::Image> Portrait;
    std::vector<engine::Ref<engine::GameObject>> AttackOrder; // attacks first, attacks second
    float AddFontSize = 0.0f;

protected:
    void AwakeImpl() override;
    void Redraw() override;

private:
    int _oriFontSize = 0;
};

extern template class PvPFirstAttack<pvp_arena::Single>;
extern template class PvPFirstAttack<pvp_arena::Group>;
