/*
 * Builds one clickable entry per loaded line under Content. Awake fills the list once and
 * registers SetListItem as the tool's change callback, so a later change rebuilds it whole.
 */
#include "devtools/UIText_List.h"

#include "devtools/AuthoringPanelParts.h"

#include <charconv>
#include <cmath>

#include "core/EnumName.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/kit/Helpers.h"
#include "devtools/UIText_List_Item.h"

using authoring_panel::ClearEntries;
using authoring_panel::NewEntry;
using authoring_panel::Tool;

void UIText_List::Awake()
{
    const engine::Ref<UIText_List> self(this);
    Tool().SetChangeCallback([self] {
        if (self)
            self->SetListItem();
    });
    SetListItem();
}

void UIText_List::SetListItem()
{
    // Without clearing first, each rebuild would add the same lines again.
    ClearEntries(Content.Get());
    for (const auto& [key, line] : Tool().GetTextList())
        if (auto* item = NewEntry<UIText_List_Item>(Content.Get(), ItemTemplate))
            item->SetInfo(line, Text.Get());
}
