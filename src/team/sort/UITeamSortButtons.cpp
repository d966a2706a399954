/*
 * Builds the three controls above a heroine list and wires each button to the marks it switches.
 * The marks of one button are stretched over the same area, so the button classes must keep just
 * one of them visible at a time.
 */
#include "team/sort/UITeamSortButtons.h"

#include "team/sort/UITeam_Button_Favorite.h"
#include "team/sort/UITeam_Button_SortType.h"
#include "team/sort/UITeam_Button_Order.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/kit/WidgetParts.h"
#include "ui/kit/UITemplateParts.h"

// The buttons start at left, left + 160 and left + 230, with 10 units between them: for left = 20
// that is 20, 180 and 250.
void BuildHeroineSortButtons(engine::GameObject* row, float left)
{
    using engine::ui::TextAnchor;
    using kit::ButtonAt;
        using ui_template::Stretched;
    auto* sort = ButtonAt<UITeam_Button_SortType>("Button_SortType", row, {0, 0.5f}, {left, 0}, {150, 34}, Theme::Slate);
    // The order must follow the values of UITeamCharacterList::Type_Sort, since the button shows
    // the look whose index equals the reported sort.
    for (const char* key : {"ui_team_sort_grade", "ui_team_sort_level", "ui_team_sort_power", "ui_team_sort_rebirth"})
    {
        // The key serves both as the object's name and as the key of its caption.
        engine::GameObject* look = Stretched(key, &sort->GameObject());
        ui_template::Label(look, "Text", 16, TextAnchor::MiddleCenter)->SetText(kit::Text(key));
        sort->SortTypes.emplace_back(look);
    }
    auto* order = ButtonAt<UITeam_Button_Order>("Button_Order", row, {0, 0.5f}, {left + 160, 0}, {60, 34}, Theme::Slate);
    order->Up = Stretched("Up", &order->GameObject());
    ui_template::Label(order->Up.Get(), "Text", 18, TextAnchor::MiddleCenter)->SetText("▲");
    order->Down = Stretched("Down", &order->GameObject());
    ui_template::Label(order->Down.Get(), "Text", 18, TextAnchor::MiddleCenter)->SetText("▼");
    auto* favorite =
        ButtonAt<UITeam_Button_Favorite>("Button_Favorite", row, {0, 0.5f}, {left + 230, 0}, {60, 34}, Theme::Slate);
    favorite->On = Stretched("On", &favorite->GameObject());
    ui_template::Picture(favorite->On.Get(), "Sprites/icon_favorite_on");
    favorite->Off = Stretched("Off", &favorite->GameObject());
    ui_template::Picture(favorite->Off.Get(), "Sprites/icon_favorite_off");
}
