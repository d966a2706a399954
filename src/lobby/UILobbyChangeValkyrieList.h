#pragma once
// The heroine tab of the lobby customisation screen: the owned heroines with their sort,
// order and favourite buttons, the skin button with the shared skin popup, and the new-skin
// mark.

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/UIListVertical.h"

class Data_Character_Valkyrie;

/// An entry of the heroine list: the heroine, whether she is the lobby heroine, and the skin
/// a tap on her sends.
struct UILobbyChangeValkyrieListInfo
{
    std::shared_ptr<Data_Character_Valkyrie> Valkyrie;
    bool Selection = false;
    int32_t Skin = 0;
};

/// The owned heroines, four a row. A tap makes one the lobby heroine in the look its entry
/// carries (the default look until a skin is chosen for her here).
class UILobbyChangeValkyrieList : public UIListVertical
{
public:
#define GC_LIST_LobbyChange_Type_Sort(X) X(Grade, 0) X(Affiliation, 1) X(Name, 2) X(Max, 3)
#define GC_LIST_LobbyChange_Type_Order(X) X(Down, 0) X(Up, 1)
    GC_NESTED_ENUM(Type_Sort, GC_LIST_LobbyChange_Type_Sort);
    GC_NESTED_ENUM(Type_Order, GC_LIST_LobbyChange_Type_Order);
#undef GC_LIST_LobbyChange_Type_Sort
#undef GC_LIST_LobbyChange_Type_Order

    static constexpr float SlotStart_X = 64.0f;
    static constexpr float SlotStart_Y = -60.0f;
    static constexpr float SlotSpace_X = 112.0f;
    static constexpr float SlotSpace_Y = 112.0f;
    static constexpr int ListLine = 4;

    /// Below zero when `a` comes first. `Down` orders high to low, ties go by id in the
    /// order's direction, and names compare by the text language's collation.
    static int Compare(const Data_Character_Valkyrie& a, const Data_Character_Valkyrie& b, Type_Sort sort,
                       Type_Order order);

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;

    Type_Sort SortType() const
    {
        return _sortType;
    }
    Type_Order OrderType() const
    {
        return _orderType;
    }
    /// The heroine ids in list order.
    std::vector<int32_t> ShownIDs() const;

protected:
    void AddMessageListener() override;

private:
    /// The next sort key (any from `Name` up wraps to `Grade`), announced, and the rebuild.
    void NextSortType();
    void Rebuild();

    bool _favorite = false;
    Type_Sort _sortType = Type_Sort::Grade;
    Type_Order _orderType = Type_Order::Down;
    std::vector<std::shared_ptr<UILobbyChangeValkyrieListInfo>> _valkyrieItems;
};
