/*
 * Keeps the formations in a sorted horizontal row and lets next and previous step through them.
 * Messages supply the list and the edited team, and a change to either rebuilds the row. Stepping
 * walks the same sorted list and only announces its choice through Event_Team_SelectionFormation;
 * it does not change the team itself.
 */
#include "team/UITeamFormationList.h"

#include <algorithm>

#include "missions/UICurrencyTrade.h"

namespace
{

using TeamInfo = UITeamWindowRecords::TeamInfo;

} // namespace

// The formation list --------------------------------------------------------------------------

void UITeamFormationList::AddMessageListener()
{
    UIListHorizontal::AddMessageListener();
    for (MessageID id : {MessageID::Event_Team_FormationInfo, MessageID::Event_Team_UpdateFormation,
                         MessageID::Event_Team_UpdateTeamInfo, MessageID::Event_TeamFormation_Click_Next,
                         MessageID::Event_TeamFormation_Click_Prev, MessageID::Call_ContentNotice_Update,
                         MessageID::Event_TextManager_ChangedLanguage})
        AddListener(id);
}

void UITeamFormationList::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListHorizontal::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Team_FormationInfo:
        // A payload that yields no list leaves the held one in place, and the row is still rebuilt
        // from it.
        if (auto list = data.As<FormationList>())
            _formationList = list;
        Rebuild();
        break;
    case MessageID::Event_Team_UpdateFormation: Rebuild(); break;
    case MessageID::Event_Team_UpdateTeamInfo:
        if (auto team = data.As<TeamInfo>())
            _currentTeamInfo = team;
        Rebuild();
        break;
    case MessageID::Event_TeamFormation_Click_Next: Step(1); break;
    case MessageID::Event_TeamFormation_Click_Prev: Step(-1); break;
    case MessageID::Call_ContentNotice_Update:
    case MessageID::Event_TextManager_ChangedLanguage: UpdateInfos(); break;
    default: break;
    }
}

void UITeamFormationList::Sort(FormationList& list)
{
    // Team number decides first, open level second: (team 0, level 20), (team 1, level 1), (team
    // 0, level 5) become (0, 5), (0, 20), (1, 1).
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b)
                     {
                         if (a->PvP3vs3TeamNumber != b->PvP3vs3TeamNumber)
                             return a->PvP3vs3TeamNumber < b->PvP3vs3TeamNumber;
                         return a->OpenLevel() < b->OpenLevel();
                     });
}

void UITeamFormationList::Rebuild()
{
    if (!_formationList)
        return;
    Sort(*_formationList);
    DataList items;
    for (const auto& formation : *_formationList)
        items.emplace_back(formation);
    // The first build passes the layout values along with the items; later builds replace only the
    // items.
    if (!_create)
    {
        Reset();
        Set(SlotStartX, SlotStartY, SlotSpaceX, 0.0f, 1, std::move(items));
        _create = true;
    }
    else
        SetSlots(std::move(items));
}

void UITeamFormationList::Step(int step)
{
    if (!_formationList || !_currentTeamInfo || !_currentTeamInfo->Formation)
        return;
    const auto& list = *_formationList;
    // Shared pointers compare by address, so the team must hold the very object that is in the
    // list. A copy with the same ID is not found, and the step does nothing.
    const auto found = std::find(list.begin(), list.end(), _currentTeamInfo->Formation);
    if (found == list.end())
        return;
    const int count = static_cast<int>(list.size());
    const int start = static_cast<int>(found - list.begin());
    // Adding count keeps the index from going negative: with 5 entries, stepping -1 from 0 gives
    // 4. The walk ends on returning to start, so nothing is sent when no other formation is
    // enabled.
    for (int i = (start + step + count) % count; i != start; i = (i + step + count) % count)
        if (list[static_cast<size_t>(i)]->IsEnable())
        {
            SendMessage(MessageID::Event_Team_SelectionFormation, engine::Payload(list[static_cast<size_t>(i)]));
            return;
        }
}
