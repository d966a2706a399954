/*
 * Switches between the scenario window and the object that opens it. Awake starts with the window
 * closed, and the two click handlers keep exactly one of the pair requested visible.
 */
#include "devtools/UIProduction_TabControl.h"

#include "devtools/AuthoringPanelParts.h"

#include <charconv>
#include <cmath>

#include "core/EnumName.h"
#include "engine/ui/Button.h"
#include "ui/kit/Helpers.h"

using authoring_panel::OnClick;

void UIProduction_TabControl::Awake()
{
    kit::Show(Up, true);
    kit::Show(WindowProduction, false);
    OnClick(UpButton, this, [](UIProduction_TabControl& t) {
        kit::Show(t.Up, false);
        kit::Show(t.WindowProduction, true);
    });
    OnClick(CloseButton, this, [](UIProduction_TabControl& t) {
        kit::Show(t.Up, true);
        kit::Show(t.WindowProduction, false);
    });
}
