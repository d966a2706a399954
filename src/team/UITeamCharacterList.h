#pragma once
// The team editor's heroine list.

#include <memory>
#include <vector>

#include "core/EnumName.h"
#include "model/UITeamWindowRecords.h"
#include "ui/UIListHorizontal.h"

#define GC_LIST_UITeamCharacterList_Type_Sort(X) X(Grade, 0) X(Level, 1) X(Power, 2) X(Rebirth, 3) X(Max, 4)
#define GC_LIST_UITeamCharacterList_Type_Order(X) X(Down, 0) X(Up, 1)

/// One line of the owned heroines: the team's members first, then the others, each part in
/// the chosen key and direction; in 3v3 the others are grouped by the other sub-team of the
/// side that holds them (figure 1 to 3, none first). The first layout after a new heroine
/// list starts from the left; later rebuilds keep the scroll position.
class UITeamCharacterList : public UIListHorizontal
{
public:
    GC_NESTED_ENUM(Type_Sort, GC_LIST_UITeamCharacterList_Type_Sort);
    GC_NESTED_ENUM(Type_Order, GC_LIST_UITeamCharacterList_Type_Order);
    using CharacterInfo = UITeamWindowRecords::CharacterInfo;
    using CharacterList = std::vector<std::shared_ptr<CharacterInfo>>;

    static constexpr float SlotStart_X = 75.0f;
    static constexpr float SlotStart_Y = -75.0f;
    static constexpr float SlotSpace_X = 150.0f;
    static constexpr float SlotSpace_Y = 0.0f;

    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    /// The rows of `infos` in display order, with the 3v3 marks written (see the class).
    static CharacterList Arrange(const CharacterList& infos, bool favorite, Type_Sort sort, Type_Order order,
                                 int32_t side, int32_t subSlot);
    const CharacterList& Rows() const { return _rows; }

protected:
    void AddMessageListener() override;

private:
    void Rebuild();

    std::shared_ptr<CharacterList> _infoList;
    CharacterList _rows;
    bool _favorite = false;
    Type_Sort _sortType = Type_Sort::Grade;
    Type_Order _orderType = Type_Order::Down;
    int32_t _currentPvP3vs3TeamSlot = 0;
    int32_t _currentPvP3vs3TeamSubSlot = 0;
    bool _create = false;
};
