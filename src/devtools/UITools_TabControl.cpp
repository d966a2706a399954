/*
 * Shows either the Files object or the tool window: Awake hides the window, the open button goes
 * through OnClickPop, and the close button does the reverse.
 */
#include "devtools/UITools_TabControl.h"

#include "devtools/AuthoringPanelParts.h"

#include <charconv>
#include <cmath>

#include "core/EnumName.h"
#include "engine/ui/Button.h"
#include "ui/kit/Helpers.h"

using authoring_panel::OnClick;

void UITools_TabControl::Awake()
{
    kit::Show(Window, false);
    OnClick(OpenButton, this, [](UITools_TabControl& t) { t.OnClickPop(); });
    OnClick(CloseButton, this, [](UITools_TabControl& t) {
        kit::Show(t.Files, true);
        kit::Show(t.Window, false);
    });
}

void UITools_TabControl::OnClickPop()
{
    kit::Show(Files, false);
    kit::Show(Window, true);
}
