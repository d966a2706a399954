/*
 * Edits the stored position and scale of one character key. Awake fills the dropdown with the
 * tool's keys, ShowEntry copies the chosen key's entry into four fields, and Save parses those
 * fields and hands the result back to the tool. The key is read from the dropdown each time, so no
 * selection is stored here.
 */
#include "devtools/UIStoryTool_PositionWindow.h"

#include "devtools/AuthoringPanelParts.h"

#include <charconv>
#include <cmath>

#include "core/EnumName.h"
#include "devtools/Production_Manager.h"
#include "engine/Log.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"

using authoring_panel::FieldText;
using authoring_panel::Fill;
using authoring_panel::OnClick;
using authoring_panel::SetField;
using authoring_panel::Shown;
using authoring_panel::Tool;

void UIStoryTool_PositionWindow::Awake()
{
    // Init has to come before PosList, which supplies the dropdown's keys.
    Tool().Init();
    std::vector<std::string> keys;
    for (const auto& [key, position] : Tool().PosList())
        keys.push_back(key);
    Fill(DropDown_Character, keys);
    ShowEntry();
    // The listener holds a Ref and tests it, so a change that arrives after this component is gone
    // does nothing.
    if (DropDown_Character)
        DropDown_Character->OnValueChanged().AddListener([self = engine::Ref<UIStoryTool_PositionWindow>(this)](int) {
            if (self)
                self->ShowEntry();
        });
    OnClick(Button_Init, this, [](UIStoryTool_PositionWindow& w) { w.ShowEntry(); });
    OnClick(Button_Save, this, [](UIStoryTool_PositionWindow& w) { w.Save(); });
}

void UIStoryTool_PositionWindow::ShowEntry()
{
    const std::string key = DropDown_Character ? Shown(*DropDown_Character) : std::string();
    const std::shared_ptr<const Story_Position> entry = key.empty() ? nullptr : Tool().GetStory_Position(key);
    // Without an entry the result is "0" whatever the argument; the conditional arguments below
    // keep a null entry from being dereferenced.
    const auto number = [&entry](float value) {
        return entry ? Production_Manager::PositionNumber(value) : std::string("0");
    };
    SetField(Input_PosX, number(entry ? entry->Posistion.x : 0));
    SetField(Input_PosY, number(entry ? entry->Posistion.y : 0));
    SetField(Input_ScaleX, number(entry ? entry->Scale.x : 0));
    SetField(Input_ScaleY, number(entry ? entry->Scale.y : 0));
}

void UIStoryTool_PositionWindow::Save()
{
    const std::string key = DropDown_Character ? Shown(*DropDown_Character) : std::string();
    float x = 0, y = 0, sx = 0, sy = 0;
    // All four numbers are parsed into locals before anything is stored, so one bad field leaves
    // the whole entry as it was.
    if (!Production_Manager::ReadDecimal(FieldText(Input_PosX), x) || !Production_Manager::ReadDecimal(FieldText(Input_PosY), y) ||
        !Production_Manager::ReadDecimal(FieldText(Input_ScaleX), sx) ||
        !Production_Manager::ReadDecimal(FieldText(Input_ScaleY), sy))
    {
        engine::Log::Warning("the position of " + key + " is not saved: a field holds no decimal number");
        return;
    }
    // Null for a key with no entry yet. The local pointer keeps the old entry alive for the whole
    // save call.
    const std::shared_ptr<const Story_Position> stored = key.empty() ? nullptr : Tool().GetStory_Position(key);
    Story_Position updated{key, {x, y, 0}, {sx, sy, 0}};
    Tool().SaveCharacterPosition(stored.get(), updated);
}
