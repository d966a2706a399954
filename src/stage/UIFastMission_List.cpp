/*
 * Builds the picker's rows from the user's cleared stages and turns the ticked ones into a battle
 * plan. Rows and list share the same FastMissionInfo objects: a row flips IsCheck and sends the
 * object, and OnCheck brings _listSelectedStage in line with it. Changes to the selection end in
 * SetStageInfo, which fills the ready panel and stores the remaining stage ids for the repeat. The
 * order of _listSelectedStage matters, because its front is the stage that OnStart begins.
 */
#include "stage/UIFastMission_List.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/Type_Stage.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "model/Data_Character_Monster.h"
#include "model/Data_Stage.h"
#include "model/Data_Team_Monster.h"
#include "model/Data_User.h"
#include "model/EventController.h"
#include "model/GameUtil_Rules.h"
#include "model/UIStateInfoManager.h"
#include "resources/ResourceLoad.h"
#include "stage/StageWidgets.h"
#include "stage/UICommonSDReadyBattle.h"
#include "stage/UIStage_List.h"
#include "stage/UIStage_StageWindow.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Stage.h"
#include "ui/kit/Helpers.h"

using Key = UIStateInfoManager::Key;

namespace
{

/// The picker's stages: the cleared Beginner, Expert and Veteran stages of the story worlds,
/// by world and then id.
std::vector<std::shared_ptr<UIFastMission_List::FastMissionInfo>> ClearedStages(const Data_User& user)
{
    std::vector<std::shared_ptr<Data_Stage>> stages;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Stage>())
    {
        const auto type = static_cast<Type_Stage>(row->stage_type);
        if (row->world_id == UIStage_List::EventWorldID ||
            (type != Type_Stage::Beginner && type != Type_Stage::Expert && type != Type_Stage::Veteran))
            continue;
        // A stage the user has no record for is skipped like an uncleared one.
        if (auto stage = user.GetStageData(row->id); stage && stage->IsCleared())
            stages.push_back(std::move(stage));
    }
    std::stable_sort(stages.begin(), stages.end(), [](const auto& a, const auto& b) {
        return a->WorldID != b->WorldID ? a->WorldID < b->WorldID : a->StageID < b->StageID;
    });
    std::vector<std::shared_ptr<UIFastMission_List::FastMissionInfo>> out;
    for (auto& stage : stages)
    {
        auto info = std::make_shared<UIFastMission_List::FastMissionInfo>();
        info->DataStage = std::move(stage);
        out.push_back(std::move(info));
    }
    return out;
}

} // namespace

void UIFastMission_List::AwakeImpl()
{
    UIListVertical::AwakeImpl();
    UIStateInfoManager::Instance().SetInfo(Key::Battle_Type, engine::Payload(Type_Battle::FastMission));
    if (Toggle_All)
    {
        // The listener holds a handle rather than a bare this, so a value change arriving after
        // the list is gone does nothing.
        engine::Ref<UIFastMission_List> self = this;
        _toggleListener = Toggle_All->OnValueChanged().AddListener([self](bool value) {
            if (self)
                self->OnToggleAll(value);
        });
    }
}

void UIFastMission_List::OnDestroyImpl()
{
    if (Toggle_All)
        Toggle_All->OnValueChanged().RemoveListener(_toggleListener);
    UIListVertical::OnDestroyImpl();
}

void UIFastMission_List::AddMessageListener()
{
    UIListVertical::AddMessageListener();
    for (const MessageID id : {MessageID::Event_FastMission_Change_Sort, MessageID::Event_FastMission_CheckStage,
                               MessageID::Event_UI_Hide, MessageID::Event_ReadyBattle_StartBattle,
                               MessageID::Event_Change_Team_Index})
        AddListener(id);
}

void UIFastMission_List::SetUserData(std::shared_ptr<Data_User> userData)
{
    if (!userData)
        return;
    _teamIndex = userData->LastPlayedTeamIndex();
    CreateSlots(ClearedStages(*userData));
}

void UIFastMission_List::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListVertical::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_FastMission_Change_Sort:
        if (const auto* type = data.As<SortType>())
        {
            // Sorting can put another stage at the front of the selection, so the ready panel and
            // the stored queue must be rebuilt.
            SortList(*type);
            SetStageInfo();
        }
        break;
    case MessageID::Event_FastMission_CheckStage:
        if (auto info = data.As<FastMissionInfo>())
            OnCheck(info);
        break;
    case MessageID::Event_UI_Hide:
        // The hide message carries a window name; hiding some other window leaves the stored queue
        // alone.
        if (const auto* name = data.As<std::string>(); name && *name == WindowName)
            UIStateInfoManager::Instance().Remove(Key::StageRequests);
        break;
    case MessageID::Event_Change_Team_Index:
        if (const auto* index = data.As<int32_t>())
            _teamIndex = *index;
        break;
    case MessageID::Event_ReadyBattle_StartBattle: OnStart(); break;
    default: break;
    }
}

