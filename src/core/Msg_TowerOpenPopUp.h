#pragma once
// The tower whose floor popup opens.

#include <cstdint>

#include "engine/Payload.h"

/// The tower whose floor popup opens (Event_PhantomTower_EnterPopup). Travels as a
/// std::shared_ptr<Msg_TowerOpenPopUp>.
struct Msg_TowerOpenPopUp
{
    /// The tower, a UIPhantom_Lobby_ListItem::TowerInfo (read it with
    /// As<UIPhantom_Lobby_ListItem::TowerInfo>()); the screen's nested class cannot be named
    /// here.
    engine::Payload Tower_Info;
    bool IsFirstOpen = false;
};
