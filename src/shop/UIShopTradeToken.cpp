/*
 * Picks the portrait and grade sprites for the cells of the avatar sale popup. GradeImage goes
 * through GradeSprite, which turns a heroine's origin grade into an index, while Portrait asks the
 * resource loader by resource key and skin. Both draw straight onto the image they are given and
 * keep nothing.
 */
#include "shop/UIShopTradeToken.h"
#include "shop/UIShopTrade_List_HasPiece.h"

#include <algorithm>

#include "core/Msg_Popup_Reward.h"
#include "core/SaveManager.h"
#include "core/Type_ValkyrieGrade.h"
#include "game/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "net/Packet_HeroesSell.h"
#include "resources/ResourceLoad.h"
#include "shop/GachaShared.h"
#include "shop/UIShopGoodsList.h"
#include "tables/Table_Character.h"
#include "tables/Table_Decomposition.h"
#include "tables/Table_Manager.h"
#include "ui/UISprite.h"
#include "ui/kit/Helpers.h"

namespace
{
using M = MessageID;
using PieceInfo = UIShopTrade_List_HasPiece::PieceInfo;
using PiecePtr = std::shared_ptr<PieceInfo>;
} // namespace

namespace shop_trade_token
{
const std::string* GradeSprite(const std::vector<std::string>& sprites, int32_t originGrade, std::string_view owner)
{
    // The array starts at grade R, so R maps to index 0 and the next grade up to index 1.
    const int32_t index = originGrade - static_cast<int32_t>(Type_ValkyrieGrade::R);
    // An empty array skips this branch, because front() needs at least one element; EntryOrLast
    // then handles it.
    if (index < 0 && !sprites.empty())
    {
        engine::Log::Warning(std::string(owner) + ": no grade sprite below R for grade " +
                             std::to_string(originGrade) + "; showing the first");
        return &sprites.front();
    }
    return ui_sprite::EntryOrLast(sprites, index, "grade", owner);
}

void Portrait(const engine::Ref<engine::ui::Image>& image, const Data_Character_Valkyrie& heroine)
{
    if (image)
        ui_sprite::Apply(*image, ResourceLoad::GetCharacterPotraitImage(heroine.ResourceKey().value_or(""), heroine.Skin));
}

void GradeImage(const engine::Ref<engine::ui::Image>& image, const std::vector<std::string>& sprites,
                const Data_Character_Valkyrie& heroine, std::string_view owner)
{
    if (!image)
        return;
    // A null result leaves the image with the sprite it already had.
    if (const std::string* sprite = GradeSprite(sprites, static_cast<int32_t>(heroine.OriginGrade()), owner))
        image->SetSprite(*sprite);
}
} // namespace shop_trade_token
