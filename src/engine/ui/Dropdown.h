#pragma once
// A control that picks one of a list of options.

#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine
{
class GameObject;
}

namespace engine::ui
{

class Text;

/// Shows the chosen option in its caption; a click opens the list of options over the
/// whole canvas (a row per option, and a transparent blocker that closes the list when the
/// press lands outside it); picking a row sets the value and closes the list. Options are
/// game texts, shown with their markup.
class Dropdown : public Selectable, public PointerHandler
{
public:
    /// One option: its text and an optional sprite.
    struct OptionData
    {
        std::string text;
        std::string image;
    };

    const std::vector<OptionData>& Options() const { return _options; }
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);

    int Value() const { return _value; }
    /// Clamped to the options; raises OnValueChanged when it changes.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    UiEvent<int>& OnValueChanged() { return _onValueChanged; }

    Text* CaptionText() const { return _caption.Get(); }
    void SetCaptionText(Text* caption);
    /// Row height of the open list, in UI units (the dropdown's own height when 0).
    float ItemHeight() const { return _itemHeight; }
    void SetItemHeight(float height) { _itemHeight = height; }
    /// Shows the current option in the caption.
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(_list); }
    /// The open list's root object (under the canvas), or null.
    engine::GameObject* ListObject() const { return _list.Get(); }

    bool OnPointerClick(const PointerEvent& event) override;
    std::string DebugText() const override;

protected:
    void OnDisable() override { Hide(); }

private:
    void Set(int value, bool notify);

    std::vector<OptionData> _options;
    int _value = 0;
    UiEvent<int> _onValueChanged;
    Ref<Text> _caption;
    float _itemHeight = 0.0f;
    Ref<engine::GameObject> _list;
};

} // namespace engine::ui
