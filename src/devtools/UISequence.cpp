/*
 * Edits one row of the current scenario. Start fills the dropdowns and registers with the
 * authoring tool: a selected row is loaded into the fields by SetSelectSequence, and a change to
 * the data clears the editor and refreshes the script keys. BuildRow goes the other way and turns
 * the fields into a row for create and modify. Since _selected points at the tool's row, clearing
 * it on each change matters. Tag dropdown indexes are used as enum values, so their order must
 * match.
 */
#include "devtools/UISequence.h"

#include "devtools/AuthoringPanelParts.h"

#include <charconv>
#include <cmath>

#include "core/EnumName.h"
#include "game/Audio.h"
#include "devtools/Production_Manager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "ui/kit/Helpers.h"

namespace
{

// Collects the names of entries with values from 0 to last, in the order EnumEntries gives them.
// Negative values are left out because they cannot be a dropdown index.
template <class E> std::vector<std::string> EnumNames(int32_t last)
{
    std::vector<std::string> names;
    for (const auto& entry : EnumEntries<E>())
        if (static_cast<int32_t>(entry.value) >= 0 && static_cast<int32_t>(entry.value) <= last)
            names.emplace_back(entry.name);
    return names;
}

// Accepts a text only if all of it is a number that fits: "12" and "-3" pass, while "", "12a", "
// 12" and "99999999999" fail. Go by the result and not by out, since "12a" stores 12 before it is
// refused.
bool WholeNumber(const std::string& text, int32_t& out)
{
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && ptr == end;
}

// Highest enum value offered in the target and kind dropdowns.
constexpr int32_t LastTag = 11;

// Compared directly with dropdown indexes, which works as long as the options run from value 0
// upwards without gaps.
constexpr int BgmIndex = static_cast<int>(ProductionTag::BGM);

constexpr int SoundEffectIndex = static_cast<int>(ProductionTag::SoundEffect);

constexpr int BackgroundIndex = static_cast<int>(TargetTag::Background);

} // namespace

using authoring_panel::BackgroundNames;
using authoring_panel::FieldText;
using authoring_panel::Fill;
using authoring_panel::FindOption;
using authoring_panel::OnClick;
using authoring_panel::SetField;
using authoring_panel::Shown;
using authoring_panel::Tool;

// ---- row editor -------------------------------------------------------------------------

void UISequence::Start()
{
    Fill(ObjectNameDrop, EnumNames<TargetTag>(LastTag));
    Fill(DropProdKinds, EnumNames<ProductionTag>(LastTag));
    std::vector<std::string> sounds;
    for (const auto& entry : EnumEntries<Audio>())
        sounds.emplace_back(entry.name);
    Fill(DropResoucesSound, sounds);
    Fill(DropResourcesBackground, authoring_panel::BackgroundNames());
    OnClick(ClearButton, this, [](UISequence& s) { s.OnClickClrear(); });
    OnClick(CreateButton, this, [](UISequence& s) { s.OnClickCreate(); });
    OnClick(ModifyButton, this, [](UISequence& s) { s.OnClickModify(); });
    OnClick(RemoveButton, this, [](UISequence& s) { s.OnClickRemove(); });
    const engine::Ref<UISequence> self(this);
    // These listeners serve changes made in the dropdown itself. Code in this class sets values
    // without notify and therefore updates the dependent fields on its own.
    if (DropProdKinds)
        DropProdKinds->OnValueChanged().AddListener([self](int index) {
            if (self)
                self->OnChangeProdKinds(index);
        });
    if (ObjectNameDrop)
        ObjectNameDrop->OnValueChanged().AddListener([self](int index) {
            if (self)
                self->OnChangeTarget(index);
        });
    Tool().SetChangeCallback([self] {
        if (!self)
            return;
        // Clearing drops the pointer to the selected row, which may no longer be valid after a
        // change.
        self->OnClickClrear();
        self->SetScriptListDown();
    });
    Tool().SetSelectCallback([self](const Conversation_Sequence& row) {
        if (self)
            self->SetSelectSequence(row);
    });
    SetScriptListDown();
    OnClickClrear();
}

// Shows or hides the three inputs that can supply ResourceKey; callers turn on the one that fits
// the row's kind and target.
void UISequence::ShowResource(bool text, bool background, bool sound)
{
    if (InputResourcesTexture)
        InputResourcesTexture->GameObject().SetActive(text);
    if (DropResourcesBackground)
        DropResourcesBackground->GameObject().SetActive(background);
    if (DropResoucesSound)
        DropResoucesSound->GameObject().SetActive(sound);
}

