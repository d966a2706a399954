/*
 * Fills the scenario list with one entry per scenario the authoring tool knows. It builds the list
 * once in Awake and again from the change callback.
 */
#include "devtools/UIProduction_DataList.h"

#include "devtools/AuthoringPanelParts.h"

#include <charconv>
#include <cmath>

#include "core/EnumName.h"
#include "engine/ui/Button.h"
#include "devtools/UIProduction_DataList_Item.h"

using authoring_panel::ClearEntries;
using authoring_panel::NewEntry;
using authoring_panel::Tool;

void UIProduction_DataList::Awake()
{
    const engine::Ref<UIProduction_DataList> self(this);
    Tool().SetChangeCallback([self] {
        if (self)
            self->SetListItem();
    });
    SetListItem();
}

void UIProduction_DataList::SetListItem()
{
    // Old entries go first, so a rebuild replaces the list instead of adding to it.
    ClearEntries(Content.Get());
    for (const auto& [name, scenario] : Tool().GetScenarioList())
        if (auto* item = NewEntry<UIProduction_DataList_Item>(Content.Get(), ItemTemplate))
            item->SetInfo(scenario, Production.Get());
}
