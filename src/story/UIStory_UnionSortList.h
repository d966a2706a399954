#pragma once
// The faction filter of the story screen's Character tab.

#include <vector>

#include "team/UICollection_ListTavrin.h"
#include "team/UICollection_UnionSortListItem.h"

/// The six factions, checked or not. Call_Story_InitSort checks them all; a toggle's
/// Event_Story_OnClick_UnionSort flips its faction and sends the list (Call_Story_SetSort,
/// a std::shared_ptr<std::vector<CollectionSortData>> as the collection's check list sends).
class UIStory_UnionSortList : public MessageListener
{
public:
    using SortData = CollectionSortData;

    std::vector<SortData> SortList;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};

/// A faction toggle of the filter: the collection's check-list entry, which flips its mark
/// and posts Event_Story_OnClick_UnionSort with its faction.
class UIStory_UnionSortListItem : public UICollection_UnionSortListItem
{
};
