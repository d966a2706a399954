#pragma once
// A jump that a tutorial drives.

#include <cstdint>

#include "core/Type_Navigation.h"

/// A jump that a tutorial drives (Call_Navigation_GotoTutorial). Travels as a
/// std::shared_ptr<Msg_NavigationGotoTutorial>.
struct Msg_NavigationGotoTutorial
{
    /// Starts at the lobby (Type_Navigation::Lobby, 57).
    Type_Navigation Navigation = Type_Navigation::Lobby;
    int32_t TooltipID = 0;
    int32_t TutorialID = 0;
    int32_t NextTutorialID = 0;
};
