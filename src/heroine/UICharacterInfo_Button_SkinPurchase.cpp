/*
 * Turns a click into a navigation request for the package shop.
 */
#include "heroine/UICharacterInfo_Button_SkinPurchase.h"

#include "core/Type_Navigation.h"

void UICharacterInfo_Button_SkinPurchase::OnClickImpl()
{
    SendMessage(MessageID::Call_Navigation_Goto, Type_Navigation::Shop_Package);
}
