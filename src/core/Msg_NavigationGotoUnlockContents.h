#pragma once
// A jump that presents a newly opened content.

#include <cstdint>

/// The navigation targets of the UI subsystem; the records only carry a value.
enum class Type_Navigation : int32_t;

/// A jump that presents a newly opened content (Call_Navigation_GotoUnlockContents). Travels as a
/// std::shared_ptr<Msg_NavigationGotoUnlockContents>.
struct Msg_NavigationGotoUnlockContents
{
    /// Starts at the lobby (Type_Navigation::Lobby, 57).
    Type_Navigation Navigation = static_cast<Type_Navigation>(57);
    int32_t Tooltip = 0;
    int32_t TutorialID = 0;
};
