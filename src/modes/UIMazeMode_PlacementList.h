#pragma once
// The maze lobby's eight placement slots and the edit menu of a placed heroine.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListItemBase.h"
#include "modes/UIMazeMode_PlacementList_Item.h"

namespace engine::ui
{
class Text;
}

class Data_Character_Valkyrie;
class Data_Maze;
class UICommonSDImage;

/// The eight slots, the two dim covers and the edit menu.
class UIMazeMode_PlacementList : public MessageListener
{
public:
    std::vector<engine::Ref<UIMazeMode_PlacementList_Item>> Items;
    engine::Ref<engine::GameObject> DimBottom, DimRight, EditMenu;

    const engine::Ref<UIMazeMode_PlacementList_Item>& EditedSlot() const { return _editSlot; }
    void HideMenu();

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void Draw(const Data_Maze& maze);
    void ShowChangeMarks(bool show);

    engine::Ref<UIMazeMode_PlacementList_Item> _editSlot;
};
