/*
 * Relays the engine dropdown's value change to this component's own event and refills its options;
 * without a dropdown on the same object both do nothing.
 */
#include "ui/UIDropdown.h"

#include "engine/GameObject.h"
#include "engine/ui/Dropdown.h"

void UIDropdown::Awake()
{
    if (auto* dropdown = GetComponent<engine::ui::Dropdown>())
        dropdown->OnValueChanged().AddListener(
            [self = engine::Ref<UIDropdown>(this)](int index)
            {
                // Drops a change that arrives after this component is gone.
                if (self)
                    self->OnValueChanged(index);
            });
}

void UIDropdown::SetOption(const std::vector<std::string>& textList)
{
    auto* dropdown = GetComponent<engine::ui::Dropdown>();
    if (dropdown == nullptr)
        return;
    dropdown->ClearOptions();
    dropdown->AddOptions(textList);
}

void UIDropdown::OnValueChanged(int32_t index)
{
    if (OnValueChangedEvent.ListenerCount() > 0)
        OnValueChangedEvent.Invoke(index);
}
