/*
 * Keeps one record per story row in _listInfo, built when the user model arrives, and derives the
 * shown chapters from it. A tab change runs through ApplyFilter and CreateSlots, which clear the
 * list and lay it out anew; a changed faction check runs through OnMessage, which swaps the slots'
 * data in place. Both paths take their records from Select, so nothing can be shown before
 * SetUserData has filled _listInfo.
 */
#include "story/UIStory_List_Chapter.h"

#include "engine/GameObject.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Story.h"
#include "team/UICollection_ListTavrin.h"

namespace
{
UIListBase::DataList Payloads(const std::vector<std::shared_ptr<UIStoryChapterInfo>>& list)
{
    UIListBase::DataList data;
    data.reserve(list.size());
    for (const auto& info : list)
        data.emplace_back(info);
    return data;
}
} // namespace

void UIStory_List_Chapter::AwakeImpl()
{
    UIListHorizontal::AwakeImpl();
    _addContentSizeX = AddContentSizeX;
}

void UIStory_List_Chapter::AddMessageListener()
{
    UIListHorizontal::AddMessageListener();
    AddListener(MessageID::Call_Story_SetSort);
    AddListener(MessageID::Call_Story_UnionSortActive);
}

void UIStory_List_Chapter::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIListHorizontal::SetUserData(userData);
    // Emptied first, so that a second call does not list every chapter twice.
    _listInfo.clear();
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Story>())
        if (row)
            _listInfo.push_back(std::make_shared<UIStoryChapterInfo>(UIStoryChapterInfo{row, userData}));
    ApplyFilter(UIStoryFilter::Main);
}

void UIStory_List_Chapter::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListHorizontal::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Call_Story_UnionSortActive)
    {
        // The faction panel belongs to the Character tab only.
        if (const auto* show = data.As<bool>())
            ShowUnionSort(*show && _curFilter == UIStoryFilter::Character);
        return;
    }
    // A sort list that arrives on another tab changes neither the checks nor the slots.
    if (msgID != MessageID::Call_Story_SetSort || _curFilter != UIStoryFilter::Character)
        return;
    const auto sortList = data.As<std::vector<CollectionSortData>>();
    if (!sortList)
        return;
    for (const CollectionSortData& entry : *sortList)
    {
        // Types 1 to 6 map to slots 0 to 5, so type 3 sets _checks[2]. Other types are skipped, as
        // they would index outside the array, and a faction the message does not name keeps its
        // check.
        const int type = static_cast<int>(entry.type);
        if (type >= 1 && type <= 6)
            _checks[static_cast<size_t>(type - 1)] = entry.isCheck;
    }
    _shown = Select(UIStoryFilter::Character);
    // The items are refilled where the list stands.
    SetSlots(Payloads(_shown));
}

std::vector<std::shared_ptr<UIStoryChapterInfo>> UIStory_List_Chapter::Select(UIStoryFilter filter) const
{
    std::vector<std::shared_ptr<UIStoryChapterInfo>> chosen;
    if (filter == UIStoryFilter::Main)
    {
        for (const auto& info : _listInfo)
            if (info->Story->story_type == story_rules::MainChapter)
                chosen.push_back(info);
    }
    else if (filter == UIStoryFilter::Character)
    {
        std::vector<std::shared_ptr<const Table_Story>> rows;
        for (const auto& info : _listInfo)
            rows.push_back(info->Story);
        const Data_User* user = _userData.get();
        // CharacterOrder works on table rows, so each row it returns is matched back to its record
        // by pointer. The outer loop runs over its result, which keeps that order in the list.
        for (const auto& row : story_rules::CharacterOrder(rows, user, _checks))
            for (const auto& info : _listInfo)
                if (info->Story == row)
                    chosen.push_back(info);
    }
    return chosen;
}

void UIStory_List_Chapter::ApplyFilter(UIStoryFilter filter)
{
    _curFilter = filter;
    if (filter == UIStoryFilter::Character)
    {
        ShowUnionSort(true);
        // Set before Select reads the checks below, so entering the tab starts with all six
        // factions, whatever was unchecked on an earlier visit.
        _checks = {true, true, true, true, true, true};
        SendMessage(MessageID::Call_Story_InitSort);
    }
    else
        ShowUnionSort(false);
    CreateSlots(Select(filter));
}

void UIStory_List_Chapter::CreateSlots(const std::vector<std::shared_ptr<UIStoryChapterInfo>>& list)
{
    _shown = list;
    Reset();
    Set(SlotStartX, SlotStartY, SlotSpaceX, 0.0f, 1, Payloads(_shown));
}

void UIStory_List_Chapter::SlotsFade(bool /*isOut*/) {}

void UIStory_List_Chapter::ShowUnionSort(bool show)
{
    if (UnionSort)
        UnionSort->SetActive(show);
}
