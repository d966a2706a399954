/*
 * Ties one list entry to a dialogue line: SetInfo keeps the line and its editor and labels the
 * entry with the key, and a click passes the line to the editor.
 */
#include "devtools/UIText_List_Item.h"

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
#include "devtools/UIText.h"

using authoring_panel::OnClick;

void UIText_List_Item::SetInfo(std::shared_ptr<const Conversation_Text> line, UIText* owner)
{
    _line = std::move(line);
    _owner = owner;
    if (_line)
        GameObject().SetName("Line_" + _line->Text_Key);
    if (Label)
        Label->SetText(_line ? _line->Text_Key : std::string());
    // Both members are read at the time of the click, and a null owner makes it do nothing.
    OnClick(Button, this, [](UIText_List_Item& item) {
        if (UIText* text = item._owner.Get())
            text->SetTextInfo(item._line);
    });
}
