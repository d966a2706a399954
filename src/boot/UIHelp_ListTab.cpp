/*
 * Turns the help table into the entries of a scrolling list and keeps track of which one is
 * selected. The entries are shared `HelpInfo` objects, handed to the base list for its items to
 * show, so a flag set here is also seen by the item that holds the entry. A message carrying a
 * page id moves the flag, and a tab change then scrolls to that page's position in the sorted
 * list.
 */
#include "boot/UIHelp_ListTab.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "tables/Table_Help.h"
#include "tables/Table_Manager.h"
#include "boot/UIHelp_List_ItemTab.h"

void UIHelp_ListTab::AwakeImpl()
{
    UIListVertical::AwakeImpl();
    _helpInfos.clear();
    bool first = true;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Help>())
    {
        // The flag is given in table order, before the sort, so the entry that starts selected
        // need not end up at the top.
        _helpInfos.push_back(std::make_shared<UIHelp_List_ItemTab::HelpInfo>(
            UIHelp_List_ItemTab::HelpInfo{row, row->id, first}));
        first = false;
    }
    // Stable, so rows of one order keep their file order.
    std::stable_sort(_helpInfos.begin(), _helpInfos.end(),
                     [](const auto& a, const auto& b) { return a->HelpTable->help_order < b->HelpTable->help_order; });
    Reset();
    Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, DataList(_helpInfos.begin(), _helpInfos.end()));
}

void UIHelp_ListTab::AddMessageListener()
{
    UIListVertical::AddMessageListener();
    AddListener(MessageID::Event_Help_Tab_Change);
    AddListener(MessageID::Event_Help_Button_Click);
}

void UIHelp_ListTab::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListVertical::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_Help_Tab_Change && msgID != MessageID::Event_Help_Button_Click)
        return;
    const int32_t* id = data.As<int32_t>();
    if (id == nullptr)
        return;
    // Every entry is set, whether an item shows it or not; an id that no row has clears them all.
    for (const auto& info : _helpInfos)
        info->IsOn = info->Index == *id;
    if (msgID != MessageID::Event_Help_Tab_Change)
        return;
    const auto found = std::find_if(_helpInfos.begin(), _helpInfos.end(),
                                    [&](const auto& info) { return info->HelpTable->id == *id; });
    // `MoveToItem` takes the position after sorting, not the id.
    if (found != _helpInfos.end())
        MoveToItem(static_cast<int>(found - _helpInfos.begin()));
}

void UIHelp_ListTab::MoveToItem(int index)
{
    if (!ContentWindow || index < 0 || index >= DataCount())
        return;
    // Index 2 gives 57.7 × 2 + (−28.85 + 50) = 136.55.
    const float wanted = SlotSpace_Y * static_cast<float>(index) + (SlotSpace_Y * -0.5f - SlotStart_Y);
    const float end = ContentWindow->Size().y - engine::ui::RectTransform::Of(GameObject()).Size().y;
    // A list shorter than its view has nowhere to scroll: it stays at the top.
    const float y = std::max(0.0f, std::min(wanted, end));
    ContentWindow->SetAnchoredPosition({ContentWindow->AnchoredPosition().x, y});
}
