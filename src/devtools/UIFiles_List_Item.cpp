/*
 * Stores a file entry's index and name and writes the name to the label when there is one.
 */
#include "devtools/UIFiles_List_Item.h"

#include "devtools/AuthoringPanelParts.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "core/EnumName.h"
#include "engine/ui/Button.h"
#include "ui/kit/Helpers.h"

void UIFiles_List_Item::SetInfo(int index, std::string name)
{
    _index = index;
    _name = std::move(name);
    if (Label)
        Label->SetText(_name);
}
