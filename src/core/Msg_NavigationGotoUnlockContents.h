#pragma once
// A jump that presents a newly opened content.

#include <cstdint>

#include "core/Type_Navigation.h"

/// A jump that presents a newly opened content (Call_Navigation_GotoUnlockContents). Travels as a
/// std::shared_ptr<Msg_NavigationGotoUnlockContents>.
struct Msg_NavigationGotoUnlockContents
{
    /// Starts at the lobby (Type_Navigation::Lobby, 57).
    Type_Navigation Navigation = Type_Navigation::Lobby;
    int32_t Tooltip = 0;
    int32_t TutorialID = 0;
};
