#pragma once
// Part of the random shop: the trade window's Random tab, a server-chosen lineup sold for gold with
// a countdown to the next lineup, and its entry cells.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "net/RandomShopInfo.h"
#include "shop/UIShopWindow.h"
#include "shop/UIShopWindowBase.h"
#include "ui/UIListHorizontal.h"
#include "ui/UIListItemBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Text;
} // namespace ui
} // namespace engine
class UICommonRewardSlot;

/// The Random tab's window: asks for the lineup each time it is shown.
class UIShopWindow_Random : public UIShopWindowBase
{
protected:
    void OnShown() override;
};
