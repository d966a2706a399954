/*
 * Swaps two looks on each click and tells the list, which keeps the filter flag itself.
 */
#include "heroine/UICharacterManagement_Button_Favorite.h"

#include "ui/kit/Helpers.h"
#include "heroine/UICharacterManagement_List.h"

using kit::Show;

void UICharacterManagement_Button_Favorite::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    Show(Off, true);
    Show(On, false);
}

void UICharacterManagement_Button_Favorite::OnClickImpl()
{
    // Each look flips from its own active state, so they stay opposite only because `AwakeImpl`
    // set them so.
    if (engine::GameObject* on = On.Get())
        on->SetActive(!on->ActiveSelf());
    if (engine::GameObject* off = Off.Get())
        off->SetActive(!off->ActiveSelf());
    SendMessage(MessageID::Event_CharacterManagement_Click_Favorite);
}
