#pragma once
// The avatar sale popup "UIShop_TradeToken": the owned list of every heroine with avatars,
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

namespace shop_trade_token
{
/// Entry origin grade − 2 of a grade sprite array: a grade below R shows the first entry, with
/// one warning line; past the end the last.
const std::string* GradeSprite(const std::vector<std::string>& sprites, int32_t originGrade, std::string_view owner);
/// A piece cell's portrait: the heroine in her skin (nothing without an image).
void Portrait(const engine::Ref<engine::ui::Image>& image, const Data_Character_Valkyrie& heroine);
/// A piece cell's grade frame, by the heroine's origin grade (nothing without an image).
void GradeImage(const engine::Ref<engine::ui::Image>& image, const std::vector<std::string>& sprites,
                const Data_Character_Valkyrie& heroine, std::string_view owner);
} // namespace shop_trade_token
