/*
 * Creates the sort, order and favourite buttons of a heroine list and keeps their looks in step
 * with its state. A click on the sort or order button only posts a message; its look changes when
 * the matching change event comes back, so it follows what was reported and not the click. The
 * favourite button gets no such answer here: it keeps its own flag and flips its marks at once.
 * BuildHeroineSortButtons fills in the references that the show methods switch.
 */
#include "team/UITeamSortButtons.h"


#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/kit/WidgetParts.h"
#include "team/UITeamCharacterList.h"
#include "ui/kit/UITemplateParts.h"

void UITeam_Button_Favorite::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    kit::Show(On, false);
    kit::Show(Off, true);
}

void UITeam_Button_Favorite::OnClickImpl()
{
    // The message below carries no payload, so a receiver learns of the click but not of the new
    // state.
    _on = !_on;
    kit::Show(On, _on);
    kit::Show(Off, !_on);
    SendMessage(MessageID::Event_Team_Click_Favorite);
}

void UITeam_Button_SortType::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    ShowSort(0);
}

void UITeam_Button_SortType::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_Team_ChangeSortType);
}

void UITeam_Button_SortType::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    // A payload of another type is ignored and leaves the present look in place.
    if (msgID == MessageID::Event_Team_ChangeSortType)
        if (const auto* sort = data.As<UITeamCharacterList::Type_Sort>())
            ShowSort(static_cast<int>(*sort));
}

// Picks the look by position: with four looks, sort 2 leaves only SortTypes[2] visible, and a
// number outside 0 to 3 hides all four.
void UITeam_Button_SortType::ShowSort(int sort)
{
    for (size_t i = 0; i < SortTypes.size(); ++i)
        kit::Show(SortTypes[i], static_cast<int>(i) == sort);
}

void UITeam_Button_SortType::OnClickImpl()
{
    SendMessage(MessageID::Event_Team_Click_SortType);
}

void UITeam_Button_Order::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    ShowUp(false);
}

void UITeam_Button_Order::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_Team_ChangeOrder);
}

void UITeam_Button_Order::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_Team_ChangeOrder)
        if (const auto* order = data.As<UITeamCharacterList::Type_Order>())
            ShowUp(*order == UITeamCharacterList::Type_Order::Up);
}

void UITeam_Button_Order::ShowUp(bool up)
{
    kit::Show(Up, up);
    kit::Show(Down, !up);
}

void UITeam_Button_Order::OnClickImpl()
{
    SendMessage(MessageID::Event_Team_Click_Order);
}

void BuildHeroineSortButtons(engine::GameObject* row, float left)
{
    using engine::ui::TextAnchor;
    using kit::ButtonAt;
        using ui_template::Stretched;
    auto* sort = ButtonAt<UITeam_Button_SortType>("Button_SortType", row, {0, 0.5f}, {left, 0}, {150, 34}, Theme::Slate);
    // The order of these keys becomes the order of SortTypes, which ShowSort indexes by the sort's
    // number, so moving a key changes the label a sort shows.
    for (const char* key : {"ui_team_sort_grade", "ui_team_sort_level", "ui_team_sort_power", "ui_team_sort_rebirth"})
    {
        engine::GameObject* look = Stretched(key, &sort->GameObject());
        ui_template::Label(look, "Text", 16, TextAnchor::MiddleCenter)->SetText(kit::Text(key));
        sort->SortTypes.emplace_back(look);
    }
    // The offsets follow from the widths: 150 plus a gap of 10 gives 160, and 160 + 60 + 10 gives
    // 230 for the favourite button.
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
