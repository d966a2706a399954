/*
 * Flips the favourite look and tells the heroine list to flip its filter.
 */
#include "lobby/UILobbyChange_Button_Favourit.h"

#include "lobby/UILobbyChangeValkyrieListParts.h"

using namespace lobby_change_valkyrie;

void UILobbyChange_Button_Favourit::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    SetShown(Off, true);
    SetShown(On, false);
}

void UILobbyChange_Button_Favourit::OnClickImpl()
{
    // The On object's own active flag is the button's state; the message carries none, so button
    // and list must both start off.
    const bool on = On && On->ActiveSelf();
    SetShown(On, !on);
    SetShown(Off, on);
    SendMessage(MessageID::Event_LobbyChange_Click_Favorite);
}
