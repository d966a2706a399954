#pragma once
// A one-line text entry.

#include <string>

#include "engine/Input.h"
#include "engine/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui
{

class Graphic;
class Text;

/// What an input field accepts.
enum class ContentType
{
    Standard,
    IntegerNumber // digits, with an optional leading '-'
};

/// A one-line text field. A click focuses it (while interactable); while focused it takes
/// the text typed each frame (Input::FrameText), Backspace removes the last character,
/// Return raises OnSubmit and ends editing, and a press anywhere else ends editing. The
/// character limit counts characters (code points), so a Korean name of 8 syllables fits a
/// limit of 8 though it takes 24 bytes. Typed and assigned text pass the same filter.
/// Its label shows the text with markup off: what a player types is never parsed.
class InputField : public Selectable, public PointerHandler
{
public:
    const std::string& GetText() const { return _text; }
    /// Filters and limits `text`, then raises OnValueChanged if the text changed.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    /// 0 for no limit.
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    ContentType GetContentType() const { return _contentType; }
    void SetContentType(ContentType type);

    Text* TextComponent() const { return _textComponent.Get(); }
    void SetTextComponent(Text* text);
    /// Shown while the field is empty.
    Graphic* Placeholder() const { return _placeholder.Get(); }
    void SetPlaceholder(Graphic* placeholder);

    UiEvent<const std::string&>& OnValueChanged() { return _onValueChanged; }
    UiEvent<const std::string&>& OnSubmit() { return _onSubmit; }

    bool IsFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();

    bool OnPointerClick(const PointerEvent& event) override;
    std::string DebugText() const override;

protected:
    void Update() override;
    void OnDisable() override { _focused = false; }

private:
    std::string Filter(std::string_view text, std::string_view before) const;
    void Assign(std::string text, bool notify);
    void UpdateLabel();

    std::string _text;
    int _characterLimit = 0;
    ContentType _contentType = ContentType::Standard;
    Ref<Text> _textComponent;
    Ref<Graphic> _placeholder;
    UiEvent<const std::string&> _onValueChanged;
    UiEvent<const std::string&> _onSubmit;
    bool _focused = false;
    uint64_t _pressSeen = 0;
};

} // namespace engine::ui
