/*
 * Declares no types of its own: including it brings in the order button, the stage list and the
 * list's row class, and forward-declares the model and engine classes named below.
 */
#pragma once
// The multi-stage quick battle picker "UIFastMission".

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListVertical.h"
#include "stage/UIFastMission_Button_DifficultyOrder.h"
#include "stage/UIFastMission_List.h"
#include "stage/UIFastMission_List_Item.h"

class Data_Character_Monster;
class Data_Stage;
class UICommonSDReadyBattle;

namespace engine
{
class GameObject;
class Transform;
namespace ui
{
class Image;
class Text;
class Toggle;
} // namespace ui
} // namespace engine