// The selection is emptied without reading IsCheck, so the infos passed in should be unticked, as
// those of ClearedStages are.
void UIFastMission_List::CreateSlots(std::vector<std::shared_ptr<FastMissionInfo>> list)
{
    _listStage = std::move(list);
    _listSelectedStage.clear();
    DataList data;
    for (const auto& info : _listStage)
        data.emplace_back(info);
    Reset();
    Set(StartX, StartY, 0.0f, SpacingY, 1, std::move(data));
    SetStageInfo();
    UpdateCount();
}

void UIFastMission_List::OnCheck(const std::shared_ptr<FastMissionInfo>& info)
{
    if (info->IsCheck)
    {
        // Ticking appends, so until a sort the selection runs in the order of the ticks and the
        // first ticked stage is fought first.
        _listSelectedStage.push_back(info);
        if (_listSelectedStage.size() == _listStage.size() && Toggle_All && !Toggle_All->IsOn())
        {
            // SetIsOn comes back through OnToggleAll; the flag makes that call return instead of
            // rewriting every tick. The IsOn test matters as well: OnToggleAll is what lowers the
            // flag, so it may be raised only when the toggle really changes.
            _isAll = true;
            Toggle_All->SetIsOn(true);
        }
    }
    else
    {
        // Compared before the erase: with 3 of 3 ticked the sizes still match here, and unticking
        // one turns the all toggle off while the other 2 stay selected.
        if (_listSelectedStage.size() == _listStage.size() && Toggle_All && Toggle_All->IsOn())
        {
            _isAll = true;
            Toggle_All->SetIsOn(false);
        }
        std::erase(_listSelectedStage, info);
    }
    SetStageInfo();
    UpdateCount();
}

void UIFastMission_List::OnToggleAll(bool value)
{
    if (_isAll)
    {
        _isAll = false;
        return;
    }
    // A real click on the toggle: the selection is rebuilt in listed order, and the flags are
    // written to the shared infos before the rows are told to redraw.
    _listSelectedStage.clear();
    for (const auto& info : _listStage)
    {
        info->IsCheck = value;
        if (value)
            _listSelectedStage.push_back(info);
    }
    SetStageInfo();
    UpdateCount();
    SendMessage(MessageID::Event_FastMission_AllCheck, value);
}

void UIFastMission_List::UpdateCount()
{
    kit::SetText(TMP_Count, TextManager::Instance().GetText("ui_selected_count") + " : " +
                           std::to_string(_listSelectedStage.size()));
}

void UIFastMission_List::SetStageInfo()
{
    auto& store = UIStateInfoManager::Instance();
    if (_listSelectedStage.empty())
    {
        if (ReadyBattle)
            ReadyBattle->ClearStageInfo();
        store.Remove(Key::StageRequests);
        return;
    }
    int32_t total = 0;
    std::vector<int32_t> queue;
    // The cost covers all ticked stages but the queue leaves out the first, which the ready panel
    // starts. Costs 5, 6 and 7 for stages 11, 12 and 13 give a total of 18 and the queue 12, 13;
    // one ticked stage gives an empty queue, which is still stored.
    for (size_t i = 0; i < _listSelectedStage.size(); ++i)
    {
        total += _listSelectedStage[i]->DataStage->NeedEnergy;
        if (i > 0)
            queue.push_back(_listSelectedStage[i]->DataStage->StageID);
    }
    if (ReadyBattle)
    {
        ReadyBattle->SetStageInfo(_listSelectedStage.front()->DataStage, _userData, true);
        ReadyBattle->SetMissionCost(total);
    }
    store.SetInfo(Key::StageRequests, engine::Payload(std::make_shared<std::vector<int32_t>>(std::move(queue))));
}

void UIFastMission_List::SortList(SortType type)
{
    auto order = [type](const std::shared_ptr<FastMissionInfo>& a, const std::shared_ptr<FastMissionInfo>& b) {
        const Data_Stage& x = *a->DataStage;
        const Data_Stage& y = *b->DataStage;
        // Equal keys compare false both ways, as the sort requires. The stable sort then keeps
        // their earlier order, so a sort by difficulty after one by descending world lists stages
        // of equal degree with the higher world first.
        switch (type)
        {
        case SortType::AscWorld: return x.WorldID < y.WorldID;
        case SortType::DscWolrd: return x.WorldID > y.WorldID;
        case SortType::AscDifficulty: return x.Degree < y.Degree;
        case SortType::DscDifficulty: return x.Degree > y.Degree;
        }
        return false;
    };
    std::stable_sort(_listStage.begin(), _listStage.end(), order);
    std::stable_sort(_listSelectedStage.begin(), _listSelectedStage.end(), order);
    DataList data;
    for (const auto& info : _listStage)
        data.emplace_back(info);
    Reset();
    Set(StartX, StartY, 0.0f, SpacingY, 1, std::move(data));
}

void UIFastMission_List::OnStart()
{
    if (_listSelectedStage.empty() || !_userData)
        return;
    const Data_Stage& stage = *_listSelectedStage.front()->DataStage;
    // Only the first stage's own energy is passed, not the total shown on the panel; the others
    // wait in the stored queue.
    UIStage_StageWindow::SendStageStart(*this, *_userData, stage, stage.NeedEnergy, _teamIndex);
}
