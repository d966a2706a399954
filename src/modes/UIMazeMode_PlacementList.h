#pragma once
// The maze lobby's eight placement slots and the edit menu of a placed heroine.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListItemBase.h"

namespace engine::ui
{
class Text;
}

class Data_Character_Valkyrie;
class Data_Maze;
class UICommonSDImage;

/// One team slot with the heroine's figure. Its selection button places the chosen heroine
/// here; its edit button opens the edit menu when the slot holds a heroine.
class UIMazeMode_PlacementList_Item : public UIListItemBase
{
public:
    int32_t ListIndex = 0;
    engine::Ref<engine::GameObject> SelectionButton, EditButton, Change, Filled, Empty, LevelRoot;
    engine::Ref<engine::ui::Text> Level;
    engine::Ref<UICommonSDImage> SDImage;

    /// The heroine of the slot, or empty with null.
    void SetValkyrie(std::shared_ptr<Data_Character_Valkyrie> valkyrie);
    const std::shared_ptr<Data_Character_Valkyrie>& Valkyrie() const { return _valkyrie; }
    void OnClickSelection();
    void OnClickEdit();
    void ShowSelection(bool show);

protected:
    void AwakeImpl() override;

private:
    std::shared_ptr<Data_Character_Valkyrie> _valkyrie;
    int32_t _skin = -1;
};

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

/// A button of the edit menu.
class UIMazeMode_TeamEdit_Button : public UIButtonBase
{
public:
    enum class Kind
    {
        End,
        Release,
        Detail,
        Change,
    };
    Kind Type = Kind::End;
    engine::Ref<UIMazeMode_PlacementList> List;

protected:
    void OnClickImpl() override;
};
