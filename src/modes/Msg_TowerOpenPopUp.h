#pragma once

#include <cstdint>
#include <memory>

#include "engine/Ref.h"
#include "ui/NavigationTabs.h"
#include "ui/UIListItemBase.h"

/// Opens the unlock popup on a tower (Event_PhantomTower_EnterPopup): the popup's first
/// opening comes from the tower's item, its paid step from the popup itself.
struct Msg_TowerOpenPopUp
{
    std::shared_ptr<UIPhantomTowerInfo> Tower_Info;
    bool IsFirstOpen = false;
};
