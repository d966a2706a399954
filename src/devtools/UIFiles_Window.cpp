/*
 * Shows the documents folder and passes button clicks on to the shared authoring tool, which does
 * the exports. The path is read back from the tool after each change, so the label shows what the
 * tool holds and not what was typed.
 */
#include "devtools/UIFiles_Window.h"

#include "devtools/AuthoringPanelParts.h"

#include <charconv>
#include <cmath>

#include "core/EnumName.h"
#include "engine/ui/Button.h"
#include "ui/kit/Helpers.h"

using authoring_panel::FieldText;
using authoring_panel::OnClick;
using authoring_panel::Tool;

// ---- Files window -----------------------------------------------------------------------

void UIFiles_Window::Awake()
{
    if (CurrentClientPath)
        CurrentClientPath->SetText(Tool().GetClientPath().string());
    OnClick(ButtonChangePath, this, [](UIFiles_Window& w) { w.OnClickChangePath(); });
    OnClick(ButtonConvertAllScenarioToCsv, this, [](UIFiles_Window&) { Tool().AllScenarioToCsv(); });
    OnClick(ButtonConvertSelectedScenarioToCsv, this, [](UIFiles_Window&) { Tool().CurScenarioToCsv(); });
    OnClick(ButtonConvertScripToCsv, this, [](UIFiles_Window&) { Tool().ScriptToCsv(); });
}

void UIFiles_Window::OnClickChangePath()
{
    const std::string typed = FieldText(InputClientPath);
    // An empty field leaves the current folder as it is.
    if (typed.empty())
        return;
    Tool().SetClientPath(typed);
    if (CurrentClientPath)
        CurrentClientPath->SetText(Tool().GetClientPath().string());
}
