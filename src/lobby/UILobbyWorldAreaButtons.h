#pragma once
// The lobby's way into the world map.

#include <cstdint>

#include "ui/UIBase.h"

/// OnClickArea opens the world map on a world; OnClickSearchCheck opens the search check.
class UILobbyWorldAreaButtons : public UIBase
{
public:
    static constexpr const char* WorldWindow = "UIWorld";
    static constexpr const char* SearchCheckPopup = "UIStage_SearchCheck";

    /// Stores the world under SelectedWorldID and pushes the world map; world 0 opens
    /// nothing and writes one error line.
    void OnClickArea(int32_t worldID);
    void OnClickSearchCheck();
};
