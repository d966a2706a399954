#pragma once

#include <cstdint>

#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Text;
} // namespace ui
} // namespace engine

class UICommonRewardSlot;

/// One ticket row: the ticket with the count the player would keep, the points of one ticket
/// and the selection mark. A click selects it.
class UIGuildRaid_TradeTicketList : public UIButtonBase
{
public:
    engine::Ref<UICommonRewardSlot> TradeSlot;
    engine::Ref<engine::ui::Text> GetPointText;
    engine::Ref<engine::GameObject> Selection;

    void Set(int32_t index, int32_t itemId, int32_t shownCount, int32_t point, bool selected);

protected:
    void OnClickImpl() override;

private:
    int32_t _index = 0;
};
