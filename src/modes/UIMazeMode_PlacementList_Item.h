#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIListItemBase.h"

namespace engine::ui
{
class Text;
}
class Data_Character_Valkyrie;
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
