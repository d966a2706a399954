#pragma once
// A jump that a tutorial drives.

#include <cstdint>

/// The navigation targets of the UI subsystem; the records only carry a value.
enum class Type_Navigation : int32_t;

/// A jump that a tutorial drives (Call_Navigation_GotoTutorial). Travels as a
/// std::shared_ptr<Msg_NavigationGotoTutorial>.
struct Msg_NavigationGotoTutorial
{
    /// Starts at the lobby (Type_Navigation::Lobby, 57).
    Type_Navigation Navigation = static_cast<Type_Navigation>(57);
    int32_t TooltipID = 0;
    int32_t TutorialID = 0;
    int32_t NextTutorialID = 0;
};
