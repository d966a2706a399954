#pragma once
// Part of the avatar sale popup "UIShop_TradeToken": the owned list of every heroine with avatars,
// the selection of avatars chosen for sale, and the trade that sells them for tokens.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListHorizontal.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListVertical.h"
#include "ui/kit/Theme.h"

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class Image;
class Text;
class Toggle;
} // namespace ui
} // namespace engine
class Data_Character_Valkyrie;

/// One heroine of the owned list: a click moves one of her avatars to the selection.
class UIShopTrade_List_ItemHasPiece : public UIListItemBase
{
public:
    engine::Ref<engine::ui::Image> Image_GradeMark;
    engine::Ref<engine::ui::Image> Image_Frame;
    engine::Ref<engine::ui::Image> Image_Portrait;
    engine::Ref<engine::ui::Text> TMP_Amount;
    engine::Color Color_AmountZero = Theme::AmountZero;
    /// By origin grade − 2: R first, then SR, SSR and UR.
    std::vector<std::string> Sprites_Mark;
    std::vector<std::string> Sprites_Frame;
    engine::Ref<engine::GameObject> Selected;

    void UpdateInfo() override;

protected:
    void OnClickImpl() override;
};
