/*
 * Lists the all-bingo rewards on prepared items instead of creating slots.
 */
#pragma once

#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace Network
{
struct BingoInfo;
}
namespace engine
{
namespace ui
{
class Text;
}
} // namespace engine

class UIEventPanel_Bingo_Popup_AllReward_Item;

/// The all-bingo rewards of table "All_bingo_list" by the board's count.
class UIEventPanel_Bingo_Popup_AllReward : public UIBase
{
public:
    // Order matters, since item i shows table row i; a null entry is skipped and its row is not
    // moved to another item.
    std::vector<engine::Ref<UIEventPanel_Bingo_Popup_AllReward_Item>> items;
    engine::Ref<engine::ui::Text> Title;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetAllBingoReward(const Network::BingoInfo& info);
    void InitItem();

protected:
    void AddMessageListener() override;
};
