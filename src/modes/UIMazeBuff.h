#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "modes/UIMazeBuff_Item.h"

namespace engine::ui
{
class RectTransform;
class ScrollRect;
} // namespace engine::ui
class Data_Maze;

/// The popup "UIMazeBuff": an item per buff kind of the maze model, the player's or the one
/// the maze battle hands over; it scrolls only with more than six.
class UIMazeBuff : public UIBase
{
public:
    static constexpr int32_t ScrollFrom = 7;

    engine::Ref<engine::ui::RectTransform> ItemParent;
    engine::Ref<engine::ui::ScrollRect> Scroll;
    std::string ItemTemplate;

    /// The text of a buff's value: value type 0 is in ten-thousandths and shows as a percent
    /// with one decimal (1250 reads 12.5), any other as a separated number (1,250).
    static std::string ValueText(int32_t valueType, int32_t value);
    void Redraw(const Data_Maze& maze);
    const std::vector<engine::Ref<UIMazeBuff_Item>>& Items() const { return _items; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AddMessageListener() override;

private:
    std::vector<engine::Ref<UIMazeBuff_Item>> _items;
};
