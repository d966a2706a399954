#pragma once
// A list without recycling, placed by the toolkit's grid layout.

#include <optional>
#include <string>
#include <vector>

#include "engine/Payload.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine::ui
{
class GridLayoutGroup;
class RectTransform;
class ScrollRect;
} // namespace engine::ui

class UIListItemBase;

/// One item object per data item under `ContentWindow`, which carries a grid layout group.
/// Scrolling is switched on along the list's axis only when there are more items than fit.
class UIListGridLayout : public UIBase
{
public:
    using DataList = std::vector<engine::Payload>;

    enum class ScrollType
    {
        Horizontal = 0,
        Vertical = 1,
        Both = 2
    };
    enum class ConstraintType
    {
        Fiexable = 0,
        FiexRowCount = 1,
        FixedColumnCount = 2
    };

    engine::Ref<engine::ui::RectTransform> ContentWindow;
    /// The template name of an item.
    std::string SlotObject;
    /// Items that fit without scrolling.
    int NotScrollMaxCount = 0;

    /// Draws `infoList`: in place when the list has as many items already, else rebuilt.
    void CreateList(DataList infoList);
    void UpdateList(DataList infoList);
    void Reset();
    /// A new item appended to the pool; null when the template cannot be built.
    UIListItemBase* GetItemSlot(int index);
    UIListItemBase* InstantItemSlot();
    void ScrollLock(ScrollType type);
    void ScrollSetting(int count, ConstraintType type);
    static ScrollType GetScrollType(const engine::ui::ScrollRect* scrollRect);

    ScrollType GetScrollType() const { return _scrollType; }
    const std::vector<engine::Ref<UIListItemBase>>& Pool() const { return _slotList; }

protected:
    void AwakeImpl() override;
    void Update() override;
    virtual void UpdateImpl() {}

private:
    engine::Ref<engine::ui::ScrollRect> _scrollRect;
    ScrollType _scrollType = ScrollType::Horizontal;
    std::vector<engine::Ref<UIListItemBase>> _slotList;
    std::optional<DataList> _slots;
    engine::Ref<engine::ui::GridLayoutGroup> _layoutcontent;
};
