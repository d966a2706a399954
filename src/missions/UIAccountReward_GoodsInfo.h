#pragma once

#include <memory>

#include "core/MessageListener.h"
#include "engine/Ref.h"

class Table_Shop;

namespace engine
{
namespace ui
{
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine

/// One package: its name, explanation, price and icon, and the buy button. It opens the
/// purchase result for a completed purchase of one of the three packages.
class UIAccountReward_GoodsInfo : public MessageListener
{
public:
    engine::Ref<engine::ui::Text> TMP_Name;
    engine::Ref<engine::ui::Text> TMP_Explain;
    engine::Ref<engine::ui::Text> TMP_Cost;
    engine::Ref<engine::ui::Image> Image_Icon;
    engine::Ref<engine::ui::Button> Button_Buy;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetGoodsInfo(std::shared_ptr<const Table_Shop> info);
    const std::shared_ptr<const Table_Shop>& ShownGoods() const { return _info; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    std::shared_ptr<const Table_Shop> _info;
};
