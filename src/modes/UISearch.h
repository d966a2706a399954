#pragma once
// The party popup "UISearch" of a world search: the world's data with the income gauges, the
// party slots with the start button, the free heroines with sorting, auto forming and exit.
// The parts talk over the bus only; the popup is created fresh for every push and receives
// the world's row with `Event_Search_Enter` after the push.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/EnumName.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListVertical.h"

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Button;
class Image;
class Text;
} // namespace engine::ui

class Data_Character_Valkyrie;
class Data_World;
class Table_World;
class UICommonCharacterSlot;
class UICommonSDImage;
