/*
 * Wires one button so that a click calls Skip_Sequence on the controller, if one is set.
 */
#include "devtools/CommonButton_Skip.h"

#include "devtools/AuthoringPanelParts.h"

#include "engine/ui/Button.h"

using authoring_panel::OnClick;

void CommonButton_Skip::Start()
{
    OnClick(Skip, this, [](CommonButton_Skip& b) {
        if (auto* controller = b.Controller.Get())
            controller->Skip_Sequence();
    });
}
