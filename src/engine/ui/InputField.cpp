/*
 * Turns the text and keys of each frame into a field's stored string while it has focus. Incoming
 * text, typed or set by code, goes through Filter and then Assign, which stores it, refreshes the
 * label and placeholder and tells listeners. Update settles focus before it reads text, so what is
 * typed in the frame of a press elsewhere is not taken.
 */
#include "engine/ui/InputField.h"

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace engine::ui
{

// Appends to `before` the characters of `text` that pass; `before` itself is kept unchecked. For
// integers, "-1a2" after nothing gives "-12", and "-3" after that gives "-123", as '-' passes only
// while the result is empty.
std::string InputField::Filter(std::string_view text, std::string_view before) const
{
    std::string out(before);
    size_t count = Utf8::CodePointCount(out);
    for (size_t pos = 0; pos < text.size();)
    {
        const size_t len = Utf8::CharLength(text, pos);
        const char32_t cp = Utf8::Decode(text, pos);
        pos += len;
        if (_characterLimit > 0 && count >= static_cast<size_t>(_characterLimit))
            break;
        // A one-line field: line breaks and other control characters are dropped.
        if (cp < 0x20 || cp == 0x7F)
            continue;
        if (_contentType == ContentType::IntegerNumber && !(cp >= U'0' && cp <= U'9') && !(cp == U'-' && out.empty()))
            continue;
        out.append(text.substr(pos - len, len));
        ++count;
    }
    return out;
}

void InputField::Assign(std::string text, bool notify)
{
    // Update comes here each focused frame, so an equal string must return before any listener is
    // called.
    if (text == _text)
        return;
    _text = std::move(text);
    UpdateLabel();
    if (notify)
        _onValueChanged.Invoke(_text);
}

void InputField::SetText(std::string text) { Assign(Filter(text, {}), true); }
void InputField::SetTextWithoutNotify(std::string text) { Assign(Filter(text, {}), false); }

void InputField::SetCharacterLimit(int limit)
{
    _characterLimit = limit < 0 ? 0 : limit;
    // The stored text is filtered again from empty: a new limit of 3 cuts "hello" to "hel" and
    // raises the change event.
    Assign(Filter(_text, {}), true);
}

void InputField::SetContentType(ContentType type)
{
    _contentType = type;
    Assign(Filter(_text, {}), true);
}

void InputField::SetTextComponent(Text* text)
{
    _textComponent = text;
    if (text)
        text->SetRichText(false);
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder)
{
    _placeholder = placeholder;
    UpdateLabel();
}

void InputField::UpdateLabel()
{
    if (Text* t = _textComponent.Get())
        t->SetText(_text);
    if (Graphic* p = _placeholder.Get())
        p->SetEnabled(_text.empty());
}

void InputField::ActivateInputField()
{
    if (!IsInteractable())
        return;
    _focused = true;
    // Counts earlier presses as seen, so the one that gave focus does not look new to Update.
    _pressSeen = Input::PressCount();
}

void InputField::DeactivateInputField() { _focused = false; }

bool InputField::OnPointerClick(const PointerEvent&)
{
    ActivateInputField();
    return true;
}

void InputField::Update()
{
    if (!_focused)
        return;
    if (!IsInteractable())
    {
        _focused = false;
        return;
    }
    // A press that landed outside the field ends editing.
    if (Input::PressCount() != _pressSeen)
    {
        _pressSeen = Input::PressCount();
        engine::GameObject* target = Input::LastPressTarget();
        // A press on a child, such as the label, keeps the focus; a press on nothing has a null
        // target and ends it.
        if (target == nullptr || !(target == &GameObject() || target->IsChildOf(&GameObject())))
        {
            _focused = false;
            return;
        }
    }
    // Backspace acts before typed text: "ab" with Backspace and "c" in one frame becomes "ac".
    std::string next = _text;
    if (Input::GetKeyDown(Key::Backspace))
        Utf8::PopBack(next);
    const std::string& typed = Input::FrameText();
    if (!typed.empty())
        next = Filter(typed, next);
    Assign(std::move(next), true);
    if (Input::GetKeyDown(Key::Return))
    {
        // Cleared before the listeners run, so one that calls ActivateInputField keeps the field
        // focused.
        _focused = false;
        _onSubmit.Invoke(_text);
    }
}

std::string InputField::DebugText() const
{
    std::string s = "\"" + _text + "\"";
    if (_characterLimit > 0)
        s += " limit=" + std::to_string(_characterLimit);
    if (_contentType == ContentType::IntegerNumber)
        s += " integer";
    if (_focused)
        s += " focused";
    if (!IsInteractable())
        s += " not-interactable";
    return s;
}

} // namespace engine::ui
