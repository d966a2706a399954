/*
 * Keeps the checked state of the factions: the init message rebuilds the list with everything
 * checked, and each toggle flips one entry and sends out the whole list. Until the first init the
 * list is empty, so a toggle then changes and sends nothing.
 */
#include "story/UIStory_UnionSortList.h"

void UIStory_UnionSortList::AddMessageListener()
{
    AddListener(MessageID::Call_Story_InitSort);
    AddListener(MessageID::Event_Story_OnClick_UnionSort);
}

void UIStory_UnionSortList::OnMessage(MessageID msgID, MessageListener* /*sender*/,
                                      const engine::Payload& data)
{
    if (msgID == MessageID::Call_Story_InitSort)
    {
        SortList.clear();
        for (int type = 1; type <= 6; ++type)
            SortList.push_back({static_cast<Type_Affiliation>(type), true});
        return;
    }
    const auto* type = data.As<Type_Affiliation>();
    // Faction values start at 1, so value 3 is entry 2; a payload of another type becomes -1 and
    // is dropped below.
    const int index = type != nullptr ? static_cast<int>(*type) - 1 : -1;
    if (index < 0 || index >= static_cast<int>(SortList.size()))
        return;
    SortList[static_cast<size_t>(index)].isCheck = !SortList[static_cast<size_t>(index)].isCheck;
    // Sends a copy, so later flips leave the list a receiver holds unchanged.
    SendMessage(MessageID::Call_Story_SetSort,
                engine::Payload(std::make_shared<std::vector<SortData>>(SortList)));
}
