#pragma once
// The parts the guild screens' templates build alike: colours, texts, buttons, the dialog
// frame and the back button.

#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "guild/GuildRules.h"
#include "ui/kit/PopupTemplateParts.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/UIWindowBackButton.h"
#include "ui/kit/Theme.h"

namespace guild_template
{

using engine::GameObject;
using engine::Vector2;
using engine::ui::TextAnchor;
using ui_template::Fill;
using ui_template::Label;
using ui_template::Placed;
using ui_template::Stretched;

inline constexpr engine::Color BackColor = Theme::GuildBack;
inline constexpr engine::Color BarColor = Theme::GuildBar;
inline constexpr engine::Color WaitColor = Theme::GuildWait;
inline engine::ui::Text* TextAt(const char* name, GameObject* parent, Vector2 anchor, Vector2 position,
                                Vector2 size, int fontSize, TextAnchor align = TextAnchor::MiddleLeft)
{
    return Label(Placed(name, parent, anchor, position, size), "Text", fontSize, align);
}

/// Text from other players: never read as markup.
inline engine::ui::Text* PlayerTextAt(const char* name, GameObject* parent, Vector2 anchor, Vector2 position,
                                      Vector2 size, int fontSize, TextAnchor align = TextAnchor::MiddleLeft)
{
    engine::ui::Text* text = TextAt(name, parent, anchor, position, size, fontSize, align);
    text->SetRichText(false);
    return text;
}

/// A button object `name` in the button frame of `color` with a centred label of the text of `key`
/// (or `label` as it is).
inline engine::ui::Button* ButtonAt(const char* name, GameObject* parent, Vector2 anchor, Vector2 position,
                                    Vector2 size, engine::Color color, const std::string& label,
                                    int fontSize = 22)
{
    GameObject* o = Placed(name, parent, anchor, position, size);
    ui_template::ButtonFace(o, color);
    Label(o, "Text", fontSize, TextAnchor::MiddleCenter)->SetText(label);
    return o->AddComponent<engine::ui::Button>();
}

/// A dialog frame of `size` titled with the text of `titleKey`; its guide text, when
/// `guideKey` is null, hidden. The frame and the guide text.
inline std::pair<GameObject*, engine::ui::Text*>
GuildDialog(GameObject& root, Vector2 size, const char* titleKey, const char* guideKey = nullptr)
{
    GameObject* titleWindow = nullptr;
    engine::ui::Text* title = nullptr;
    engine::ui::Text* text = nullptr;
    GameObject* frame = ui_template::DialogFrame(root, &titleWindow, &title, &text, size);
    if (titleKey)
        title->SetText(guild_rules::Text(titleKey));
    if (guideKey)
        text->SetText(guild_rules::Text(guideKey));
    else
        text->GameObject().Parent()->SetActive(false);
    return {frame, text};
}

/// The screen's back button at its upper left corner.
inline void BackButton(GameObject& root)
{
    GameObject* back = Placed("Button_Back", &root, {0, 1}, {20, -12}, {110, 52});
    ui_template::ButtonFace(back, Theme::SecondaryButton);
    Label(back, "Text", 22, TextAnchor::MiddleCenter)->SetText("<");
    back->AddComponent<engine::ui::Button>();
    back->AddComponent<UIWindowBackButton>();
}

} // namespace guild_template
