/*
 * Switches between the Files window and the buttons it replaces. Awake sets the starting state and
 * wires two handlers that undo each other.
 */
#include "devtools/UIFiles_TabControl.h"

#include "devtools/AuthoringPanelParts.h"

#include <charconv>
#include <cmath>

#include "core/EnumName.h"
#include "engine/ui/Button.h"
#include "ui/kit/Helpers.h"

using authoring_panel::OnClick;

// ---- switches ---------------------------------------------------------------------------

void UIFiles_TabControl::Awake()
{
    // Tools is not set here, so it keeps its own state until the first click.
    kit::Show(Files, true);
    kit::Show(Window, false);
    OnClick(FilesButton, this, [](UIFiles_TabControl& t) {
        kit::Show(t.Files, false);
        kit::Show(t.Tools, false);
        kit::Show(t.Window, true);
    });
    OnClick(CloseButton, this, [](UIFiles_TabControl& t) {
        kit::Show(t.Files, true);
        kit::Show(t.Tools, true);
        kit::Show(t.Window, false);
    });
}