void UISequence::InitInfo()
{
    _selected = nullptr;
    const Production_Manager::ScenarioPtr scenario = Tool().GetCurrentScenario();
    // Suggests the next number: with 4 rows the field shows "5", and without a scenario "0".
    SetField(InputID, scenario ? std::to_string(scenario->ListSequence.size() + 1) : std::string("0"));
    if (SkipToggle)
        SkipToggle->SetIsOnWithoutNotify(false);
    for (const auto* drop : {&ObjectNameDrop, &DropProdKinds, &DropProd, &DropScript, &DropResoucesSound})
        if (engine::ui::Dropdown* d = drop->Get())
        {
            // Set without notify, so the change handlers do not run halfway through the reset.
            d->SetValueWithoutNotify(0);
            d->RefreshShownValue();
        }
    SetField(InputResourcesTexture, {});
    SetField(InputEmotion, {});
    SetField(InputValue, {});
    // Matches the reset dropdowns by going back to the plain text input for the resource.
    ShowResource(true, false, false);
}

void UISequence::OnClickClrear()
{
    InitInfo();
    kit::Show(Create, true);
    kit::Show(Modify, false);
    kit::Show(Remove, false);
}

// Reads the fields into row and returns false if the ID is not a whole number, which makes create
// and modify stop without touching the scenario.
bool UISequence::BuildRow(Conversation_Sequence& row) const
{
    if (!WholeNumber(FieldText(InputID), row.SeqId))
        return false;
    row.IsSkipPoint = SkipToggle && SkipToggle->IsOn();
    // A missing dropdown or an unknown name gives None instead of failing the whole row.
    row.TargetObjectTag = EnumFromString<TargetTag>(ObjectNameDrop ? Shown(*ObjectNameDrop) : "").value_or(TargetTag::None);
    row.ProdTag = EnumFromString<ProductionTag>(DropProdKinds ? Shown(*DropProdKinds) : "").value_or(ProductionTag::None);
    row.ProductionKey = DropProd ? Shown(*DropProd) : std::string();
    row.Emotion = FieldText(InputEmotion);
    row.ScriptKey = DropScript ? Shown(*DropScript) : std::string();
    row.Value = FieldText(InputValue);
    // The kind is tested before the target, so a BGM row aimed at Background takes its resource
    // from the sound list.
    if (row.ProdTag == ProductionTag::BGM || row.ProdTag == ProductionTag::SoundEffect)
        row.ResourceKey = DropResoucesSound ? Shown(*DropResoucesSound) : std::string();
    else if (row.TargetObjectTag == TargetTag::Background)
        row.ResourceKey = DropResourcesBackground ? Shown(*DropResourcesBackground) : std::string();
    else
        row.ResourceKey = FieldText(InputResourcesTexture);
    return true;
}

void UISequence::OnClickCreate()
{
    Conversation_Sequence row;
    if (!BuildRow(row))
        return;
    Tool().AddScequence(row);
    OnClickClrear();
}

void UISequence::OnClickModify()
{
    Conversation_Sequence row;
    // The pointer is tested first, so nothing is built when no row is selected.
    if (_selected == nullptr || !BuildRow(row))
        return;
    Tool().ModifySequence(*_selected, row);
}

void UISequence::OnClickRemove()
{
    if (_selected != nullptr)
        Tool().RemoveSequence(*_selected);
}

void UISequence::OnChangeProdKinds(int index)
{
    if (index == BgmIndex || index == SoundEffectIndex)
    {
        if (InputResourcesTexture)
            InputResourcesTexture->GameObject().SetActive(false);
        if (DropResoucesSound)
            DropResoucesSound->GameObject().SetActive(true);
    }
    else
    {
        // The target decides between background list and text input only for kinds without sound.
        const bool background = ObjectNameDrop && Shown(*ObjectNameDrop) == "Background";
        ShowResource(!background, background, false);
    }
    // The production keys depend on the kind, so they are rebuilt on every change of it.
    SetProdKeyDropList();
}

// For the sound kinds the resource comes from the sound list whatever the target is, so a new
// target leaves the inputs alone.
void UISequence::OnChangeTarget(int index)
{
    const std::string kind = DropProdKinds ? Shown(*DropProdKinds) : std::string();
    if (kind == "SoundEffect" || kind == "BGM")
        return;
    ShowResource(index != BackgroundIndex, index == BackgroundIndex, false);
}

