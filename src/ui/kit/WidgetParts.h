#pragma once
// The screen kit's widget parts: a placed label, clickable rectangles with or without a label,
// a hold binding, a button look, a scroll view, a material count and a reward cell, and the
// window's back button. Every feature's templates build with these instead of a copy of their own.

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/kit/Helpers.h"
#include "ui/kit/Theme.h"
#include "ui/kit/UITemplateParts.h"

class UICommonRewardSlot;
class UIMaterialImage;
class UIMaterialString;

namespace kit
{

// The framework's template parts (Placed, Fill, Label, Frame …) are the kit's too.
using namespace ui_template;

/// A label of `fontSize` in a rectangle placed as `ui_template::Placed` places it.
inline engine::ui::Text* TextAt(const char* name, engine::GameObject* parent, engine::Vector2 anchor,
                                engine::Vector2 position, engine::Vector2 size, int fontSize,
                                engine::ui::TextAnchor align = engine::ui::TextAnchor::MiddleLeft)
{
    return ui_template::Label(ui_template::Placed(name, parent, anchor, position, size), "Text", fontSize, align);
}

/// A clickable rectangle carrying the button component B, dressed as a button of `color` (a
/// clear colour leaves an unseen hit area).
template <class B>
B* ButtonAt(const char* name, engine::GameObject* parent, engine::Vector2 anchor, engine::Vector2 position,
            engine::Vector2 size, engine::Color color = engine::Color::Clear())
{
    engine::GameObject* o = ui_template::Placed(name, parent, anchor, position, size);
    ui_template::ButtonFace(o, color, true);
    auto* button = o->AddComponent<B>();
    button->Button = o->AddComponent<engine::ui::Button>();
    return button;
}

/// A clickable button of `color` carrying the button component B, with a centred label.
template <class B>
B* LabelButton(const char* name, engine::GameObject* parent, engine::Vector2 anchor, engine::Vector2 position,
               engine::Vector2 size, engine::Color color, const std::string& label, int fontSize = Theme::Label)
{
    B* button = ButtonAt<B>(name, parent, anchor, position, size, color);
    ui_template::Label(&button->GameObject(), "Text", fontSize, engine::ui::TextAnchor::MiddleCenter)->SetText(label);
    return button;
}

/// Binds the press and release of a hold button B (its OnPress and OnRelease) to the pointer
/// going down and up on it.
template <class B> void BindHold(B* button)
{
    auto* trigger = button->GameObject().template AddComponent<engine::ui::EventTrigger>();
    engine::Ref<B> ref(button);
    trigger->AddListener(engine::ui::EventTriggerType::PointerDown, [ref](const engine::PointerEvent&) {
        if (auto* b = ref.Get())
            b->OnPress();
    });
    trigger->AddListener(engine::ui::EventTriggerType::PointerUp, [ref](const engine::PointerEvent&) {
        if (auto* b = ref.Get())
            b->OnRelease();
    });
}

/// A heroine's counts of grades, awakening steps and rebirth stars, as her cells show them.
constexpr int Grades = 5;
constexpr int AwakenSteps = 5;
constexpr int RebirthStars = 5;

/// "Sprites/" + prefix + 1 … count.
std::vector<std::string> Numbered(const char* prefix, int count);
/// A labelled look of a button (shown or hidden by its owner), filling `parent`.
engine::GameObject* Look(const char* name, engine::GameObject* parent, engine::Color color, const std::string& label,
                         int size = 20);
/// A masked scroll view whose content is pinned at the top left; returns the view.
engine::GameObject* ScrollView(const char* name, engine::GameObject* parent, engine::Vector2 anchor,
                               engine::Vector2 position, engine::Vector2 size, bool horizontal,
                               engine::ui::RectTransform** content);
/// A material count label of 90 by 30 at `position`, anchored left middle.
UIMaterialString* AmountAt(const char* name, engine::GameObject* parent, engine::Vector2 position);
/// The cost look of a priced button's `face`: a cost image whose two pictures are both the
/// face's own, so the face keeps its frame whether or not the price can be paid (the button's
/// state and the price's colour tell which).
UIMaterialImage* SteadyCostLook(engine::ui::Image* face);
/// A reward cell of 56 by 56 at `position`, anchored left middle; null when the template is missing.
UICommonRewardSlot* RewardAt(engine::GameObject* parent, engine::Vector2 position);
/// A row of a heroine's rebirth stars, all inactive.
engine::GameObject* Stars(engine::GameObject* parent, engine::Vector2 anchor, engine::Vector2 position, float size);
/// The window's back button at the bottom left.
void BackButton(engine::GameObject& root);

} // namespace kit
