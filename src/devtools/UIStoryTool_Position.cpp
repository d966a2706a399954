/*
 * Swaps two objects, Position and Window, so that one shows while the other is hidden: Awake sets
 * the starting state with the window hidden, and the two buttons then flip the pair in opposite
 * directions.
 */
#include "devtools/UIStoryTool_Position.h"

#include "devtools/AuthoringPanelParts.h"

#include <charconv>
#include <cmath>

#include "core/EnumName.h"
#include "engine/ui/Button.h"
#include "ui/kit/Helpers.h"

using authoring_panel::OnClick;

// ---- position window --------------------------------------------------------------------

void UIStoryTool_Position::Awake()
{
    kit::Show(Window, false);
    kit::Show(Position, true);
    OnClick(ButtonPosition, this, [](UIStoryTool_Position& p) {
        kit::Show(p.Position, false);
        kit::Show(p.Window, true);
    });
    OnClick(ButtonExit, this, [](UIStoryTool_Position& p) {
        kit::Show(p.Position, true);
        kit::Show(p.Window, false);
    });
}
