#pragma once
// Part of widgets the shop's screens and popups share: the list of the shop popup "UIShop_popup"
// (arena, 3v3 arena, guild and event exchange shops), the token bars, two buttons and the parts of
// the shortfall popups.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "shop/UIShopTrade.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListHorizontal.h"

namespace engine::ui
{
class Text;
}
class Data_Guild;
class UICommonRewardSlot;

/// The held heroine tokens (one label per grade) and, where the template has them, the arena
/// and guild coins.
class UIShop_Tokens : public UIBase
{
public:
    std::vector<engine::Ref<engine::ui::Text>> TMPs_TokenAmount;
    engine::Ref<engine::ui::Text> TMP_TokenArena;
    engine::Ref<engine::ui::Text> TMP_TokenGuild;

    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    void SetTokenAmount();
};
