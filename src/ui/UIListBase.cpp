/*
 * Lays a data list out as slot objects in a scrolling content window, with a pool that need not
 * cover the whole list. FillPool and SetSlots bind the first entries to slots; Recycle later hands
 * slots that left the visible range to the entries that entered it. A slot's own index tells which
 * entry it shows, and a negative one marks it as free. Reset drops the data and the pool together.
 */
#include "ui/UIListBase.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/UIListItemBase.h"

engine::ui::ScrollRect* UIListBase::FindScrollRect() const
{
    return GameObject().GetComponentInChildren<engine::ui::ScrollRect>(true);
}

engine::Vector2 UIListBase::ContentPosition() const
{
    if (!ContentWindow)
        return {};
    const engine::Vector3 p = ContentWindow->Transform().LocalPosition();
    return {p.x, p.y};
}

void UIListBase::Reset()
{
    _currentSlotIndex = 0;
    _baseShowSlotCount = 0;
    _set = false;
    // The objects are destroyed before the list is cleared; afterwards nothing here would refer to
    // them any more.
    for (const auto& item : _slotList)
        if (UIListItemBase* slot = item.Get())
            engine::GameObject::Destroy(&slot->GameObject());
    _slotList.clear();
    _slots.reset();
    // Stopped before the content is moved back, or leftover scrolling speed could carry it away
    // again.
    if (engine::ui::ScrollRect* scroll = FindScrollRect())
        scroll->StopMovement();
    if (ContentWindow)
        ContentWindow->Transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
}

void UIListBase::Set(float slotStartX, float slotStartY, float slotSpaceX, float slotSpaceY, int line,
                     DataList dataList)
{
    _slotStart_X = slotStartX;
    _slotStart_Y = slotStartY;
    _slotSpace_X = slotSpaceX;
    _slotSpace_Y = slotSpaceY;
    // Every placement divides by the items per row; none per row would divide by zero.
    if (line < 1)
    {
        engine::Log::Warning("UIListBase: " + std::to_string(line) + " items per line on " + GameObject().Name() +
                             "; using 1");
        line = 1;
    }
    _line = line;
    _slots = std::move(dataList);
    InitSlot();
    _set = true;
    // Comes after the slots are set up and brings back the position last stored by RecordPosition,
    // so a rebuilt list opens where it was left.
    if (ContentWindow)
        ContentWindow->Transform().SetLocalPosition({_lastContentPosition.x, _lastContentPosition.y, 0.0f});
}

UIListItemBase* UIListBase::CreateSlot()
{
    return UIListItemBase::Instantiate(SlotObject, ContentWindow ? &ContentWindow->GameObject() : nullptr,
                                       "UIListBase " + GameObject().Name());
}

// An index outside the pool appends a new slot at the end, not at that index, so callers go
// upwards from 0. The result may be null when creation fails.
UIListItemBase* UIListBase::GetSlot(int index)
{
    if (index >= 0 && index < PoolSize())
        return _slotList[static_cast<size_t>(index)].Get();
    UIListItemBase* item = CreateSlot();
    if (item != nullptr)
        _slotList.emplace_back(item);
    return item;
}

void UIListBase::FillPool()
{
    UpdateSize();
    // With room for 8 slots and 5 entries, 5 are made.
    const int n = std::min(_baseShowSlotCount, DataCount());
    for (int index = 0; index < n; ++index)
    {
        UIListItemBase* item = CreateSlot();
        // Stops instead of skipping, so a slot's place in the pool stays equal to its index.
        if (item == nullptr)
            return;
        UpdatePos(item->Transform(), index);
        item->GameObject().SetName("Slot_" + std::to_string(index));
        item->Set(index, (*_slots)[static_cast<size_t>(index)]);
        _slotList.emplace_back(item);
    }
}

void UIListBase::SetSlots(DataList datas)
{
    _slots = std::move(datas);
    UpdateSize();
    const int n = std::min(_baseShowSlotCount, DataCount());
    for (int index = 0; index < n; ++index)
    {
        UIListItemBase* item = GetSlot(index);
        if (item == nullptr)
            continue;
        UpdatePos(item->Transform(), index);
        item->Set(index, (*_slots)[static_cast<size_t>(index)]);
        item->GameObject().SetName("Slot_" + std::to_string(index));
    }
    // With a pool of 8 and 5 entries, slots 0 to 4 are reused and 5 to 7 destroyed. The lower
    // bound of 0 keeps a negative count from turning into a huge unsigned one.
    for (size_t i = static_cast<size_t>(std::max(n, 0)); i < _slotList.size(); ++i)
        if (UIListItemBase* item = _slotList[i].Get())
            engine::GameObject::Destroy(&item->GameObject());
    if (static_cast<size_t>(std::max(n, 0)) < _slotList.size())
        _slotList.resize(static_cast<size_t>(std::max(n, 0)));
    _set = true;
    _currentSlotIndex = 0;
}

// Shows the entries from first up to, but not including, end; the range must lie within the data.
// Slots are freed before any is assigned: with 4 slots on 0 to 3, the range 1 to 5 frees slot 0
// and gives it entry 4, while the others stay untouched. releaseFirst also frees the slot at
// first, so that entry is set afresh.
void UIListBase::Recycle(int first, int end, bool releaseFirst)
{
    for (const auto& ref : _slotList)
        if (UIListItemBase* item = ref.Get())
        {
            const int index = item->Index();
            if (index < first || index > end - 1 || (releaseFirst && index == first))
                item->Reset();
        }
    for (int i = first; i < end; ++i)
    {
        bool shown = false;
        UIListItemBase* freeItem = nullptr;
        for (const auto& ref : _slotList)
            if (UIListItemBase* item = ref.Get())
            {
                if (item->Index() == i)
                {
                    shown = true;
                    break;
                }
                if (freeItem == nullptr && item->Index() < 0)
                    freeItem = item;
            }
        if (shown)
            continue;
        if (freeItem == nullptr)
            continue; // stays without an object until the next recycling
        freeItem->Set(i, (*_slots)[static_cast<size_t>(i)]);
        UpdatePos(freeItem->Transform(), i);
    }
}

void UIListBase::RecordPosition()
{
    // After Reset the flag is off, so the zeroed position does not overwrite the one the next Set
    // restores.
    if (_set)
        _lastContentPosition = ContentPosition();
}

void UIListBase::MoveToItem(int index)
{
    engine::ui::ScrollRect* scroll = FindScrollRect();
    if (scroll == nullptr || _line < 1)
        return;
    // Steps of one slot over the pool's columns; a pool narrower than one line has no steps
    // to scroll by, so the position stays.
    const float steps = _slotSpace_X * static_cast<float>(PoolSize() / _line);
    if (steps == 0.0f)
        return;
    // With a spacing of 100, a pool of 8 and 2 per line, steps is 400, and index 3 gives (300 -
    // 100) / 400 = 0.5.
    const float x = (_slotSpace_X * static_cast<float>(index) - _slotSpace_X) / steps;
    scroll->SetNormalizedPosition({x, scroll->VerticalNormalizedPosition()});
}

void UIListBase::ReadyShow()
{
    ForEachItem([](UIListItemBase& item) { item.ReadyShow(); });
}

void UIListBase::Show()
{
    ForEachItem([](UIListItemBase& item) { item.Show(); });
}

void UIListBase::Hide()
{
    ForEachItem([](UIListItemBase& item) { item.Hide(); });
}

void UIListBase::UpdateInfos()
{
    // Reaches slots, not data: an entry without a slot is drawn from the data once Recycle sets
    // it.
    ForEachItem([](UIListItemBase& item) { item.UpdateInfo(); });
}
