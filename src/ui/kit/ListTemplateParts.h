#pragma once
// Template parts of the recycled lists: a masked vertical or horizontal scroll view holding a list.

#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/kit/UITemplateParts.h"

namespace ui_template
{

/// A list `L` (a UIListBase) on a masked view `name` of `size` at `position` from `anchor` of
/// `parent`, scrolled sideways or up and down, tinted with `tint`; its items are built from
/// `slotTemplate` under the view's "Content", `fit` rows or columns of them fitting without
/// a scroll.
template <class L>
L* ListView(const char* name, engine::GameObject* parent, engine::Vector2 anchor, engine::Vector2 position,
            engine::Vector2 size, const std::string& slotTemplate, int fit, bool horizontal, engine::Color tint)
{
    engine::GameObject* view = Placed(name, parent, anchor, position, size);
    view->AddComponent<engine::ui::Image>()->SetColor(tint);
    view->AddComponent<engine::ui::Mask>();
    auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
    if (horizontal)
        scroll->SetVertical(false);
    else
        scroll->SetHorizontal(false);
    engine::GameObject* content = engine::GameObject::Create("Content", view);
    engine::ui::RectTransform& contentRect = engine::ui::RectTransform::Of(*content);
    contentRect.SetAnchors({0, 1}, {0, 1});
    contentRect.SetPivot({0, 1});
    contentRect.SetSizeDelta(size);
    scroll->SetContent(&contentRect);
    scroll->SetViewport(&engine::ui::RectTransform::Of(*view));
    auto* list = view->AddComponent<L>();
    list->ContentWindow = &contentRect;
    list->SlotObject = slotTemplate;
    list->ScrollableMaxItemCount = fit;
    return list;
}

/// ListView scrolled up and down, `rows` of items fitting without a scroll.
template <class L>
L* VerticalListView(const char* name, engine::GameObject* parent, engine::Vector2 anchor, engine::Vector2 position,
                    engine::Vector2 size, const std::string& slotTemplate, int rows,
                    engine::Color tint = engine::Color(0, 0, 0, 0.25f))
{
    return ListView<L>(name, parent, anchor, position, size, slotTemplate, rows, false, tint);
}

/// ListView scrolled sideways, `columns` of items fitting without a scroll.
template <class L>
L* HorizontalListView(const char* name, engine::GameObject* parent, engine::Vector2 anchor, engine::Vector2 position,
                      engine::Vector2 size, const std::string& slotTemplate, int columns,
                      engine::Color tint = engine::Color(0, 0, 0, 0.25f))
{
    return ListView<L>(name, parent, anchor, position, size, slotTemplate, columns, true, tint);
}

} // namespace ui_template
