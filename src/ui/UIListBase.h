#pragma once
// The base of the recycled scrolling lists.

#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Payload.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIListItemBase.h"

namespace engine::ui
{
class RectTransform;
class ScrollRect;
} // namespace engine::ui


/// A list that builds a small pool of items from the template `SlotObject` under
/// `ContentWindow`, places them on a grid of fixed steps and, as the content scrolls, hands
/// the pool's items to the data items that come into view (UIListVertical and
/// UIListHorizontal). Expected use: Reset, Set with the layout and the data, then optionally
/// MoveToItem, ReadyShow and Show, UpdateInfos, or SetSlots when only the data changed.
class UIListBase : public UIBase
{
public:
    using DataList = std::vector<engine::Payload>;

    static constexpr int ShowAddValue = 6;

    /// The scrolled content; item objects are its children.
    engine::Ref<engine::ui::RectTransform> ContentWindow;
    /// The template name of an item; its root carries a UIListItemBase subclass.
    std::string SlotObject;
    /// Rows (vertical) or columns (horizontal) that fit without scrolling.
    int ScrollableMaxItemCount = 0;

    virtual void UpdateSize() {}
    /// The base form scrolls horizontally by slot steps (the two race lists use it).
    virtual void MoveToItem(int index);
    virtual void InitSlot() {}
    virtual void UpdatePos(engine::Transform& /*transform*/, int /*index*/) {}

    /// Back to empty: the pool is destroyed, the data dropped, the scroll view stopped and
    /// the content put at the origin. The last scroll position is kept for the next Set.
    void Reset();
    /// Stores the layout and the data, fills the pool and puts the content back where it
    /// was when the list was last filled. A `line` below 1 counts as 1.
    void Set(float slotStartX, float slotStartY, float slotSpaceX, float slotSpaceY, int line, DataList dataList);
    /// New data on the same layout: the pool is redrawn in place from item 0, surplus items
    /// are destroyed; the scroll position and lock stay.
    void SetSlots(DataList datas);
    /// Pool item `index`; one past the pool appends a new item. Null when the template
    /// cannot be built.
    UIListItemBase* GetSlot(int index);
    /// A new item built from `SlotObject` under `ContentWindow`; null (one error line) when
    /// the template is missing or carries no list item.
    UIListItemBase* CreateSlot();

    void ReadyShow();
    void Show();
    void Hide();
    void UpdateInfos();

    int DataCount() const { return _slots ? static_cast<int>(_slots->size()) : 0; }
    int PoolSize() const { return static_cast<int>(_slotList.size()); }
    /// The pooled items in creation order (destroyed ones read null).
    const std::vector<engine::Ref<UIListItemBase>>& Pool() const { return _slotList; }
    int CurrentSlotIndex() const { return _currentSlotIndex; }
    int BaseShowSlotCount() const { return _baseShowSlotCount; }
    bool IsSet() const { return _set; }
    engine::Vector2 LastContentPosition() const { return _lastContentPosition; }

protected:
    /// The scroll view on the list or below it, inactive ones included.
    engine::ui::ScrollRect* FindScrollRect() const;
    /// The content's local position now.
    engine::Vector2 ContentPosition() const;
    /// Shared by both directions: builds min(pool limit, count) items.
    void FillPool();
    /// Releases the pooled items outside [first, end) (and those `releaseFirst` says) and
    /// gives free items to the data items of that range that have none.
    void Recycle(int first, int end, bool releaseFirst);
    void RecordPosition();
    template <class F>
    void ForEachItem(F&& f) const
    {
        for (const auto& ref : _slotList)
            if (UIListItemBase* item = ref.Get())
                f(*item);
    }

    float _slotStart_X = 0.0f;
    float _slotStart_Y = 0.0f;
    float _slotSpace_X = 0.0f;
    float _slotSpace_Y = 0.0f;
    float _addContentSizeX = 0.0f;
    float _addContentSizeY = 0.0f;
    int _showAddValue = 0;
    int _currentSlotIndex = 0;
    int _baseShowSlotCount = 0;
    int _line = 1;
    std::vector<engine::Ref<UIListItemBase>> _slotList;
    std::optional<DataList> _slots;
    bool _set = false;
    engine::Vector2 _lastContentPosition;
};
