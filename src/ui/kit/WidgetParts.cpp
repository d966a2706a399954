/*
 * Builds small pieces of interface as new GameObjects under a parent the caller passes in. The
 * functions keep no state between calls: each one creates its objects, sets their rectangles and
 * hands back the part the caller goes on to fill, move or switch on. BackButton alone returns
 * nothing, since its button needs no further wiring by the caller.
 */
#include "ui/kit/WidgetParts.h"

#include "engine/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIMaterialImage.h"
#include "ui/UIMaterialString.h"
#include "ui/UIWindowBackButton.h"

namespace kit
{

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;

UIMaterialString* AmountAt(const char* name, GameObject* parent, Vector2 position)
{
    GameObject* o = Placed(name, parent, {0, 0.5f}, position, {90, 30});
    return Label(o, "Text", Theme::Label, TextAnchor::MiddleLeft)->GameObject().AddComponent<UIMaterialString>();
}

UIMaterialImage* SteadyCostLook(engine::ui::Image* face)
{
    // The name is copied at the time of the call, so the face must already have its sprite; a
    // later change to the face does not reach the two entries.
    const std::string sprite = face->Sprite();
    auto* look = face->GameObject().AddComponent<UIMaterialImage>();
    look->Sprites = {sprite, sprite};
    return look;
}

UICommonRewardSlot* RewardAt(GameObject* parent, Vector2 position)
{
    GameObject* reward = engine::Templates::Instantiate("UI/CommonUI/UICommonRewardSlot", parent);
    if (reward == nullptr)
        return nullptr;
    RectTransform& rect = RectTransform::Of(*reward);
    // Both anchors are the same point, so the size delta below is the cell's real size and not an
    // offset from the parent's.
    rect.SetAnchors({0, 0.5f}, {0, 0.5f});
    rect.SetPivot({0, 0.5f});
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta({56, 56});
    return reward->GetComponent<UICommonRewardSlot>();
}

// Names count from 1 but the vector from 0: prefix "mark_grade_" and count 2 give
// "Sprites/mark_grade_1" at index 0 and "Sprites/mark_grade_2" at index 1. A count of zero or less
// gives an empty list.
std::vector<std::string> Numbered(const char* prefix, int count)
{
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i)
        names.push_back(std::string("Sprites/") + prefix + std::to_string(i));
    return names;
}

GameObject* Look(const char* name, GameObject* parent, engine::Color color, const std::string& label, int size)
{
    GameObject* o = Stretched(name, parent);
    ButtonFace(o, color, false);
    Label(o, "Text", size, TextAnchor::MiddleCenter)->SetText(label);
    return o;
}

GameObject* ScrollView(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                       bool horizontal, RectTransform** content)
{
    GameObject* view = Placed(name, parent, anchor, position, size);
    view->AddComponent<engine::ui::Mask>();
    Fill(view, engine::Color::Clear(), true);
    auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
    // Exactly one axis scrolls: horizontal when the flag is true, otherwise vertical.
    scroll->SetHorizontal(horizontal);
    scroll->SetVertical(!horizontal);
    GameObject* inner = GameObject::Create("Content", view);
    RectTransform& rect = RectTransform::Of(*inner);
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    // The content starts as large as the view, so the caller has to enlarge it through the out
    // pointer, which must not be null, before there is anything to scroll. With the pivot at the
    // top left it grows right and down.
    rect.SetSizeDelta(size);
    scroll->SetContent(&rect);
    scroll->SetViewport(&RectTransform::Of(*view));
    *content = &rect;
    return view;
}

void BackButton(GameObject& root)
{
    GameObject* back = Placed("Button_Back", &root, {0, 0}, {20, 20}, {120, 56});
    ButtonFace(back, Theme::SecondaryButton);
    Label(back, "Text", Theme::LabelLarge, TextAnchor::MiddleCenter)->SetText("<");
    back->AddComponent<engine::ui::Button>();
    back->AddComponent<UIWindowBackButton>();
}

GameObject* Stars(GameObject* parent, Vector2 anchor, Vector2 position, float size)
{
    // The row is exactly as wide as its stars: a size of 20 gives 100 by 20, with stars at x 0,
    // 20, 40, 60 and 80.
    GameObject* stars = Placed("Rebirth", parent, anchor, position, {size * RebirthStars, size});
    for (int i = 0; i < RebirthStars; ++i)
    {
        const std::string name = "Star" + std::to_string(i);
        GameObject* star = Placed(name.c_str(), stars, {0, 0.5f}, {size * static_cast<float>(i), 0}, {size, size});
        Picture(star, "Sprites/pip_rebirth");
        star->SetActive(false);
    }
    // Row and stars are switched off separately, so showing three stars means activating the row
    // as well as Star0 to Star2.
    stars->SetActive(false);
    return stars;
}

} // namespace kit
