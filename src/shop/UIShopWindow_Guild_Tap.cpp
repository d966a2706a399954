/*
 * Drives one guild level tab, which is selected, unselected or locked. A click only announces the
 * tab's level; the look changes when Event_shop_Click_GuildLevel_Tap comes back through OnMessage,
 * which lets every tab react to the same message. SetTapInfo must come before SetGuildInfo,
 * because the lock compares the guild's level with the level stored there.
 */
#include "shop/UIShopWindow_Guild_Tap.h"

#include "shop/UIShopTrade.h"
#include "shop/UIShopWindow_Guild_Tap_Condition.h"
#include <algorithm>
#include "core/ID_Currency.h"
#include "core/Msg_DeliveryData.h"
#include "game/Audio.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "model/Data_Guild.h"
#include "model/Data_User.h"
#include "shop/GachaShared.h"
#include "shop/ShopGoods.h"
#include "shop/UIShopGoodsList.h"
#include "shop/UIShop_TradePopup.h"
#include "tables/Table_Item.h"
#include "tables/Table_Item_exchange.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Shop_exchange.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/kit/Helpers.h"

namespace
{
using M = MessageID;
using ExchangeRow = std::shared_ptr<const Table_Shop_exchange>;

} // namespace

void UIShopWindow_Guild_Tap::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(M::Event_shop_Click_GuildLevel_Tap);
    shop_goods::BindClick(Button_Tap.Get(), this, &UIShopWindow_Guild_Tap::OnClickTap);
}

UIShopWindow_Guild_Tap_Condition* UIShopWindow_Guild_Tap::Look() const
{
    // Null when the template binds fewer looks than the index needs, so callers test the result.
    return _look < Taps.size() ? Taps[_look].Get() : nullptr;
}

void UIShopWindow_Guild_Tap::SetTapInfo(const LevelTapInfo& info, std::shared_ptr<Data_Guild> guild)
{
    _info = info;
    _guild = std::move(guild);
    if (Button_Tap)
        Button_Tap->SetInteractable(true);
    for (const auto& look : Taps)
        if (look)
            look->GameObject().SetActive(false);
    for (const auto& label : TMPs_Level)
        kit::SetText(label, GameUtil::ToLevelText(_info.Level));
    // The first tab takes look 0, the last look 2 and the rest look 1. IsFirst is tested first, so
    // a single tab with both flags set uses look 0.
    _look = _info.IsFirst ? 0 : (_info.IsEnd ? 2 : 1);
    if (auto* look = Look())
    {
        look->GameObject().SetActive(true);
        // The first tab starts out selected, and its button is turned off below just as OnMessage
        // does for a selected tab.
        if (_info.IsFirst)
            look->SetCondition(UIShopWindow_Guild_Tap_Condition::Type_Condition::On);
    }
    if (_info.IsFirst && Button_Tap)
        Button_Tap->SetInteractable(false);
}

void UIShopWindow_Guild_Tap::SetGuildInfo(std::shared_ptr<Data_Guild> guild)
{
    _guild = std::move(guild);
    _locked = false;
    if (Button_Tap)
        Button_Tap->SetInteractable(true);
    // A level 3 guild locks the level 5 tab, since 3 < 5, but not the level 3 tab. Without a guild
    // no lock is applied.
    if (_guild && _guild->Level() < _info.Level)
    {
        if (auto* look = Look())
            look->SetCondition(UIShopWindow_Guild_Tap_Condition::Type_Condition::Disable);
        _locked = true;
        if (Button_Tap)
            Button_Tap->SetInteractable(false);
    }
}

void UIShopWindow_Guild_Tap::OnClickTap()
{
    SendMessage(M::Call_Audio_PlayFX, Audio::ui_button);
    SendMessage(M::Event_shop_Click_GuildLevel_Tap, _info.Level);
}

void UIShopWindow_Guild_Tap::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    // A locked tab ignores taps on its siblings; otherwise the Off look would replace Disable and
    // its button would be enabled again.
    if (msgID != M::Event_shop_Click_GuildLevel_Tap || _locked)
        return;
    // After a tap on level 3, that tab turns On and stops taking clicks, while an unlocked level 2
    // tab turns Off and can be clicked. A payload without an integer gives -1, which selects no
    // tab with a real level.
    const bool selected = data.ValueOr<int32_t>(-1) == _info.Level;
    if (auto* look = Look())
        look->SetCondition(selected ? UIShopWindow_Guild_Tap_Condition::Type_Condition::On
                                    : UIShopWindow_Guild_Tap_Condition::Type_Condition::Off);
    if (Button_Tap)
        Button_Tap->SetInteractable(!selected);
}
