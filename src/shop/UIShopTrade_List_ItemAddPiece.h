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

/// One heroine of the selection: a click moves one of her avatars back.
class UIShopTrade_List_ItemAddPiece : public UIListItemBase
{
public:
    engine::Ref<engine::ui::Image> Image_Frame;
    engine::Ref<engine::ui::Image> Image_Portrait;
    engine::Ref<engine::ui::Text> TMP_Amount;
    std::vector<std::string> Sprites_Frame;

    void UpdateInfo() override;

protected:
    void OnClickImpl() override;
};
