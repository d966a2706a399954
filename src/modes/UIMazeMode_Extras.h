#pragma once
// The secondary pieces of the maze lobby: the buff popup, the revival button, the floor reward
// popup, and the season grade button with its popup.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListVertical.h"
#include "modes/UIMazeBuff_Item.h"

namespace engine::ui
{
class Image;
class RectTransform;
class ScrollRect;
class Text;
} // namespace engine::ui

class Data_Maze;
struct Msg_RewardInfo;
class UIMaterialString;

/// Opens a popup by name.
class UIMazeMode_PopupButton : public UIButtonBase
{
public:
    std::string Popup;

protected:
    void OnClickImpl() override;
};
