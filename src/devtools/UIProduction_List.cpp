/*
 * Builds one list entry per row of the tool's current scenario, once in Awake and again from the
 * change callback. With no current scenario the list stays empty.
 */
#include "devtools/UIProduction_List.h"

#include "devtools/AuthoringPanelParts.h"

#include <charconv>
#include <cmath>

#include "core/EnumName.h"
#include "devtools/Production_Manager.h"
#include "engine/ui/Button.h"
#include "devtools/UIProduction_ListItem.h"

using authoring_panel::ClearEntries;
using authoring_panel::NewEntry;
using authoring_panel::Tool;

void UIProduction_List::Awake()
{
    const engine::Ref<UIProduction_List> self(this);
    Tool().SetChangeCallback([self] {
        if (self)
            self->ResetItems();
    });
    ResetItems();
}

void UIProduction_List::ResetItems()
{
    ClearEntries(Content.Get());
    const Production_Manager::ScenarioPtr scenario = Tool().GetCurrentScenario();
    if (!scenario)
        return;
    // The index goes along as the entry's position, counted from 0 and separate from the row's
    // SeqId.
    for (size_t i = 0; i < scenario->ListSequence.size(); ++i)
        if (auto* item = NewEntry<UIProduction_ListItem>(Content.Get(), ItemTemplate))
            item->SetInfo(scenario->ListSequence[i], i);
}
