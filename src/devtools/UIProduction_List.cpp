#include "devtools/UIProduction_List.h"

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
#include "devtools/UIProduction_ListItem.h"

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
    for (size_t i = 0; i < scenario->ListSequence.size(); ++i)
        if (auto* item = NewEntry<UIProduction_ListItem>(Content.Get(), ItemTemplate))
            item->SetInfo(scenario->ListSequence[i], i);
}