// Offers the keys that belong to the shown kind. Kinds other than Color and Fade get an empty
// list, and the first option is chosen after each rebuild.
void UISequence::SetProdKeyDropList()
{
    engine::ui::Dropdown* drop = DropProd.Get();
    if (drop == nullptr)
        return;
    drop->ClearOptions();
    const std::string kind = DropProdKinds ? Shown(*DropProdKinds) : std::string();
    if (kind == "Color")
        drop->AddOptions(std::vector<std::string>{"White", "Black", "Half", "White_Slow", "Black_Slow"});
    else if (kind == "Fade")
        drop->AddOptions(std::vector<std::string>{"Out_Immedi", "In_Immedi", "In", "Out"});
    drop->SetValueWithoutNotify(0);
    drop->RefreshShownValue();
}

// Rebuilds the script keys for the current scenario; with no scenario the list is left empty.
void UISequence::SetScriptListDown()
{
    engine::ui::Dropdown* drop = DropScript.Get();
    if (drop == nullptr)
        return;
    drop->ClearOptions();
    const Production_Manager::ScenarioPtr scenario = Tool().GetCurrentScenario();
    if (scenario)
    {
        std::vector<std::string> keys;
        // Keys containing "null" come first, so one of them is the default when there are any.
        // Keys containing the scenario's name follow.
        for (const auto& [key, line] : Tool().GetTextList())
            if (key.find("null") != std::string::npos)
                keys.push_back(key);
        for (const auto& [key, line] : Tool().GetTextList())
            if (key.find(scenario->ScenarioName) != std::string::npos)
                keys.push_back(key);
        drop->AddOptions(keys);
    }
    drop->SetValueWithoutNotify(0);
    drop->RefreshShownValue();
}

// Loads a row into the fields and switches to modify and remove. The kind has to be set before the
// production keys are rebuilt, and those before the row's own key is looked up.
void UISequence::SetSelectSequence(const Conversation_Sequence& row)
{
    kit::Show(Create, false);
    kit::Show(Modify, true);
    kit::Show(Remove, true);
    // Keeps the address, not a copy, because modify and remove hand this same row back to the
    // tool.
    _selected = &row;
    SetField(InputID, std::to_string(row.SeqId));
    if (SkipToggle)
        SkipToggle->SetIsOnWithoutNotify(row.IsSkipPoint);
    const auto set = [](const engine::Ref<engine::ui::Dropdown>& drop, int index) {
        // A negative index leaves the dropdown as it was, for instance when a lookup finds no
        // option.
        if (engine::ui::Dropdown* d = drop.Get(); d != nullptr && index >= 0)
        {
            d->SetValueWithoutNotify(index);
            d->RefreshShownValue();
        }
    };
    set(ObjectNameDrop, static_cast<int>(row.TargetObjectTag));
    set(DropProdKinds, static_cast<int>(row.ProdTag));
    SetField(InputValue, row.Value);
    SetField(InputEmotion, row.Emotion);
    if (DropScript)
        set(DropScript, FindOption(*DropScript, row.ScriptKey));
    if (row.ProdTag == ProductionTag::BGM || row.ProdTag == ProductionTag::SoundEffect)
    {
        ShowResource(false, false, true);
        if (DropResoucesSound)
            set(DropResoucesSound, FindOption(*DropResoucesSound, row.ResourceKey));
    }
    else
    {
        const bool background = row.TargetObjectTag == TargetTag::Background;
        ShowResource(!background, background, false);
        if (background && DropResourcesBackground)
        {
            // The last option of that name, when several are.
            const auto& options = DropResourcesBackground->Options();
            // The test comes before the decrement: with three options i runs 2, 1, 0, and an empty
            // list never enters the body.
            for (size_t i = options.size(); i-- > 0;)
                if (options[i].text == row.ResourceKey)
                {
                    set(DropResourcesBackground, static_cast<int>(i));
                    break;
                }
        }
        // The text input gets the key for a background row too, although it is hidden then.
        SetField(InputResourcesTexture, row.ResourceKey);
    }
    // The handlers did not run for the values set above, so the key list still belongs to the
    // earlier kind until this call.
    SetProdKeyDropList();
    if (DropProd)
        set(DropProd, FindOption(*DropProd, row.ProductionKey));
}
