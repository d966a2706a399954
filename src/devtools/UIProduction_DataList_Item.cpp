/*
 * Binds a list entry to its scenario and makes a click pick it in the owning panel. SetInfo must
 * run before the entry is of use, since it also wires the button.
 */
#include "devtools/UIProduction_DataList_Item.h"

#include "devtools/AuthoringPanelParts.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "core/EnumName.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "ui/kit/Helpers.h"
#include "devtools/UIProduction.h"

using authoring_panel::OnClick;

void UIProduction_DataList_Item::SetInfo(std::shared_ptr<Conversation_Scenario> scenario, UIProduction* owner)
{
    _scenario = std::move(scenario);
    _owner = owner;
    if (_scenario)
        GameObject().SetName("Scenario_" + _scenario->ScenarioName);
    if (Label)
        Label->SetText(_scenario ? _scenario->ScenarioName : std::string());
    OnClick(Button, this, [](UIProduction_DataList_Item& item) {
        // Red is set after SetProdInfo because that call whitens the previously picked label,
        // which is this one when the same entry is clicked twice.
        if (UIProduction* production = item._owner.Get())
            production->SetProdInfo(item._scenario, &item);
        if (item.Label)
            item.Label->SetColor({1, 0, 0, 1});
    });
}
