#pragma once
// The workshop reset's heroine list with its filter and sort.

#include <memory>
#include <vector>

#include "core/EnumName.h"
#include "ui/UIListVertical.h"

class Data_Character_Valkyrie;

#define GC_LIST_UIWorkshop_ResetCharacter_List_Type_Sort(X) X(Grade, 0) X(Level, 1) X(Power, 2) X(Rebirth, 3) X(Max, 4)
#define GC_LIST_UIWorkshop_ResetCharacter_List_Type_Order(X) X(Down, 0) X(Up, 1)

/// The owned heroines of level 10 or more (favourites only when the filter is on), sorted by
/// the chosen key with the shared sort, order and favourite buttons of the heroine lists.
/// Rebuilt on the first model, on every filter or sort change (which first posts
/// Event_Workshop_Reset_ChangeSorting), after a reset and when the workshop shows this tab.
class UIWorkshop_ResetCharacter_List : public UIListVertical
{
public:
    GC_NESTED_ENUM(Type_Sort, GC_LIST_UIWorkshop_ResetCharacter_List_Type_Sort);
    GC_NESTED_ENUM(Type_Order, GC_LIST_UIWorkshop_ResetCharacter_List_Type_Order);

    static constexpr float SlotStart_X = 95.0f;
    static constexpr float SlotStart_Y = -70.0f;
    static constexpr float SlotSpace_X = 185.0f;
    static constexpr float SlotSpace_Y = 130.0f;
    static constexpr int ListLine = 3;
    /// The lowest level a reset takes.
    static constexpr int32_t MinLevel = 10;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;

    /// The heroines shown, in order.
    static std::vector<std::shared_ptr<Data_Character_Valkyrie>> Arrange(
        const std::vector<std::shared_ptr<Data_Character_Valkyrie>>& all, bool favorite, Type_Sort sort, Type_Order order);
    const std::vector<std::shared_ptr<Data_Character_Valkyrie>>& Shown() const { return _shown; }
    Type_Sort SortType() const { return _sortType; }
    Type_Order OrderType() const { return _orderType; }

protected:
    void AddMessageListener() override;

private:
    void Rebuild();

    bool _favorite = false;
    Type_Sort _sortType = Type_Sort::Grade;
    Type_Order _orderType = Type_Order::Down;
    bool _create = false;
    std::vector<std::shared_ptr<Data_Character_Valkyrie>> _shown;
};
