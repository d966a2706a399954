#pragma once
// Part of widgets the shop's screens and popups share: the list of the shop popup "UIShop_popup"
// (arena, 3v3 arena, guild and event exchange shops), the token bars, two buttons and the parts of
// the shortfall popups.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "shop/UIShopTrade.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListHorizontal.h"

namespace engine::ui
{
class Text;
}
class Data_Guild;
class UICommonRewardSlot;

/// Opens the heroine piece sale.
class UIShop_Button_TradeTokken : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
