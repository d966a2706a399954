/*
 * Turns the two text cells of a chapter, episode ids and conditions, into one record per episode
 * and lays the records out in a column. CreateList builds the records and CreateSlots keeps them
 * in _episodes, from which the tutorial message takes the first one.
 */
#include "story/UIStory_List_LowStory.h"

#include "story/StoryChapterRules.h"
#include "story/UIStory_List_ItemLowStory.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Story.h"
#include "tables/Table_Story_low.h"

void UIStory_List_LowStory::AddMessageListener()
{
    UIListVertical::AddMessageListener();
    AddListener(MessageID::Call_Tutorial_Story_PlayStory);
}

void UIStory_List_LowStory::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListVertical::OnMessage(msgID, sender, data);
    // The tutorial starts the first episode with the same message that a tap on its item sends.
    if (msgID == MessageID::Call_Tutorial_Story_PlayStory && !_episodes.empty() &&
        _episodes.front()->LowStory)
        SendMessage(MessageID::Event_Story_LowstorySelect, engine::Payload(_episodes.front()->LowStory));
}

void UIStory_List_LowStory::CreateList(const UIStoryChapterInfo& info)
{
    if (!info.Story || info.Story->story_low_num.empty() || info.Story->low_condition.empty())
        return;
    const std::vector<std::string> ids = story_rules::SplitCell(info.Story->story_low_num);
    const std::vector<std::string> conditions = story_rules::SplitCell(info.Story->low_condition);
    std::vector<std::shared_ptr<UIStory_LowStoryInfo>> list;
    // Ids and conditions are paired by position: three ids with the conditions 1 and 5 get 1, 5
    // and INT32_MAX. An id without a table row is left out, but i still moves on, so the episodes
    // after it keep their own conditions.
    for (size_t i = 0; i < ids.size(); ++i)
    {
        auto row = Table_Manager::Instance().GetData<Table_Story_low>(story_rules::CellNumber(ids[i]));
        if (!row)
            continue;
        auto episode = std::make_shared<UIStory_LowStoryInfo>();
        episode->LowStory = std::move(row);
        // A condition missing from the cell keeps the episode closed to every player.
        episode->ConditionLevel = i < conditions.size() ? story_rules::CellNumber(conditions[i]) : INT32_MAX;
        episode->UserData = info.UserData;
        episode->StoryType = info.Story->story_type;
        list.push_back(std::move(episode));
    }
    CreateSlots(list);
}

void UIStory_List_LowStory::CreateSlots(const std::vector<std::shared_ptr<UIStory_LowStoryInfo>>& list)
{
    _episodes = list;
    DataList data;
    for (const auto& episode : _episodes)
        data.emplace_back(episode);
    Reset();
    Set(SlotStartX, SlotStartY, 0.0f, SlotSpaceY, 1, std::move(data));
}
