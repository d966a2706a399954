/*
 * Shows one vault entry in a list cell and handles its two buttons. One requests the entry with a
 * network packet, the other opens a detail popup and passes the entry to it. Both handlers read
 * the cell's current data when clicked, so a cell given another entry acts on that one.
 */
#include "shop/UIShopWindow_List_ItemLocker.h"

#include "core/ID_Currency.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup_Reward.h"
#include "game/Audio.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/Packet_GetVaults.h"
#include "net/Packet_Vaults.h"
#include "resources/ResourceLoad.h"
#include "shop/GachaShared.h"
#include "shop/UIShopGoodsList.h"
#include "shop/UIShopWindow.h"
#include "ui/UISprite.h"
#include "ui/kit/Helpers.h"

namespace
{
using M = MessageID;

constexpr const char* GiftBox = "Shop_Icn_common_giftbox";
} // namespace

void UIShopWindow_List_ItemLocker::AwakeImpl()
{
    UIListItemBase::AwakeImpl();
    shop_goods::BindClick(Button_Get.Get(), this, &UIShopWindow_List_ItemLocker::OnGet);
    shop_goods::BindClick(Button_Detail.Get(), this, &UIShopWindow_List_ItemLocker::OnDetail);
}

void UIShopWindow_List_ItemLocker::UpdateInfo()
{
    UIListItemBase::UpdateInfo();
    const auto entry = _data.As<Network::VaultInfo>();
    if (!entry)
        return;
    // The icon is the same for every entry; only the name varies.
    if (Icon)
        ui_sprite::Apply(*Icon, ResourceLoad::GetIcon(GiftBox));
    if (TMP_Name)
        TMP_Name->SetText(TextManager::Instance().GetText(entry->string_id));
}

void UIShopWindow_List_ItemLocker::OnGet()
{
    const auto entry = _data.As<Network::VaultInfo>();
    if (!entry)
        return;
    SendMessage(M::Call_Audio_PlayFX, Audio::ui_button);
    // The request carries just the entry's id, and the cell itself is not changed here.
    SendMessage(M::Request_Net_Packet, engine::Payload(std::make_shared<Network::Packet_Vaults>(entry->_id)));
}

void UIShopWindow_List_ItemLocker::OnDetail()
{
    const auto entry = _data.As<Network::VaultInfo>();
    if (!entry)
        return;
    SendMessage(M::Call_Audio_PlayFX, Audio::ui_button);
    SendMessage(M::Call_UI_Push_Popup, std::string("UIShopDetail_PopUp"));
    // The entry is wrapped together with the event that is to carry it, for delivery once the
    // popup has been pushed. The push request therefore comes first.
    SendMessageImmediate(M::Call_UI_MessageAfterPush,
                         engine::Payload(std::make_shared<Msg_DeliveryData>(M::Event_Shop_Vault_Detail,
                                                                            engine::Payload(entry))));
}
