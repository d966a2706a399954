/*
 * Declares the scenario panel and the selection it shares with the list entries. An entry calls
 * SetProdInfo to become the picked one, and the button handlers then work on that selection.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "story/StoryRecords.h"
#include "devtools/UIProduction_DataList_Item.h"

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class InputField;
} // namespace ui
} // namespace engine

/// The scenario file panel: name, row count, search, and create, load, rename, delete.
class UIProduction : public engine::Component
{
public:
    // Delay passed to DelayedCall between a reload and collecting the list entries.
    static constexpr float ArrDelay = 0.1f;

    engine::Ref<engine::ui::InputField> InputScenarioName;
    engine::Ref<engine::ui::InputField> InputProductionCount;
    engine::Ref<engine::ui::InputField> InputSearch;
    engine::Ref<engine::GameObject> Content;
    engine::Ref<engine::GameObject> Create;
    engine::Ref<engine::GameObject> Modify;
    engine::Ref<engine::GameObject> Remove;
    engine::Ref<engine::ui::Button> CreateButton;
    engine::Ref<engine::ui::Button> LoadScenarioButton;
    engine::Ref<engine::ui::Button> ModifyButton;
    engine::Ref<engine::ui::Button> RemoveButton;
    engine::Ref<engine::ui::Button> ClearButton;
    engine::Ref<engine::ui::Button> SearchButton;
    engine::Ref<engine::ui::Button> SearchResetButton;
    engine::Ref<engine::ui::Button> ReloadButton;

    void OnClickCreate();
    void OnClickLoadScenario();
    void OnClickModify();
    void OnClickRemove();
    void OnClickClear();
    void SearchScenario();
    void SearchReset();
    void ReLoadScenario();
    void SetScenarioArr();
    void SetProdInfo(std::shared_ptr<Conversation_Scenario> scenario, UIProduction_DataList_Item* entry);
    const std::shared_ptr<Conversation_Scenario>& Picked() const { return _picked; }

protected:
    void Awake() override;
    void Start() override;

private:
    // Null while nothing is picked; rename, remove and load all refuse to run then.
    std::shared_ptr<Conversation_Scenario> _picked;
    // Kept only to recolour the label when another entry is picked.
    engine::Ref<UIProduction_DataList_Item> _pickedEntry;
    // Entries that search shows and hides, as collected by the last SetScenarioArr; each Ref is
    // checked before use because the list can be rebuilt in between.
    std::vector<engine::Ref<engine::GameObject>> _scenarioArr;
};
