#pragma once
// The faction filter of the story screen's Character tab.

#include <vector>

#include "team/UICollection_ListTavrin.h"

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
