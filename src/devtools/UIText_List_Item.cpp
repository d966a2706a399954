#include "devtools/UIText_List_Item.h"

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
#include "devtools/UIText.h"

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

void UIText_List_Item::SetInfo(std::shared_ptr<const Conversation_Text> line, UIText* owner)
{
    _line = std::move(line);
    _owner = owner;
    if (_line)
        GameObject().SetName("Line_" + _line->Text_Key);
    if (Label)
        Label->SetText(_line ? _line->Text_Key : std::string());
    OnClick(Button, this, [](UIText_List_Item& item) {
        if (UIText* text = item._owner.Get())
            text->SetTextInfo(item._line);
    });
}
