#pragma once
// The maze lobby's heroine list and its slots.

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/view/panels/UIBattleModePanels.h"
#include "core/EnumName.h"
#include "engine/Ref.h"
#include "model/Data_Maze.h"
#include "modes/UIMazeMode.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListVertical.h"
#include "modes/UIMazeMode_CharacterList_Slot.h"

namespace engine::ui
{
class Image;
class Text;
} // namespace engine::ui

class UIMazeMode_PlacementList_Item;

#define GC_LIST_UIMazeMode_CharacterList_Type_Sort(X) X(Grade, 0) X(Level, 1) X(Power, 2) X(Rebirth, 3) X(Max, 4)

/// Every owned heroine: the placed ones in slot order, then the living, then the dead, the
/// last two by the sort type (ties by ascending id); with the favourite filter only the
/// favourites. Two counts show the survivors and the dead of the shown heroines.
class UIMazeMode_CharacterList : public UIListVertical
{
public:
    GC_NESTED_ENUM(Type_Sort, GC_LIST_UIMazeMode_CharacterList_Type_Sort);
    using InfoList = std::vector<std::shared_ptr<UIMazeMode::MazeValkyrieInfo>>;

    static constexpr float SlotStart_X = 95.0f;
    static constexpr float SlotStart_Y = -65.0f;
    static constexpr float SlotSpace_X = 185.0f;
    static constexpr float SlotSpace_Y = 110.0f;
    static constexpr int ListLine = 2;

    engine::Ref<engine::ui::Text> TMP_AliveCount, TMP_DeadCount;
    engine::Ref<engine::GameObject> Dim;
    engine::Ref<engine::GameObject> InfoButton;

    /// The heroines of `user` in display order (see the class).
    static InfoList Arrange(const Data_User& user, const Data_Maze& maze, bool favorite, Type_Sort sort);
    static Type_Sort NextSort(Type_Sort sort);

    const InfoList& Rows() const { return _rows; }
    Type_Sort SortType() const { return _sortType; }
    bool Favorite() const { return _favorite; }
    /// The info button: asks the screen curtain for the detail view of the selected heroine.
    void OnClickInfo();
    void OnClickDim();
    /// A dead heroine's tap: the revival flow.
    void OfferRevival();
    /// The heroine whose detail view was asked (the selected slot's, else the edited placement
    /// slot's), forgetting the slot it came from; null when none was asked.
    std::shared_ptr<Data_Character_Valkyrie> TakeDetail();

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AddMessageListener() override;

private:
    void Rebuild();

    Type_Sort _sortType = Type_Sort::Grade;
    bool _favorite = false;
    bool _isCreate = false;
    bool _clickDetail = false;
    std::shared_ptr<Data_Maze> _maze;
    InfoList _rows;
    engine::Ref<UIMazeMode_CharacterList_Slot> _selectSlot;
    engine::Ref<UIMazeMode_PlacementList_Item> _placementSlot;
};
