#pragma once
// A heroine slot of the maze result screens.

#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"

class Data_Character_Valkyrie;
class UICommonSDImage;

namespace engine
{
class GameObject;
namespace ui
{
class Text;
}
} // namespace engine

/// Her slot number, level and figure in the win pose, or the lose pose when she fell; an
/// empty slot shows its number only.
class UIBattleMazeResultCharacterInfo : public engine::Component
{
public:
    engine::Ref<engine::ui::Text> SlotNumber, LevelValue;
    engine::Ref<UICommonSDImage> SDCharacter;
    engine::Ref<engine::GameObject> Level;

    void Set(int32_t slotNumber, const Data_Character_Valkyrie& heroine, bool dead);
    void SetEmpty(int32_t slotNumber);
};
