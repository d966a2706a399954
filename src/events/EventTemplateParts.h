#pragma once
// Building blocks of the event window's templates.

#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class UICommonRewardSlot;
class UIProgressBarBase;

namespace event_template
{

/// The size of every panel of the event window.
inline constexpr engine::Vector2 PanelSize{940, 620};

/// Makes `root` a panel of the window's panel area: centred, of `PanelSize`; returns it.
engine::GameObject* PanelRoot(engine::GameObject& root);
/// A reward cell of `size` centred at `position`; taps go to the button under it.
UICommonRewardSlot* RewardCell(engine::GameObject* parent, engine::Vector2 position, float size);
/// A marker or button look: its picture with a label over it, hidden until its owner shows it.
engine::GameObject* Marker(const char* name, engine::GameObject* parent, const char* sprite, const std::string& label,
                           bool raycast = false);
/// A gauge placed as `ui_template::Placed` places it: a dark track and the point bar's fill as
/// the scrollbar's handle.
UIProgressBarBase* Gauge(const char* name, engine::GameObject* parent, engine::Vector2 anchor,
                         engine::Vector2 position, engine::Vector2 size);
/// A masked vertical scroll view at `position` of `size` (from the parent's top-left corner);
/// returns its scrolled content.
engine::ui::RectTransform* ScrollView(const char* name, engine::GameObject* parent, engine::Vector2 position,
                                      engine::Vector2 size);

/// A scroll view whose content holds a list of type L of `slotTemplate` items, `rows` of them
/// visible at once.
template <class L>
L* ListView(const char* name, engine::GameObject* parent, engine::Vector2 position, engine::Vector2 size,
            const char* slotTemplate, int rows)
{
    engine::ui::RectTransform* content = ScrollView(name, parent, position, size);
    auto* list = content->GameObject().Parent()->AddComponent<L>();
    list->ContentWindow = content;
    list->SlotObject = slotTemplate;
    list->ScrollableMaxItemCount = rows;
    return list;
}

} // namespace event_template
