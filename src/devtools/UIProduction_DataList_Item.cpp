#include "devtools/UIProduction_DataList_Item.h"

#include "devtools/AuthoringPanelParts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "core/EnumName.h"
#include "core/MessageID.h"
#include "core/MessageManager.h"
#include "game/Audio.h"
#include "devtools/Production_Manager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/kit/Helpers.h"
#include "devtools/UIProduction.h"

using authoring_panel::BackgroundNames;
using authoring_panel::ClearEntries;
using authoring_panel::FieldText;
using authoring_panel::Fill;
using authoring_panel::FindOption;
using authoring_panel::NewEntry;
using authoring_panel::OnClick;
using authoring_panel::SetField;
using authoring_panel::Shown;
using authoring_panel::Tool;

void UIProduction_DataList_Item::SetInfo(std::shared_ptr<Conversation_Scenario> scenario, UIProduction* owner)
{
    _scenario = std::move(scenario);
    _owner = owner;
    if (_scenario)
        GameObject().SetName("Scenario_" + _scenario->ScenarioName);
    if (Label)
        Label->SetText(_scenario ? _scenario->ScenarioName : std::string());
    OnClick(Button, this, [](UIProduction_DataList_Item& item) {
        if (UIProduction* production = item._owner.Get())
            production->SetProdInfo(item._scenario, &item);
        if (item.Label)
            item.Label->SetColor({1, 0, 0, 1});
    });
}
