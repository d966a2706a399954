/*
 * Keeps a list of options and a chosen index, and builds the open list from plain UI objects each
 * time it is shown. A click on the control toggles Show and Hide; the blocker and the rows of the
 * list call back into Hide and SetValue. Changes made through Set refresh the caption before
 * listeners hear of them. The list handle alone decides whether the dropdown counts as open.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFormat.h"

namespace engine::ui
{

void Dropdown::ClearOptions()
{
    _options.clear();
    // Back to the first option without raising OnValueChanged.
    _value = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts)
{
    for (const std::string& t : texts)
        _options.push_back(OptionData{t, {}});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options)
{
    _options.insert(_options.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::SetValue(int value) { Set(value, true); }
void Dropdown::SetValueWithoutNotify(int value) { Set(value, false); }

void Dropdown::Set(int value, bool notify)
{
    // With no options this is 0, so the clamp range stays valid; with three options a value of 5
    // becomes 2.
    const int last = std::max(0, static_cast<int>(_options.size()) - 1);
    value = std::clamp(value, 0, last);
    // Picking the current row again raises no event.
    if (value == _value)
        return;
    _value = value;
    RefreshShownValue();
    if (notify)
        _onValueChanged.Invoke(_value);
}

void Dropdown::SetCaptionText(Text* caption)
{
    _caption = caption;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue()
{
    // The index is 0 even when there are no options, so the bound is checked and the caption goes
    // blank.
    if (Text* t = _caption.Get())
        t->SetText(_value < static_cast<int>(_options.size()) ? _options[static_cast<size_t>(_value)].text : std::string());
}

void Dropdown::Show()
{
    if (IsExpanded() || !IsInteractable() || _options.empty())
        return;
    // The list goes on top of the root canvas, so nothing of the screen covers it.
    engine::GameObject* canvasObject = &GameObject();
    // There is no break on a match, so the last one found is the outermost canvas. Without one,
    // the list goes under the dropdown itself.
    for (engine::GameObject* o = &GameObject(); o != nullptr; o = o->Parent())
        if (o->GetComponent<Canvas>() && o->GetComponent<engine::ui::RectTransform>())
            canvasObject = o;
    engine::ui::RectTransform& canvasRect = RectTransform::Of(*canvasObject);
    const Placement cp = canvasRect.ComputePlacement();
    const Rect canvasScreen = cp.ScreenRect();
    const Rect own = RectTransform().ComputePlacement().ScreenRect();
    const float s = cp.scale.y != 0.0f ? cp.scale.y : 1.0f;
    const float rowHeight = _itemHeight > 0.0f ? _itemHeight : RectTransform().Size().y;

    engine::GameObject* list = GameObject::Create("Dropdown List", canvasObject);
    _list = list;
    RectTransform::Of(*list).StretchToParent();
    auto* blocker = list->AddComponent<Image>();
    blocker->SetColor(Color::Clear());
    // The listeners hold a Ref, not a bare this, because the list hangs under the canvas and may
    // outlast the dropdown.
    Ref<Dropdown> self(this);
    list->AddComponent<Button>()->OnClick().AddListener([self] {
        if (self)
            self->Hide();
    });

    engine::GameObject* panel = GameObject::Create("Items", list);
    engine::ui::RectTransform& pr = RectTransform::Of(*panel);
    const float width = own.width / s;
    pr.SetInsetAndSizeFromParentEdge(Edge::Left, (own.x - canvasScreen.x) / s, width);
    // y grows upwards, so own.y is the dropdown's lower edge, where the panel starts. On a canvas
    // 720 high from y 0 at scale 1, a dropdown at y 400 gives an inset of 320, and three rows of
    // 40 reach down to 280.
    pr.SetInsetAndSizeFromParentEdge(Edge::Top, (canvasScreen.y + canvasScreen.height - own.y) / s,
                                     rowHeight * static_cast<float>(_options.size()));
    panel->AddComponent<Image>()->SetColor(Color(0.15f, 0.15f, 0.18f, 0.95f));

    for (size_t i = 0; i < _options.size(); ++i)
    {
        engine::GameObject* row = GameObject::Create("Item " + std::to_string(i), panel);
        engine::ui::RectTransform& rr = RectTransform::Of(*row);
        rr.SetInsetAndSizeFromParentEdge(Edge::Left, 0.0f, width);
        rr.SetInsetAndSizeFromParentEdge(Edge::Top, rowHeight * static_cast<float>(i), rowHeight);
        auto* bg = row->AddComponent<Image>();
        bg->SetColor(static_cast<int>(i) == _value ? Color(0.3f, 0.3f, 0.4f, 1.0f) : Color::Clear());
        if (!_options[i].image.empty())
            bg->SetSprite(_options[i].image);
        const int index = static_cast<int>(i);
        row->AddComponent<Button>()->OnClick().AddListener([self, index] {
            if (!self)
                return;
            // Closing first lets a listener of OnValueChanged find the dropdown collapsed.
            self->Hide();
            self->SetValue(index);
        });
        engine::GameObject* label = GameObject::Create("Item Label", row);
        RectTransform::Of(*label).StretchToParent();
        auto* text = label->AddComponent<Text>();
        text->SetText(_options[i].text);
        text->SetAlignment(TextAnchor::MiddleLeft);
        text->SetRaycastTarget(false);
        if (Text* caption = _caption.Get())
        {
            text->SetFontSize(caption->FontSize());
            text->SetFont(caption->Font());
            text->SetColor(caption->GetColor());
        }
    }
}

void Dropdown::Hide()
{
    if (engine::GameObject* list = _list.Get())
        GameObject::Destroy(list);
    // IsExpanded turns false at once, whenever the destruction takes effect.
    _list.Reset();
}

bool Dropdown::OnPointerClick(const PointerEvent&)
{
    if (IsInteractable())
        IsExpanded() ? Hide() : Show();
    // Taken even when not interactable, so the click does not go on to a parent.
    return true;
}

std::string Dropdown::DebugText() const
{
    std::string s = "value=" + std::to_string(_value) + " options=" + std::to_string(_options.size());
    if (IsExpanded())
        s += " expanded";
    if (!IsInteractable())
        s += " not-interactable";
    return s;
}

} // namespace engine::ui
