/*
 * Draws one item object per payload and keeps every item alive, leaving the placement to the grid
 * layout group on the content. CreateList is the usual way in: it redraws the pool when the number
 * of payloads is unchanged, otherwise destroys and rebuilds it and then sets scrolling from the
 * pool's size. Pool entry i shows payload i. The scroll axis is read only in AwakeImpl, so later
 * changes to the scroll view's axes don't alter `_scrollType`.
 */
#include "ui/UIListGridLayout.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/UIListItemBase.h"

void UIListGridLayout::AwakeImpl()
{
    UIBase::AwakeImpl();
    _scrollRect = GetComponent<engine::ui::ScrollRect>();
    _scrollType = GetScrollType(_scrollRect.Get());
}

UIListGridLayout::ScrollType UIListGridLayout::GetScrollType(const engine::ui::ScrollRect* scrollRect)
{
    // A missing scroll view, or one with both axes off, counts as horizontal.
    ScrollType type = ScrollType::Horizontal;
    if (scrollRect == nullptr)
        return type;
    if (scrollRect->Horizontal())
        type = ScrollType::Horizontal;
    if (scrollRect->Vertical())
        type = ScrollType::Vertical;
    // Tested last, because with both axes on the two checks above have already matched and left
    // Vertical.
    if (scrollRect->Horizontal() && scrollRect->Vertical())
        type = ScrollType::Both;
    return type;
}

void UIListGridLayout::Update()
{
    UIBase::Update();
    UpdateImpl();
}

void UIListGridLayout::CreateList(DataList infoList)
{
    // An equal count keeps the pool size, so the scroll lock needs no update either. After Reset
    // `_slots` is empty and the list is always rebuilt.
    if (_slots && _slots->size() == infoList.size())
    {
        UpdateList(std::move(infoList));
        return;
    }
    Reset();
    _slots = std::move(infoList);
    for (size_t i = 0; i < _slots->size(); ++i)
    {
        UIListItemBase* item = GetItemSlot(static_cast<int>(i));
        // Stops at the first failure, since each further attempt would log the same error again.
        if (item == nullptr)
            break;
        item->Set(static_cast<int>(i), (*_slots)[i]);
        item->GameObject().SetName("Slot_" + std::to_string(i));
    }
    ScrollLock(_scrollType);
}

void UIListGridLayout::UpdateList(DataList infoList)
{
    _slots = std::move(infoList);
    for (size_t i = 0; i < _slotList.size() && i < _slots->size(); ++i)
        if (UIListItemBase* item = _slotList[i].Get())
            item->Set(static_cast<int>(i), (*_slots)[i]);
}

void UIListGridLayout::Reset()
{
    for (const auto& ref : _slotList)
        if (UIListItemBase* item = ref.Get())
            engine::GameObject::Destroy(&item->GameObject());
    _slotList.clear();
    _slots.reset();
}

UIListItemBase* UIListGridLayout::InstantItemSlot()
{
    return UIListItemBase::Instantiate(SlotObject, ContentWindow ? &ContentWindow->GameObject() : nullptr,
                                       "UIListGridLayout " + GameObject().Name());
}

UIListItemBase* UIListGridLayout::GetItemSlot(int /*index*/)
{
    UIListItemBase* item = InstantItemSlot();
    if (item != nullptr)
        _slotList.emplace_back(item);
    return item;
}

void UIListGridLayout::ScrollLock(ScrollType type)
{
    engine::ui::ScrollRect* scroll = _scrollRect.Get();
    if (scroll == nullptr)
        return;
    // With a maximum of 4, five items scroll and four do not.
    const bool overflow = static_cast<int>(_slotList.size()) > NotScrollMaxCount;
    switch (type)
    {
    case ScrollType::Vertical:
        scroll->SetVertical(overflow);
        break;
    case ScrollType::Horizontal:
        scroll->SetHorizontal(overflow);
        break;
    // Neither axis is locked here; both stay as the scroll view has them.
    case ScrollType::Both:
        break;
    }
}

void UIListGridLayout::ScrollSetting(int /*count*/, ConstraintType type)
{
    if (ContentWindow)
        _layoutcontent = ContentWindow->GameObject().GetComponent<engine::ui::GridLayoutGroup>();
    engine::ui::GridLayoutGroup* grid = _layoutcontent.Get();
    if (grid == nullptr)
        return;
    switch (type)
    {
    case ConstraintType::Fiexable:
        grid->SetConstraint(engine::ui::GridConstraint::Flexible);
        break;
    case ConstraintType::FiexRowCount:
        grid->SetConstraint(engine::ui::GridConstraint::FixedRowCount);
        break;
    case ConstraintType::FixedColumnCount:
        grid->SetConstraint(engine::ui::GridConstraint::FixedColumnCount);
        break;
    }
}
