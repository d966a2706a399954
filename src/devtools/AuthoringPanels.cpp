/*
 * Connects the authoring tool's controls to Production_Manager, which holds the scenarios, rows,
 * lines and positions being edited. The list panels build one entry per item from a template;
 * clicking an entry hands its item to the matching editor, directly or through the manager, and
 * the editor's buttons send the edited values back. Editors and lists register change callbacks
 * that drop the selection or rebuild the entries, because both may refer to data that has been
 * replaced. Option lists built from enums are addressed by enum value, so their order has to
 * follow the enum.
 */
#include "devtools/AuthoringPanels.h"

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

namespace
{

using authoring_panel::FindOption;
using authoring_panel::Shown;

Production_Manager& Tool() { return Production_Manager::Instance(); }

// The listener holds an engine::Ref instead of the raw owner, so a click after the panel is
// destroyed does nothing. Each call adds another listener, so bind a button once per panel.
template <class T, class F> void OnClick(const engine::Ref<engine::ui::Button>& button, T* owner, F click)
{
    if (engine::ui::Button* b = button.Get())
        b->OnClick().AddListener([self = engine::Ref<T>(owner), click] {
            if (self)
                click(*self.Get());
        });
}

void SetField(const engine::Ref<engine::ui::InputField>& field, std::string text)
{
    if (engine::ui::InputField* f = field.Get())
        f->SetText(std::move(text));
}

std::string FieldText(const engine::Ref<engine::ui::InputField>& field)
{
    return field ? field->GetText() : std::string();
}

// Keeps the names whose value lies in 0 to last. The panels use an option's index as the enum
// value, so the entries have to run from 0 without gaps; a missing value would shift the later
// options.
template <class E> std::vector<std::string> EnumNames(int32_t last)
{
    std::vector<std::string> names;
    for (const auto& entry : EnumEntries<E>())
        if (static_cast<int32_t>(entry.value) >= 0 && static_cast<int32_t>(entry.value) <= last)
            names.emplace_back(entry.name);
    return names;
}

// Selects the first option without notifying, so the OnValueChanged listeners stay quiet and the
// caller has to update whatever depends on the selection.
void Fill(const engine::Ref<engine::ui::Dropdown>& drop, const std::vector<std::string>& options)
{
    if (engine::ui::Dropdown* d = drop.Get())
    {
        d->ClearOptions();
        d->AddOptions(options);
        d->SetValueWithoutNotify(0);
        d->RefreshShownValue();
    }
}

/// Empties a list: its entries are skipped from now on and destroyed at the end of the frame.
void ClearEntries(engine::GameObject* content)
{
    if (content == nullptr)
        return;
    // Counting up relies on destruction waiting for the end of the frame; if children left at
    // once, the rest would move down and be skipped.
    for (size_t i = 0; i < content->ChildCount(); ++i)
        engine::GameObject::Destroy(content->GetChild(i));
}

// Returns null if the list or template is missing, or if the new object has no T, so callers test
// the result before they call SetInfo.
template <class T> T* NewEntry(engine::GameObject* content, const std::string& name)
{
    if (content == nullptr || !engine::Templates::Exists(name))
        return nullptr;
    engine::GameObject* entry = engine::Templates::Instantiate(name, content);
    if (entry == nullptr)
        return nullptr;
    entry->Transform().SetLocalScale({1, 1, 1});
    return entry->GetComponent<T>();
}

// Accepts text only if from_chars consumes all of it and the number fits int32_t: "12" gives 12,
// while "", "12a" and " 12" are refused. With "12a", out has already been set to 12, so use it
// only on true.
bool WholeNumber(const std::string& text, int32_t& out)
{
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && ptr == end;
}

constexpr int32_t LastTag = 11;
// Compared with a dropdown's index, which works because EnumNames lists the tags by value from 0.
constexpr int BgmIndex = static_cast<int>(ProductionTag::BGM);
constexpr int SoundEffectIndex = static_cast<int>(ProductionTag::SoundEffect);
constexpr int BackgroundIndex = static_cast<int>(TargetTag::Background);

} // namespace

