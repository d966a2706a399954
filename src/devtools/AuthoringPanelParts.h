#pragma once
// What the authoring tool's panels share: reading and filling option lists, fields and entry
// lists, a button's click bound to a live panel, and the tool itself.

#include <string>
#include <utility>
#include <vector>

#include "devtools/Production_Manager.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"

namespace authoring_panel
{
/// The text an option list shows (empty without options).
std::string Shown(const engine::ui::Dropdown& drop);
/// The index of the first option reading `text`, or -1.
int FindOption(const engine::ui::Dropdown& drop, const std::string& text);
/// The built-in story backgrounds by name.
std::vector<std::string> BackgroundNames();

inline Production_Manager& Tool() { return Production_Manager::Instance(); }

template <class T, class F> void OnClick(const engine::Ref<engine::ui::Button>& button, T* owner, F click)
{
    if (engine::ui::Button* b = button.Get())
        b->OnClick().AddListener([self = engine::Ref<T>(owner), click] {
            if (self)
                click(*self.Get());
        });
}

inline void SetField(const engine::Ref<engine::ui::InputField>& field, std::string text)
{
    if (engine::ui::InputField* f = field.Get())
        f->SetText(std::move(text));
}

inline std::string FieldText(const engine::Ref<engine::ui::InputField>& field)
{
    return field ? field->GetText() : std::string();
}

inline void Fill(const engine::Ref<engine::ui::Dropdown>& drop, const std::vector<std::string>& options)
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
inline void ClearEntries(engine::GameObject* content)
{
    if (content == nullptr)
        return;
    for (size_t i = 0; i < content->ChildCount(); ++i)
        engine::GameObject::Destroy(content->GetChild(i));
}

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

} // namespace authoring_panel
