#include "events/AchievementTermsController.h"

#include <algorithm>

#include "model/Data_User.h"
#include "tables/Table_Achievement_terms.h"
#include "tables/Table_Manager.h"
#include "model/ModelQueries.h"

void AchievementTermsController::AddMessageListener()
{
    AddListener(MessageID::Event_Info_UserData);
    AddListener(MessageID::Event_InfoUpdate_UserData);
    AddListener(MessageID::Request_EventMission_RewardEnableCheck);
}

void AchievementTermsController::OnMessage(MessageID msgID, MessageListener*, const engine::Payload& data)
{
    switch (msgID)
    {
    case MessageID::Event_Info_UserData:
    case MessageID::Event_InfoUpdate_UserData: _userData = data.As<Data_User>(); break;
    case MessageID::Request_EventMission_RewardEnableCheck:
        SendMessageImmediate(MessageID::Response_EventMission_RewardEnableCheck, IsRewardEnable());
        break;
    default: break;
    }
}

bool AchievementTermsController::IsRewardEnable()
{
    // The user-state controller's model is asked for first: the check may come from another
    // listener of the same broadcast that was served before this one.
    std::shared_ptr<Data_User> user;
    SendMessage(MessageID::Get_Info_UserData,
                ModelQueries::UserDataCallback([&user](std::shared_ptr<Data_User> model) { user = std::move(model); }));
    if (user)
        _userData = std::move(user);
    if (!_userData)
        return false;
    const auto& missions = _userData->EventMissionInfos();
    return std::any_of(missions.begin(), missions.end(), [](const Network::EventMissionInfo& mission) {
        if (mission.completed)
            return false;
        const auto terms = Table_Manager::Instance().GetData<Table_Achievement_terms>(mission.mission_id);
        return terms && mission.value >= terms->achievement_count;
    });
}
