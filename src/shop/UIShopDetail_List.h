#pragma once
// Part of the goods detail and purchase popup "UIShopDetail_PopUp".

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "net/VaultInfo.h"
#include "shop/ShopGoods.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListVertical.h"

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class Text;
} // namespace ui
} // namespace engine
namespace Network
{
class Packet_Base;
}
class UICommonRewardSlot;

/// Shows one goods row (Event_Shop_Production_Detail) or one vault entry
/// (Event_Shop_Vault_Detail): name, price, icon and one line per contained reward. Buying
/// pays diamonds or paid diamonds with a general purchase, or hands the product to the
/// real-money purchase; collecting claims the vault entry. It answers only the general
/// purchase reply of the request it sent and only the real-money answer for its own row's
/// product, so two purchases under way never show each other's result.
class UIShopDetail_List : public UIListVertical
{
public:
    engine::Ref<engine::ui::Text> TMP_Name;
    engine::Ref<engine::ui::Text> TMP_Cost;
    engine::Ref<engine::GameObject> Image_Icon;
    engine::Ref<UICommonRewardSlot> Dia;
    engine::Ref<engine::GameObject> BuyButton;
    engine::Ref<engine::GameObject> GetButton;
    engine::Ref<engine::ui::Button> Button_Ok;
    engine::Ref<engine::ui::Button> Button_Get;
    engine::Ref<engine::ui::Button> Button_Cancel;
    engine::Ref<engine::ui::Button> Button_Detail;

    /// One line of the popup.
    struct ProductionInfo
    {
        int32_t ID = 0;
        int32_t Type = 0;
        int32_t Amount = 0;
        bool DoubleEvent = false;
        std::string Repeat_script;
    };

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    void OnClickBuy();
    void OnClickGet();
    void OnClickCancel();

    const shop_goods::Row& Info() const { return _info; }
    const std::vector<ProductionInfo>& Lines() const { return _lines; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void SetRow(shop_goods::Row row);
    void SetVault(const Network::VaultInfo& vault);
    void BuildLines(const std::vector<shop_goods::Goods>& rewards, bool doubleEvent);
    void SetInfo();
    void Click();

    shop_goods::Row _info;
    std::shared_ptr<Network::VaultInfo> _vault;
    std::vector<ProductionInfo> _lines;
    // The general purchase this popup sent; only its reply closes it.
    std::shared_ptr<Network::Packet_Base> _sent;
};
