/*
 * Runs the scenario panel on top of the shared authoring tool. A list entry hands its scenario to
 * SetProdInfo, which makes it the picked one and switches the panel from creating to renaming and
 * removing; OnClickClear switches it back. Picking alone does not change the tool's current
 * scenario: that takes OnClickLoadScenario. Search works on a separate array of list entries,
 * which ReLoadScenario refreshes.
 */
#include "devtools/UIProduction.h"

#include "devtools/AuthoringPanelParts.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "core/EnumName.h"
#include "core/MessageID.h"
#include "core/MessageManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "ui/kit/Helpers.h"
#include "devtools/UIProduction_DataList_Item.h"

using authoring_panel::FieldText;
using authoring_panel::OnClick;
using authoring_panel::SetField;
using authoring_panel::Tool;

// ---- scenario panel ---------------------------------------------------------------------

void UIProduction::Awake()
{
    // The callback is kept by the tool, so it holds a Ref and tests it before use instead of
    // relying on this.
    const engine::Ref<UIProduction> self(this);
    Tool().SetChangeCallback([self] {
        if (self)
            self->OnClickClear();
    });
}

void UIProduction::Start()
{
    OnClick(CreateButton, this, [](UIProduction& p) { p.OnClickCreate(); });
    OnClick(LoadScenarioButton, this, [](UIProduction& p) { p.OnClickLoadScenario(); });
    OnClick(ModifyButton, this, [](UIProduction& p) { p.OnClickModify(); });
    OnClick(RemoveButton, this, [](UIProduction& p) { p.OnClickRemove(); });
    OnClick(ClearButton, this, [](UIProduction& p) { p.OnClickClear(); });
    OnClick(SearchButton, this, [](UIProduction& p) { p.SearchScenario(); });
    OnClick(SearchResetButton, this, [](UIProduction& p) { p.SearchReset(); });
    OnClick(ReloadButton, this, [](UIProduction& p) { p.ReLoadScenario(); });
    // Puts the panel into its create state, with nothing picked.
    OnClickClear();
}

void UIProduction::OnClickCreate()
{
    const std::string name = FieldText(InputScenarioName);
    if (name.empty())
    {
        engine::Log::Error("Scenario Name Is Empty");
        return;
    }
    Tool().CreateScenario(name, {});
    Tool().LoadScenarioByFolder();
}

void UIProduction::OnClickLoadScenario()
{
    MessageManager::SendMessageImmediate(MessageID::Call_Popup_ShowToast, engine::Payload(std::string("시나리오 로드 중")));
    // The load button acts on the picked entry, not on the name typed in the field.
    if (!_picked)
    {
        engine::Log::Error("Please Select Scenario");
        return;
    }
    Tool().SetCurrentScenario(_picked);
    MessageManager::SendMessageImmediate(MessageID::Call_Popup_ShowToast, engine::Payload(std::string("시나리오 로드 성공")));
}

void UIProduction::OnClickModify()
{
    const std::string name = FieldText(InputScenarioName);
    if (!_picked || name.empty())
    {
        engine::Log::Warning("Scenario Name Change Failed");
        return;
    }
    // The folder is read again only when the tool reports that the rename worked.
    if (Tool().ModifyScenarioName(*_picked, name))
        Tool().LoadScenarioByFolder();
}

void UIProduction::OnClickRemove()
{
    if (!_picked)
    {
        engine::Log::Warning("Scenario is Not Selected");
        return;
    }
    // The local copy keeps the scenario alive for the whole call, even if the change callback runs
    // meanwhile and OnClickClear resets _picked.
    const std::shared_ptr<Conversation_Scenario> picked = _picked;
    Tool().DeleteScenario(*picked);
}

void UIProduction::OnClickClear()
{
    // Both parts of the selection go together, so no entry stays on record without its scenario.
    _picked = nullptr;
    _pickedEntry = {};
    kit::Show(Create, true);
    kit::Show(Remove, false);
    kit::Show(Modify, false);
    SetField(InputScenarioName, {});
    SetField(InputProductionCount, {});
}

void UIProduction::SearchScenario()
{
    const std::string text = FieldText(InputSearch);
    for (const auto& ref : _scenarioArr)
        if (engine::GameObject* entry = ref.Get())
        {
            auto* item = entry->GetComponent<UIProduction_DataList_Item>();
            const std::string label = item && item->Label ? item->Label->GetText() : std::string();
            // The match is case-sensitive and may sit anywhere in the label: "ap" keeps
            // "Chapter1". An empty search text is found in every label and shows all entries,
            // while an entry without a label matches only that.
            entry->SetActive(label.find(text) != std::string::npos);
        }
}

void UIProduction::SearchReset()
{
    SetField(InputSearch, {});
    for (const auto& ref : _scenarioArr)
        if (engine::GameObject* entry = ref.Get())
            entry->SetActive(true);
}

void UIProduction::ReLoadScenario()
{
    Tool().LoadScenarioByFolder();
    // The array is collected after a delay, to give the list time to rebuild its entries. The Ref
    // covers a panel that goes away before then.
    engine::tween::DelayedCall(ArrDelay, [self = engine::Ref<UIProduction>(this)] {
        if (self)
            self->SetScenarioArr();
    });
}

void UIProduction::SetScenarioArr()
{
    // Entries already marked for destruction may still be children of Content, so they are
    // skipped; otherwise search would work on the old list.
    _scenarioArr.clear();
    if (engine::GameObject* content = Content.Get())
        for (size_t i = 0; i < content->ChildCount(); ++i)
            if (engine::GameObject* child = content->GetChild(i); !child->IsDestroyPending())
                _scenarioArr.emplace_back(child);
}

void UIProduction::SetProdInfo(std::shared_ptr<Conversation_Scenario> scenario, UIProduction_DataList_Item* entry)
{
    kit::Show(Create, false);
    kit::Show(Remove, true);
    kit::Show(Modify, true);
    // The earlier entry turns white again before _pickedEntry is overwritten, as its Ref is lost
    // after that.
    if (UIProduction_DataList_Item* before = _pickedEntry.Get(); before != nullptr && before->Label)
        before->Label->SetColor({1, 1, 1, 1});
    _pickedEntry = entry;
    _picked = std::move(scenario);
    SetField(InputScenarioName, _picked ? _picked->ScenarioName : std::string());
    // The count is the number of rows, so a scenario with 12 rows shows "12"; a null scenario
    // leaves the field empty.
    SetField(InputProductionCount, _picked ? std::to_string(_picked->ListSequence.size()) : std::string());
}
