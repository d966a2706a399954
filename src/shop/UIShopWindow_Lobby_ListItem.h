#pragma once
// Part of the shop keeper's window's two lists: the boosters with their subscription state and the
// recommended strip that jumps to the tab selling each goods.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "shop/ShopGoods.h"
#include "ui/NavigationTabs.h"
#include "ui/UIListHorizontal.h"
#include "ui/UIListItemBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class Text;
} // namespace ui
} // namespace engine
class Table_Repeat_goods;
class UICommonRewardSlot;

/// One recommended goods; its shortcut opens the list that sells it.
class UIShopWindow_Lobby_ListItem : public UIListItemBase
{
public:
    struct LobbyPackage
    {
        shop_goods::Row TableShop;
        std::shared_ptr<Data_User> DataUser;
    };

    engine::Ref<engine::ui::Text> TMP_Name;
    engine::Ref<engine::ui::Text> TMP_Explain;
    engine::Ref<engine::ui::Text> TMP_Cost;
    engine::Ref<UICommonRewardSlot> Slot_Cost;
    engine::Ref<engine::ui::Button> Button_ShortCut;
    engine::Ref<engine::GameObject> Best;
    engine::Ref<engine::GameObject> IconPref;
    std::vector<engine::Ref<engine::GameObject>> SoldOut;

    void UpdateInfo() override;
    void OnClickShortCut();

    /// Where the shortcut of a place type goes: the main tab and the goods shop's sub-tab (-1
    /// for none); tab None for a place no list of the shop shows.
    struct ShortCut
    {
        UIShopWindowTap tab = UIShopWindowTap::None;
        int32_t subTab = -1;
    };
    static ShortCut ShortCutOf(int32_t placeType);

protected:
    void AddMessageListener() override;
};
