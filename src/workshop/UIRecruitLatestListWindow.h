#pragma once
// Part of the popup of the latest heroine productions, each with the recipe it used.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListVertical.h"

class Table_Item;
class UICommonCharacterSlot;
class UICommonRewardSlot;
namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// The popup's root; carries nothing of its own.
class UIRecruitLatestListWindow : public MessageListener
{
};