// ---- helpers ----------------------------------------------------------------------------

std::string authoring_panel::Shown(const engine::ui::Dropdown& drop)
{
    // An empty list can still report value 0, so the range is checked before the lookup and the
    // result is then an empty text.
    const auto& options = drop.Options();
    const int value = drop.Value();
    return value >= 0 && static_cast<size_t>(value) < options.size() ? options[static_cast<size_t>(value)].text
                                                                     : std::string();
}

int authoring_panel::FindOption(const engine::ui::Dropdown& drop, const std::string& text)
{
    const auto& options = drop.Options();
    for (size_t i = 0; i < options.size(); ++i)
        if (options[i].text == text)
            return static_cast<int>(i);
    return -1;
}

std::vector<std::string> authoring_panel::BackgroundNames()
{
    return engine::Resources::List("StoryImages/Backgrounds", ".png");
}

// ---- row editor -------------------------------------------------------------------------

void UISequence::Start()
{
    // The lists are filled before the listeners are added, and the two calls at the end bring the
    // form to its starting state.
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
    // The selected row is dropped first, since a change may have moved or removed it; then the
    // script keys are rebuilt for the current scenario.
    Tool().SetChangeCallback([self] {
        if (!self)
            return;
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

// Switches the three controls that share the resource key. Callers pass exactly one true, for the
// control that BuildRow reads for that kind and target.
void UISequence::ShowResource(bool text, bool background, bool sound)
{
    if (InputResourcesTexture)
        InputResourcesTexture->GameObject().SetActive(text);
    if (DropResourcesBackground)
        DropResourcesBackground->GameObject().SetActive(background);
    if (DropResoucesSound)
        DropResoucesSound->GameObject().SetActive(sound);
}

// Empties the form and forgets the selected row. The ID field proposes the next number: with 4
// rows it shows 5, and without a scenario 0.
void UISequence::InitInfo()
{
    _selected = nullptr;
    const Production_Manager::ScenarioPtr scenario = Tool().GetCurrentScenario();
    SetField(InputID, scenario ? std::to_string(scenario->ListSequence.size() + 1) : std::string("0"));
    if (SkipToggle)
        SkipToggle->SetIsOnWithoutNotify(false);
    // These resets do not notify, so OnChangeTarget and OnChangeProdKinds do not run; the
    // ShowResource call at the end restores the free text control instead.
    for (const auto* drop : {&ObjectNameDrop, &DropProdKinds, &DropProd, &DropScript, &DropResoucesSound})
        if (engine::ui::Dropdown* d = drop->Get())
        {
            d->SetValueWithoutNotify(0);
            d->RefreshShownValue();
        }
    SetField(InputResourcesTexture, {});
    SetField(InputEmotion, {});
    SetField(InputValue, {});
    ShowResource(true, false, false);
}

void UISequence::OnClickClrear()
{
    InitInfo();
    kit::Show(Create, true);
    kit::Show(Modify, false);
    kit::Show(Remove, false);
}

// Returns false if the ID is not a whole number; row is then incomplete and the callers drop it.
// Names that match no tag become None.
bool UISequence::BuildRow(Conversation_Sequence& row) const
{
    if (!WholeNumber(FieldText(InputID), row.SeqId))
        return false;
    row.IsSkipPoint = SkipToggle && SkipToggle->IsOn();
    row.TargetObjectTag = EnumFromString<TargetTag>(ObjectNameDrop ? Shown(*ObjectNameDrop) : "").value_or(TargetTag::None);
    row.ProdTag = EnumFromString<ProductionTag>(DropProdKinds ? Shown(*DropProdKinds) : "").value_or(ProductionTag::None);
    row.ProductionKey = DropProd ? Shown(*DropProd) : std::string();
    row.Emotion = FieldText(InputEmotion);
    row.ScriptKey = DropScript ? Shown(*DropScript) : std::string();
    row.Value = FieldText(InputValue);
    // The kind decides before the target: with kind BGM and target Background, the key comes from
    // the sound list, not the background list.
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

// The new row is built from the form alone, not from a copy of _selected, so it carries defaults
// for whatever BuildRow does not set.
void UISequence::OnClickModify()
{
    Conversation_Sequence row;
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
        // The target keeps its selection when the kind changes, so it is read again here: going
        // from BGM to Text with target Background shows the background list.
        const bool background = ObjectNameDrop && Shown(*ObjectNameDrop) == "Background";
        ShowResource(!background, background, false);
    }
    SetProdKeyDropList();
}

// The sound kinds keep the sound list whatever the target is, in line with the order of choice in
// BuildRow.
void UISequence::OnChangeTarget(int index)
{
    const std::string kind = DropProdKinds ? Shown(*DropProdKinds) : std::string();
    if (kind == "SoundEffect" || kind == "BGM")
        return;
    ShowResource(index != BackgroundIndex, index == BackgroundIndex, false);
}

// Offers the keys of the shown kind. Kinds other than Color and Fade leave the list empty, and
// BuildRow then stores an empty ProductionKey.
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

// Lists keys containing "null" first, then those containing the scenario's name. Matching is by
// substring, so scenario "Ch1" also lists the keys of "Ch10", and a key that contains both texts
// appears twice. Without a scenario the list stays empty.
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

// Loads a row into the form for Modify and Remove. Only its address is kept, so the row has to
// stay in place while selected; the change callback clears the pointer through OnClickClrear.
void UISequence::SetSelectSequence(const Conversation_Sequence& row)
{
    kit::Show(Create, false);
    kit::Show(Modify, true);
    kit::Show(Remove, true);
    _selected = &row;
    SetField(InputID, std::to_string(row.SeqId));
    if (SkipToggle)
        SkipToggle->SetIsOnWithoutNotify(row.IsSkipPoint);
    // A negative index, FindOption's answer for a missing text, leaves the dropdown as it was.
    // Nothing is notified, so the code below updates the dependent controls itself.
    const auto set = [](const engine::Ref<engine::ui::Dropdown>& drop, int index) {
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
            // Counts down from the end: with 3 options i takes 2, 1 and 0, and with none the body
            // does not run.
            for (size_t i = options.size(); i-- > 0;)
                if (options[i].text == row.ResourceKey)
                {
                    set(DropResourcesBackground, static_cast<int>(i));
                    break;
                }
        }
        SetField(InputResourcesTexture, row.ResourceKey);
    }
    // Has to follow the selection of the kind, which decides the options, and come before the
    // lookup below, because rebuilding the list resets it to the first option.
    SetProdKeyDropList();
    if (DropProd)
        set(DropProd, FindOption(*DropProd, row.ProductionKey));
}

// ---- scenario panel ---------------------------------------------------------------------

void UIProduction::Awake()
{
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

// Makes the picked scenario the current one, which the row list and row editor read. Picking an
// entry in the list only fills this panel.
void UIProduction::OnClickLoadScenario()
{
    MessageManager::SendMessageImmediate(MessageID::Call_Popup_ShowToast, engine::Payload(std::string("시나리오 로드 중")));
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
    // The folder is loaded again only if the rename reports success.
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
    // This copy keeps the scenario alive while DeleteScenario uses the reference: a change
    // callback run in between would reset _picked, which may be the last other owner.
    const std::shared_ptr<Conversation_Scenario> picked = _picked;
    Tool().DeleteScenario(*picked);
}

void UIProduction::OnClickClear()
{
    _picked = nullptr;
    _pickedEntry = {};
    kit::Show(Create, true);
    kit::Show(Remove, false);
    kit::Show(Modify, false);
    SetField(InputScenarioName, {});
    SetField(InputProductionCount, {});
}

// Matches by substring, case included, and an empty search shows every entry. It covers the
// entries gathered by the last SetScenarioArr and skips those destroyed since.
void UIProduction::SearchScenario()
{
    const std::string text = FieldText(InputSearch);
    for (const auto& ref : _scenarioArr)
        if (engine::GameObject* entry = ref.Get())
        {
            auto* item = entry->GetComponent<UIProduction_DataList_Item>();
            const std::string label = item && item->Label ? item->Label->GetText() : std::string();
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

// The entries for the search are collected ArrDelay later, which gives the list time to rebuild
// after the folder is loaded.
void UIProduction::ReLoadScenario()
{
    Tool().LoadScenarioByFolder();
    engine::tween::DelayedCall(ArrDelay, [self = engine::Ref<UIProduction>(this)] {
        if (self)
            self->SetScenarioArr();
    });
}

void UIProduction::SetScenarioArr()
{
    _scenarioArr.clear();
    // Replaced entries stay under Content until the end of the frame, so old and new ones can
    // stand side by side; the pending ones are left out.
    if (engine::GameObject* content = Content.Get())
        for (size_t i = 0; i < content->ChildCount(); ++i)
            if (engine::GameObject* child = content->GetChild(i); !child->IsDestroyPending())
                _scenarioArr.emplace_back(child);
}

// The label picked before turns white here, and the clicked entry colours its own label red after
// this returns. In that order, clicking the same entry twice leaves it red.
void UIProduction::SetProdInfo(std::shared_ptr<Conversation_Scenario> scenario, UIProduction_DataList_Item* entry)
{
    kit::Show(Create, false);
    kit::Show(Remove, true);
    kit::Show(Modify, true);
    if (UIProduction_DataList_Item* before = _pickedEntry.Get(); before != nullptr && before->Label)
        before->Label->SetColor({1, 1, 1, 1});
    _pickedEntry = entry;
    _picked = std::move(scenario);
    SetField(InputScenarioName, _picked ? _picked->ScenarioName : std::string());
    SetField(InputProductionCount, _picked ? std::to_string(_picked->ListSequence.size()) : std::string());
}

// Meant to run once for each new entry, since every call adds a click listener; SetListItem makes
// new entries instead of refilling old ones.
void UIProduction_DataList_Item::SetInfo(std::shared_ptr<Conversation_Scenario> scenario, UIProduction* owner)
{
    _scenario = std::move(scenario);
    _owner = owner;
    if (_scenario)
        GameObject().SetName("Scenario_" + _scenario->ScenarioName);
    if (Label)
        Label->SetText(_scenario ? _scenario->ScenarioName : std::string());
    OnClick(Button, this, [](UIProduction_DataList_Item& item) {
        if (UIProduction* production = item._owner.Get())
            production->SetProdInfo(item._scenario, &item);
        if (item.Label)
            item.Label->SetColor({1, 0, 0, 1});
    });
}

void UIProduction_DataList::Awake()
{
    // The callback covers later changes only, so the list is built once here from the scenarios
    // already loaded.
    const engine::Ref<UIProduction_DataList> self(this);
    Tool().SetChangeCallback([self] {
        if (self)
            self->SetListItem();
    });
    SetListItem();
}

void UIProduction_DataList::SetListItem()
{
    ClearEntries(Content.Get());
    for (const auto& [name, scenario] : Tool().GetScenarioList())
        if (auto* item = NewEntry<UIProduction_DataList_Item>(Content.Get(), ItemTemplate))
            item->SetInfo(scenario, Production.Get());
}

// ---- row list ---------------------------------------------------------------------------

void UIProduction_ListItem::SetInfo(const Conversation_Sequence& row, size_t position)
{
    // Keeps the address of a row inside ListSequence, not a copy. Adding, removing or reordering
    // rows can make it stale, so ResetItems has to rebuild the entries afterwards. position is the
    // zero-based place in the list, separate from SeqId.
    _row = &row;
    _position = position;
    GameObject().SetName("Row_" + std::to_string(row.SeqId));
    if (IDNumber)
        IDNumber->SetText(std::to_string(row.SeqId));
    if (TargetObjectName)
        TargetObjectName->SetText(std::string(EnumToString(row.TargetObjectTag)));
    if (Tag)
        Tag->SetText(std::string(EnumToString(row.ProdTag)));
    if (ProductionKey)
    {
        switch (row.ProdTag)
        {
        case ProductionTag::Text: ProductionKey->SetText(row.ScriptKey); break;
        case ProductionTag::Emotion: ProductionKey->SetText(row.Emotion); break;
        case ProductionTag::Delay: ProductionKey->SetText(row.ProductionKey); break;
        default: ProductionKey->SetText(row.ResourceKey); break;
        }
    }
    kit::Show(SkipPoint, row.IsSkipPoint);
    // Picks the background by kind, with 0 for kinds not listed. The highest index is 4, so
    // BackGroundImage needs at least five sprites.
    size_t back = 0;
    switch (row.ProdTag)
    {
    case ProductionTag::Text: back = 1; break;
    case ProductionTag::Delay: back = 2; break;
    case ProductionTag::SoundEffect:
    case ProductionTag::Emotion: back = 3; break;
    case ProductionTag::BGM: back = 4; break;
    default: break;
    }
    if (BackGround)
        BackGround->SetSprite(BackGroundImage[back]);
    kit::Show(Disable, false);
    // Press and release run back to back. OnDown has just copied _position to _downPosition, so
    // OnRelease sees no move and a click only selects the row.
    OnClick(Button, this, [](UIProduction_ListItem& item) {
        item.OnDown();
        item.OnRelease();
    });
}

void UIProduction_ListItem::OnDown()
{
    _isHeld = true;
    _downPosition = _position;
    if (_row != nullptr)
        Tool().SetSelectSequence(*_row);
}

// Reorders only if _position has changed since OnDown: pressed at 2 and released at 5, the row is
// sent to position 5, counted from zero.
void UIProduction_ListItem::OnRelease()
{
    _isHeld = false;
    if (_row != nullptr && _position != _downPosition)
        Tool().ChangeSequenceOrder(*_row, static_cast<int32_t>(_position));
}

void UIProduction_List::Awake()
{
    const engine::Ref<UIProduction_List> self(this);
    Tool().SetChangeCallback([self] {
        if (self)
            self->ResetItems();
    });
    ResetItems();
}

// The old entries go before the scenario is checked, so the list is empty when no scenario is
// current.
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

// ---- line editor ------------------------------------------------------------------------

void UIText::Awake()
{
    const engine::Ref<UIText> self(this);
    Tool().SetChangeCallback([self] {
        if (self)
            self->OnClickClrear();
    });
}

void UIText::Start()
{
    if (LanguageDrop)
    {
        // The option index selects the entry in ListTalker and ListTalk, so this order has to
        // match the stored lines, and a fifth language also needs the clamps to 3 raised.
        Fill(LanguageDrop, {"Korean", "English", "Japanese", "Taiwan"});
        // The picked line is shown again in the new language, which overwrites text typed but not
        // yet sent with Modify.
        LanguageDrop->OnValueChanged().AddListener([self = engine::Ref<UIText>(this)](int) {
            if (!self)
                return;
            if (self->_picked)
                self->SetTextInfo(self->_picked);
            else
                self->OnClickClrear();
        });
    }
    OnClick(ClearButton, this, [](UIText& t) { t.OnClickClrear(); });
    OnClick(ModifyButton, this, [](UIText& t) { t.OnClickModify(); });
    OnClick(CsvToXlscButton, this, [](UIText&) { Tool().CsvToXlsx(); });
    OnClick(XlscToCsvButton, this, [](UIText&) { Tool().XlsxToCsv(); });
    OnClick(ExtractScenarioButton, this, [](UIText&) { Tool().ExtractScenario(); });
}

void UIText::OnClickClrear()
{
    _picked = nullptr;
    SetField(ScriptKeyInput, {});
    SetField(TalkerInput, {});
    SetField(ScriptInput, {});
}

void UIText::SetTextInfo(std::shared_ptr<const Conversation_Text> line)
{
    _picked = std::move(line);
    if (!_picked)
        return;
    // The clamp keeps the index within the four languages; without a language list, index 0,
    // Korean, is used.
    const auto language = static_cast<size_t>(std::clamp(LanguageDrop ? LanguageDrop->Value() : 0, 0, 3));
    SetField(ScriptKeyInput, _picked->Text_Key);
    SetField(TalkerInput, _picked->ListTalker[language]);
    SetField(ScriptInput, _picked->ListTalk[language]);
}

void UIText::OnClickModify()
{
    if (!_picked)
        return;
    // Holding the old line keeps it alive through ModifyScript even if the change callback clears
    // _picked. The edit is made on a full copy, so the languages not shown keep their texts.
    const std::shared_ptr<const Conversation_Text> before = _picked;
    Conversation_Text line = *before;
    line.Text_Key = FieldText(ScriptKeyInput);
    const auto language = static_cast<size_t>(std::clamp(LanguageDrop ? LanguageDrop->Value() : 0, 0, 3));
    line.ListTalker[language] = FieldText(TalkerInput);
    line.ListTalk[language] = FieldText(ScriptInput);
    // The old line goes along because Text_Key may have been edited, and the new key alone would
    // not lead back to it.
    Tool().ModifyScript(before.get(), &line);
}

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
    // All of the tool's lines are listed here, while the row editor narrows its keys to the
    // current scenario.
    for (const auto& [key, line] : Tool().GetTextList())
        if (auto* item = NewEntry<UIText_List_Item>(Content.Get(), ItemTemplate))
            item->SetInfo(line, Text.Get());
}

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

// Empty input is ignored. The label is read back from the tool, so it shows the path the tool
// holds, not the typed text.
void UIFiles_Window::OnClickChangePath()
{
    const std::string typed = FieldText(InputClientPath);
    if (typed.empty())
        return;
    Tool().SetClientPath(typed);
    if (CurrentClientPath)
        CurrentClientPath->SetText(Tool().GetClientPath().string());
}

void UIFiles_List_Item::SetInfo(int index, std::string name)
{
    _index = index;
    _name = std::move(name);
    if (Label)
        Label->SetText(_name);
}

// ---- switches ---------------------------------------------------------------------------

void UIFiles_TabControl::Awake()
{
    // Opening the window hides both Files and Tools, and closing it shows both again; at the start
    // Tools is left as it is.
    kit::Show(Files, true);
    kit::Show(Window, false);
    OnClick(FilesButton, this, [](UIFiles_TabControl& t) {
        kit::Show(t.Files, false);
        kit::Show(t.Tools, false);
        kit::Show(t.Window, true);
    });
    OnClick(CloseButton, this, [](UIFiles_TabControl& t) {
        kit::Show(t.Files, true);
        kit::Show(t.Tools, true);
        kit::Show(t.Window, false);
    });
}

void UITools_TabControl::Awake()
{
    kit::Show(Window, false);
    OnClick(OpenButton, this, [](UITools_TabControl& t) { t.OnClickPop(); });
    OnClick(CloseButton, this, [](UITools_TabControl& t) {
        kit::Show(t.Files, true);
        kit::Show(t.Window, false);
    });
}

void UITools_TabControl::OnClickPop()
{
    kit::Show(Files, false);
    kit::Show(Window, true);
}

void UIProduction_TabControl::Awake()
{
    kit::Show(Up, true);
    kit::Show(WindowProduction, false);
    OnClick(UpButton, this, [](UIProduction_TabControl& t) {
        kit::Show(t.Up, false);
        kit::Show(t.WindowProduction, true);
    });
    OnClick(CloseButton, this, [](UIProduction_TabControl& t) {
        kit::Show(t.Up, true);
        kit::Show(t.WindowProduction, false);
    });
}

void UIToolsWindow_Tab::Awake()
{
    OnClick(Buttons[0], this, [](UIToolsWindow_Tab& t) { t.OnClcikSequence(); });
    OnClick(Buttons[1], this, [](UIToolsWindow_Tab& t) { t.OnClcikProduction(); });
    OnClick(Buttons[2], this, [](UIToolsWindow_Tab& t) { t.OnClcikText(); });
    ShowPage(0);
}

// Shows one page and hides the others; its button gets image 0 and the rest image 1. ButtonsBacks
// needs an entry for each Tab, and a page past the last hides them all.
void UIToolsWindow_Tab::ShowPage(size_t page)
{
    for (size_t i = 0; i < Tab.size(); ++i)
    {
        kit::Show(Tab[i], i == page);
        if (engine::ui::Image* back = ButtonsBacks[i].Get())
            back->SetSprite(ButtonImages[i == page ? 0 : 1]);
    }
}

// ---- position window --------------------------------------------------------------------

void UIStoryTool_Position::Awake()
{
    kit::Show(Window, false);
    kit::Show(Position, true);
    OnClick(ButtonPosition, this, [](UIStoryTool_Position& p) {
        kit::Show(p.Position, false);
        kit::Show(p.Window, true);
    });
    OnClick(ButtonExit, this, [](UIStoryTool_Position& p) {
        kit::Show(p.Position, true);
        kit::Show(p.Window, false);
    });
}

void UIStoryTool_PositionWindow::Awake()
{
    // Init comes before PosList is read, because this panel builds its character list here and
    // does not refill it later.
    Tool().Init();
    std::vector<std::string> keys;
    for (const auto& [key, position] : Tool().PosList())
        keys.push_back(key);
    Fill(DropDown_Character, keys);
    // Fill selects the first character without notifying, so this call fills the fields; the
    // listener handles later selections.
    ShowEntry();
    if (DropDown_Character)
        DropDown_Character->OnValueChanged().AddListener([self = engine::Ref<UIStoryTool_PositionWindow>(this)](int) {
            if (self)
                self->ShowEntry();
        });
    // Reads the stored position again, which discards typed values that were not saved.
    OnClick(Button_Init, this, [](UIStoryTool_PositionWindow& w) { w.ShowEntry(); });
    OnClick(Button_Save, this, [](UIStoryTool_PositionWindow& w) { w.Save(); });
}

void UIStoryTool_PositionWindow::ShowEntry()
{
    const std::string key = DropDown_Character ? Shown(*DropDown_Character) : std::string();
    const std::shared_ptr<const Story_Position> entry = key.empty() ? nullptr : Tool().GetStory_Position(key);
    // Gives "0" when there is no entry. The calls below still test entry themselves, because their
    // argument is evaluated before this lambda runs.
    const auto number = [&entry](float value) {
        return entry ? Production_Manager::PositionNumber(value) : std::string("0");
    };
    SetField(Input_PosX, number(entry ? entry->Posistion.x : 0));
    SetField(Input_PosY, number(entry ? entry->Posistion.y : 0));
    SetField(Input_ScaleX, number(entry ? entry->Scale.x : 0));
    SetField(Input_ScaleY, number(entry ? entry->Scale.y : 0));
}

// All four fields have to parse before anything is sent, so one unreadable field cancels the whole
// save and leaves the typed texts in place.
void UIStoryTool_PositionWindow::Save()
{
    const std::string key = DropDown_Character ? Shown(*DropDown_Character) : std::string();
    float x = 0, y = 0, sx = 0, sy = 0;
    if (!Production_Manager::ReadDecimal(FieldText(Input_PosX), x) || !Production_Manager::ReadDecimal(FieldText(Input_PosY), y) ||
        !Production_Manager::ReadDecimal(FieldText(Input_ScaleX), sx) ||
        !Production_Manager::ReadDecimal(FieldText(Input_ScaleY), sy))
    {
        engine::Log::Warning("the position of " + key + " is not saved: a field holds no decimal number");
        return;
    }
    // Holds the old entry alive during the call, and is null if the tool has none for this
    // character. The new entry always gets 0 as the z of position and scale.
    const std::shared_ptr<const Story_Position> stored = key.empty() ? nullptr : Tool().GetStory_Position(key);
    Story_Position updated{key, {x, y, 0}, {sx, sy, 0}};
    Tool().SaveCharacterPosition(stored.get(), updated);
}
