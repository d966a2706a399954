#pragma once
// Part of the shop's goods lists: the goods shop's sub-tab lists, the common lists of one place
// type and their goods widget.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "shop/ShopGoods.h"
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
class UICommonRewardSlot;

/// One goods widget; its click opens the goods detail.
class UIReShopWIndow_GenericListItem : public UIListItemBase
{
public:
    engine::Ref<engine::GameObject> Best;
    engine::Ref<engine::GameObject> Deco;
    engine::Ref<engine::GameObject> Event;
    engine::Ref<engine::GameObject> SoldOuts;
    engine::Ref<engine::ui::Text> TMP_EnableCount;
    engine::Ref<engine::ui::Text> TMP_Name;
    engine::Ref<engine::ui::Text> TMP_Value;
    engine::Ref<engine::GameObject> IconPref;
    engine::Ref<engine::GameObject> NewMark;
    engine::Ref<UICommonRewardSlot> Dia;

    void UpdateInfo() override;

    /// The detail gate: the goods detail, or the missing-heroine popup for a row whose heroine
    /// the player does not own.
    static void OpenDetail(MessageListener& sender, const shop_goods::Row& row, const Data_User* userData);

protected:
    void OnClickImpl() override;
};
