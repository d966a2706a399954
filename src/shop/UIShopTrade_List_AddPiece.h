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
#include "shop/UIShopTrade_List_HasPiece.h"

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

/// The selection list, with the sale value, release-all and the trade button.
class UIShopTrade_List_AddPiece : public UIListHorizontal
{
public:
    using PieceInfo = UIShopTrade_List_HasPiece::PieceInfo;

    static constexpr float SlotStart_X = 58.2f;
    static constexpr float SlotStart_Y = -52.6f;
    static constexpr float SlotSpace_X = 105.4f;
    static constexpr float SlotSpace_Y = 0.0f;
    static constexpr int ListLine = 1;

    engine::Ref<engine::ui::Text> TMP_AddAmount;
    engine::Ref<engine::GameObject> InfoText;
    engine::Ref<engine::GameObject> OnButton;
    engine::Ref<engine::GameObject> OffButton;
    engine::Ref<engine::ui::Button> Button_AllRelease;
    engine::Ref<engine::GameObject> DimAllRelease;
    engine::Ref<engine::ui::Button> Button_Trade;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void OnClickAllRelease();
    void OnClickTrade();

    const std::vector<std::shared_ptr<PieceInfo>>& Pieces() const { return _listPiece; }

protected:
    void AddMessageListener() override;

private:
    void Redraw(bool resetPosition);

    std::vector<std::shared_ptr<PieceInfo>> _listPiece;
};
