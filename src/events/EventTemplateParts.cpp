/*
 * Assembles small object trees from the `ui_template` helpers and hands back the one part a panel
 * builder still has to wire up. Nothing is kept between calls: the parent owns the new objects,
 * and the returned pointers only refer to them. Markers start hidden and the gauge starts at value
 * zero, so the component that receives them decides what is shown.
 */
#include "events/EventTemplateParts.h"

#include "game/TextManager.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIProgressBarBase.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/kit/Theme.h"

namespace event_template
{

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;

GameObject* PanelRoot(GameObject& root)
{
    RectTransform& rect = RectTransform::Of(root);
    // With both anchors on one point the size delta is the absolute size, so a panel stays 940 by
    // 620 whatever its parent measures.
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta(PanelSize);
    return &root;
}

UICommonRewardSlot* RewardCell(GameObject* parent, Vector2 position, float size)
{
    GameObject* cell = ui_template::ScaledRewardCell(parent, position, size);
    if (cell == nullptr)
        return nullptr;
    // Switching the button off is not enough: the back picture would still catch the tap, so its
    // raycast goes too.
    if (auto* button = cell->GetComponent<engine::ui::Button>())
        button->SetEnabled(false);
    auto* slot = cell->GetComponent<UICommonRewardSlot>();
    if (slot && slot->Back)
        if (auto* back = slot->Back->GetComponent<engine::ui::Image>())
            back->SetRaycastTarget(false);
    // Null also when the cell carries no slot component, so callers must allow for it.
    return slot;
}

GameObject* Marker(const char* name, GameObject* parent, const char* sprite, const std::string& label, bool raycast)
{
    GameObject* o = ui_template::Stretched(name, parent);
    ui_template::Picture(o, sprite, raycast);
    ui_template::Label(o, "Text", 18, engine::ui::TextAnchor::MiddleCenter)->SetText(label);
    o->SetActive(false);
    return o;
}

UIProgressBarBase* Gauge(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size)
{
    constexpr engine::Color TrackColor = Theme::Field;
    GameObject* bar = ui_template::Placed(name, parent, anchor, position, size);
    ui_template::Fill(bar, TrackColor);
    GameObject* fill = ui_template::Stretched("Fill", bar);
    ui_template::Picture(fill, "Sprites/event_point_bar_fill");
    auto* scrollbar = bar->AddComponent<engine::ui::Scrollbar>();
    scrollbar->SetHandleRect(&RectTransform::Of(*fill));
    scrollbar->SetInteractable(false);
    // The value stays 0 to hold the handle at the start of the track; progress is the scrollbar's
    // size, for example 0.625 for 300 points over steps 100, 200, 400 and 800.
    scrollbar->SetValue(0.0f);
    auto* gauge = bar->AddComponent<UIProgressBarBase>();
    gauge->Bar = scrollbar;
    return gauge;
}

RectTransform* ScrollView(const char* name, GameObject* parent, Vector2 position, Vector2 size)
{
    GameObject* view = ui_template::Placed(name, parent, {0, 1}, position, size);
    view->AddComponent<engine::ui::Mask>();
    // Invisible, but it takes raycasts, so a drag that begins between two items still reaches the
    // scroll view.
    ui_template::Fill(view, engine::Color::Clear(), true);
    auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
    scroll->SetHorizontal(false);
    GameObject* content = GameObject::Create("Content", view);
    RectTransform& contentRect = RectTransform::Of(*content);
    // Anchors and pivot share the top-left corner, so content made taller grows downwards and its
    // first item stays in place.
    contentRect.SetAnchors({0, 1}, {0, 1});
    contentRect.SetPivot({0, 1});
    contentRect.SetSizeDelta(size);
    scroll->SetContent(&contentRect);
    scroll->SetViewport(&RectTransform::Of(*view));
    // `ListView` reaches the view as this content's parent, so the content must stay a direct
    // child of it.
    return &contentRect;
}

} // namespace event_template
