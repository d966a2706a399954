#pragma once
// The wallpaper tab of the lobby customisation screen.

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/UIListVertical.h"

class Table_Background_img_info;

namespace engine::ui
{
} // namespace engine::ui

/// An entry of the wallpaper list: the row, whether the player owns it, and whether it is
/// the stored wallpaper.
struct UILobbyChangeBackGroundListInfo
{
    std::shared_ptr<const Table_Background_img_info> Img_Info;
    bool isHas = false;
    bool Selection = false;
};

/// Every wallpaper of the table, two a row: owned ones first, then by number.
class UILobbyChangeBackGroundList : public UIListVertical
{
public:
    /// The numbering runs the other way round from the heroine list's.
#define GC_LIST_LobbyChangeBG_Type_Order(X) X(Up, 0) X(Down, 1)
    GC_NESTED_ENUM(Type_Order, GC_LIST_LobbyChangeBG_Type_Order);
#undef GC_LIST_LobbyChangeBG_Type_Order

    static constexpr float SlotStart_X = 142.0f;
    static constexpr float SlotStart_Y = -80.0f;
    static constexpr float SlotSpace_X = 220.0f;
    static constexpr float SlotSpace_Y = 157.0f;
    static constexpr int ListLine = 2;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;

    Type_Order OrderType() const
    {
        return _orderType;
    }
    /// The wallpaper numbers in list order.
    std::vector<int32_t> ShownIndexes() const;

protected:
    void AddMessageListener() override;

private:
    /// The order flipped, announced, and the rebuild.
    void FlipOrder();
    void Rebuild();

    Type_Order _orderType = Type_Order::Down;
    std::vector<std::shared_ptr<UILobbyChangeBackGroundListInfo>> _backgroundItems;
};
