/*
 * Switches between three pages, each with its own button; every button leads to ShowPage, which
 * updates all pages and button backs together.
 */
#include "devtools/UIToolsWindow_Tab.h"

#include "devtools/AuthoringPanelParts.h"

#include <charconv>
#include <cmath>

#include "core/EnumName.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/kit/Helpers.h"

using authoring_panel::OnClick;

void UIToolsWindow_Tab::Awake()
{
    OnClick(Buttons[0], this, [](UIToolsWindow_Tab& t) { t.OnClcikSequence(); });
    OnClick(Buttons[1], this, [](UIToolsWindow_Tab& t) { t.OnClcikProduction(); });
    OnClick(Buttons[2], this, [](UIToolsWindow_Tab& t) { t.OnClcikText(); });
    ShowPage(0);
}

void UIToolsWindow_Tab::ShowPage(size_t page)
{
    for (size_t i = 0; i < Tab.size(); ++i)
    {
        // For page 1, Tab[1] shows with ButtonImages[0], while tabs 0 and 2 hide with
        // ButtonImages[1].
        kit::Show(Tab[i], i == page);
        if (engine::ui::Image* back = ButtonsBacks[i].Get())
            back->SetSprite(ButtonImages[i == page ? 0 : 1]);
    }
}
