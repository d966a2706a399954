#pragma once
// What the heroine screens' templates share: their colours, a translated text, a placed
// label and a clickable rectangle.

#include <string>
#include <vector>

#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UITemplateParts.h"

class UICommonRewardSlot;
class UIMaterialString;

namespace heroine_template
{

inline constexpr engine::Color Backdrop = engine::Color::FromBytes(20, 24, 36);
inline constexpr engine::Color PanelColor = engine::Color::FromBytes(34, 42, 60);
inline constexpr engine::Color InnerColor = engine::Color::FromBytes(48, 58, 80);
inline constexpr engine::Color SlateColor = engine::Color::FromBytes(70, 82, 106);
inline constexpr engine::Color GoldColor = engine::Color::FromBytes(196, 150, 60);
inline constexpr engine::Color TrackColor = engine::Color::FromBytes(18, 22, 32);
inline constexpr engine::Color DimColor = engine::Color(0.0f, 0.0f, 0.0f, 0.6f);
inline constexpr engine::Color Clear = engine::Color(0, 0, 0, 0);

/// The text of `key` in the current language.
inline std::string Text(const char* key) { return TextManager::Instance().GetText(key); }

/// A label of `fontSize` in a rectangle placed as `ui_template::Placed` places it.
inline engine::ui::Text* TextAt(const char* name, engine::GameObject* parent, engine::Vector2 anchor,
                                engine::Vector2 position, engine::Vector2 size, int fontSize,
                                engine::ui::TextAnchor align = engine::ui::TextAnchor::MiddleLeft)
{
    return ui_template::Label(ui_template::Placed(name, parent, anchor, position, size), "Text", fontSize, align);
}

/// A clickable rectangle of `color` carrying the button component B.
template <class B>
B* ButtonAt(const char* name, engine::GameObject* parent, engine::Vector2 anchor, engine::Vector2 position,
            engine::Vector2 size, engine::Color color = Clear)
{
    engine::GameObject* o = ui_template::Placed(name, parent, anchor, position, size);
    ui_template::Fill(o, color, true);
    auto* button = o->AddComponent<B>();
    button->Button = o->AddComponent<engine::ui::Button>();
    return button;
}

/// A clickable rectangle of `color` carrying the button component B, with a centred label.
template <class B>
B* LabelButton(const char* name, engine::GameObject* parent, engine::Vector2 anchor, engine::Vector2 position,
               engine::Vector2 size, engine::Color color, const std::string& label, int fontSize = 18)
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

constexpr int Grades = 5;
constexpr int AwakenSteps = 5;
constexpr int RebirthStars = 5;

/// "Sprites/" + prefix + 1 … count.
std::vector<std::string> Numbered(const char* prefix, int count);
/// A labelled look of a button (shown or hidden by its owner).
engine::GameObject* Look(const char* name, engine::GameObject* parent, engine::Color color, const std::string& label,
                         int size = 20);
/// A row of rebirth stars, all inactive.
engine::GameObject* Stars(engine::GameObject* parent, engine::Vector2 anchor, engine::Vector2 position, float size);
/// A masked scroll view whose content is pinned at the top left; returns the view.
engine::GameObject* ScrollView(const char* name, engine::GameObject* parent, engine::Vector2 anchor,
                               engine::Vector2 position, engine::Vector2 size, bool horizontal,
                               engine::ui::RectTransform** content);
/// A material count label of 90 by 30 at `position`, anchored left middle.
UIMaterialString* AmountAt(const char* name, engine::GameObject* parent, engine::Vector2 position);
/// A reward cell of 56 by 56 at `position`, anchored left middle.
UICommonRewardSlot* RewardAt(engine::GameObject* parent, engine::Vector2 position);
/// The window's back button at the bottom left.
void BackButton(engine::GameObject& root);

} // namespace heroine_template
