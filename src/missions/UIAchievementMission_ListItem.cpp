#include "missions/UIAchievementMission_ListItem.h"

#include "core/Msg_DeliveryData.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "model/Data_Stage.h"
#include "model/Data_User.h"
#include "net/Packet_StageMission.h"
#include "stage/UIStage_List.h"
#include "stage/UIStage_List_Item.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Mission.h"
#include "tables/Table_Stage.h"

namespace
{
std::shared_ptr<Msg_DeliveryData> After(MessageID id, engine::Payload data)
{
    return std::make_shared<Msg_DeliveryData>(id, std::move(data));
}
} // namespace

int32_t UIAchievementMission_ListItem::StageIndex(int32_t stageID)
{
    // Four-digit ids carry their place: groups of twelve numbered from 11 in each thousand.
    if (stageID >= 1000)
        return ((stageID % 1000) - 11) % 12 + 1;
    // Shorter ids (the world, then the stage's number) do not: the place is the one the world
    // map shows, the stage's rank by id among its world's stages of the same kind.
    const auto& tables = Table_Manager::Instance();
    const auto stage = tables.GetData<Table_Stage>(stageID);
    if (!stage)
        return 1;
    int32_t index = 0;
    for (const auto& row : tables.GetDataList<Table_Stage>())
        if (row->world_id == stage->world_id && row->stage_type == stage->stage_type && row->id <= stageID)
            ++index;
    return index;
}

void UIAchievementMission_ListItem::AddMessageListener()
{
    UIAchievementEntryBase::AddMessageListener();
    AddListener(MessageID::Event_ChangeAction_Showed);
}

void UIAchievementMission_ListItem::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIAchievementEntryBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_ChangeAction_Showed && _goto)
    {
        _goto = false;
        Jump();
    }
}

void UIAchievementMission_ListItem::UpdateInfo()
{
    _info = _data.As<Info>();
    if (!_info)
        return;
    if (Name)
        Name->SetText(_info->Name);
    if (Explanation)
        Explanation->SetText(_info->Explanation);
    DrawGauge(_info->CurGage, _info->MaxGage);
    DrawReward(_info->RewardCurrencyID, _info->RewardID, _info->RewardCount);
    ShowMissionIcon(TrophyIcon.Get(), GameUtil::GetTrophyIconName(_info->Trophy));
    ShowMissionIcon(Icon.Get(), BattleIcon);
    DrawState(_info->Finish, _info->Complete);
}

void UIAchievementMission_ListItem::OnClickImpl()
{
    if (!_info)
        return;
    if (Receive && Receive->ActiveSelf())
    {
        SendMessage(MessageID::Request_Net_Packet,
                    engine::Payload(std::shared_ptr<Network::Packet_Base>(
                        std::make_shared<Network::Packet_StageMission>(_info->ID))));
        return;
    }
    if (!Shortcut || !Shortcut->ActiveSelf())
        return;
    const auto mission = Table_Manager::Instance().GetData<Table_Mission>(_info->ID);
    if (mission && Table_Manager::Instance().GetData<Table_Stage>(mission->mission_stage_id))
        StartJump(mission->mission_stage_id);
}

void UIAchievementMission_ListItem::StartJump(int32_t stageID)
{
    if (_goto)
        return;
    // Waiting only makes sense once the curtain has been asked for: without the player's
    // stage model nothing would ever clear the flag, and a curtain shown later for someone
    // else would run a jump to nowhere.
    if (!_info->UserData || !_info->UserData->GetStageData(stageID))
        return;
    _goto = true;
    _gotoStage = stageID;
    SendMessage(MessageID::Call_ChangeAction_Show);
}

void UIAchievementMission_ListItem::Jump()
{
    const auto& user = _info ? _info->UserData : nullptr;
    const auto stage = user ? user->GetStageData(_gotoStage) : nullptr;
    if (!stage)
        return;
    auto world = std::make_shared<UIStage_List::WorldInfo>();
    world->WorldID = stage->WorldID;
    auto record = std::make_shared<UIStage_List_Item::StageInfo>();
    record->DataStage = stage;
    record->DataUser = user;
    record->DataPreStage = user->GetStageData(_gotoStage - 1);
    const auto next = user->GetStageData(_gotoStage + 1);
    record->IsBossStage = !next || next->StageType != stage->StageType;
    record->Index = StageIndex(_gotoStage);
    SendMessage(MessageID::Call_UI_Set, std::string("UIStage"));
    SendMessage(MessageID::Call_UI_MessageAfterPush, After(MessageID::Event_StageLobby_Enter, world));
    SendMessage(MessageID::Call_UI_MessageAfterPush, After(MessageID::Event_Stage_Filter, stage->StageType));
    SendMessage(MessageID::Call_UI_MessageAfterPush, After(MessageID::Call_UI_Push_Popup, std::string("UIStage_Ready")));
    // Nested once more, so that the record reaches the preparation popup after its push.
    SendMessage(MessageID::Call_UI_MessageAfterPush,
                After(MessageID::Call_UI_MessageAfterPush, After(MessageID::Event_Stage_Info, record)));
}
