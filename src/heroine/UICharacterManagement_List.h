#pragma once
// The heroine list screen "UICharacterManagement".

#include <memory>
#include <vector>

#include "core/EnumName.h"
#include "ui/UIListVertical.h"

class Data_Character_Valkyrie;

#define GC_LIST_UICharacterManagement_List_Type_Sort(X) X(Grade, 0) X(Level, 1) X(Power, 2) X(Rebirth, 3) X(Max, 4)
#define GC_LIST_UICharacterManagement_List_Type_Order(X) X(Down, 0) X(Up, 1)

/// Every owned heroine as a card, three a row, sorted by one of four keys in either
/// direction (ties by ascending id whatever the direction), optionally only the favourites.
/// While the info window is open the list answers its next and previous buttons, so the
/// walk follows the list's sort and filter.
class UICharacterManagement_List : public UIListVertical
{
public:
    GC_NESTED_ENUM(Type_Sort, GC_LIST_UICharacterManagement_List_Type_Sort);
    GC_NESTED_ENUM(Type_Order, GC_LIST_UICharacterManagement_List_Type_Order);

    static constexpr float SlotStart_X = 220.0f;
    static constexpr float SlotStart_Y = -70.0f;
    static constexpr float SlotSpace_X = 420.0f;
    static constexpr float SlotSpace_Y = 135.0f;
    static constexpr int ListLine = 3;

    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    /// The shown heroines, in display order.
    const std::vector<std::shared_ptr<Data_Character_Valkyrie>>& Valkyries() const { return _valkyries; }
    Type_Sort SortType() const { return _sortType; }
    Type_Order OrderType() const { return _orderType; }

    /// Negative puts `a` first: the sort key, then its second key, in the order's direction,
    /// and the id last, always ascending. The team editor's list orders by the same rule.
    static int64_t Compare(const Data_Character_Valkyrie& a, const Data_Character_Valkyrie& b, Type_Sort sort,
                           Type_Order order);
    /// The heroines of `all` that are owned (and favourites when `favorite`), sorted.
    static std::vector<std::shared_ptr<Data_Character_Valkyrie>>
    Arrange(const std::vector<std::shared_ptr<Data_Character_Valkyrie>>& all, bool favorite, Type_Sort sort,
            Type_Order order);

protected:
    void AddMessageListener() override;

private:
    void Rebuild();
    void Walk(const engine::Payload& shown, int step);

    bool _favorite = false;
    Type_Sort _sortType = Type_Sort::Grade;
    Type_Order _orderType = Type_Order::Down;
    std::vector<std::shared_ptr<Data_Character_Valkyrie>> _valkyries;
};
