/*
 * Writes the player's token and coin holdings into labels each time user data is set or updated.
 * Both entry points store the data first, because SetTokenAmount reads the stored pointer and not
 * an argument.
 */
#include "shop/UIShop_Tokens.h"

#include "core/ID_Currency.h"
#include "core/ID_Item.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/ui/Text.h"
#include "model/Data_Guild.h"
#include "model/Data_User.h"
#include "shop/UIShop_TradePopup.h"
#include "tables/Table_Shop.h"
#include "tables/Table_Shop_exchange.h"
#include "ui/UICommonRewardSlot.h"

namespace
{
using M = MessageID;

// Upper bound for the label loop: further labels in the template are left alone and don't read
// item ids beyond the grades.
constexpr int32_t WidgetTokenGrades = 5;
} // namespace

void UIShop_Tokens::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(userData);
    _userData = std::move(userData);
    SetTokenAmount();
}

void UIShop_Tokens::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(userData);
    _userData = std::move(userData);
    SetTokenAmount();
}

void UIShop_Tokens::SetTokenAmount()
{
    if (!_userData)
        return;
    // Label i shows item CommonToken + i, so the third label (i = 2) reads CommonToken + 2; the
    // labels must be in id order.
    for (size_t i = 0; i < TMPs_TokenAmount.size() && i < static_cast<size_t>(WidgetTokenGrades); ++i)
        if (TMPs_TokenAmount[i])
            TMPs_TokenAmount[i]->SetText(std::to_string(_userData->GetItemCount(ID_Item::CommonToken + static_cast<int32_t>(i))));
    if (TMP_TokenArena)
        TMP_TokenArena->SetText(GameUtil::ToNumberText(_userData->PvPCoin()));
    if (TMP_TokenGuild)
        TMP_TokenGuild->SetText(GameUtil::ToNumberText(_userData->GuildCoin()));
}
