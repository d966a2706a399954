#include "devtools/UIText_List.h"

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
#include "devtools/UIText_List_Item.h"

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
    ClearEntries(Content.Get());
    for (const auto& [key, line] : Tool().GetTextList())
        if (auto* item = NewEntry<UIText_List_Item>(Content.Get(), ItemTemplate))
            item->SetInfo(line, Text.Get());
}
