/*
 * Builds the horizontal row of stage slots for one world and one difficulty. Enter collects the
 * world's table rows into _listStage and picks the difficulty of the user's first uncleared stage;
 * ApplyFilter then turns the matching rows into slot records, lays them out, scrolls to the
 * progress and checks for the difficulty-opened notice. A filter message runs ApplyFilter again on
 * the same collected rows, so a world must have been entered first. The tutorial message takes a
 * separate path that sets the title and shows its own panel without building slots.
 */
#include "stage/UIStage_List.h"

#include <algorithm>
#include <string>

#include "core/Msg_DeliveryData.h"
#include "core/SaveManager.h"
#include "core/Type_Contents.h"
#include "game/GameDefine.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "model/Data_Stage.h"
#include "model/Data_User.h"
#include "model/Data_World.h"
#include "stage/UIStage_List_Item.h"
#include "stage/UIStage_Tutorial.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Stage.h"
#include "tables/Table_World.h"

namespace
{

// Compares by enum value, both ends included, so the order of Type_Stage matters here.
bool IsListed(int32_t stageType)
{
    return stageType >= static_cast<int32_t>(Type_Stage::Beginner) &&
           stageType <= static_cast<int32_t>(Type_Stage::Veteran);
}

// Text without the key comes back unchanged, and later occurrences of the key are left in place.
std::string ReplaceFirst(std::string text, const std::string& key, const std::string& value)
{
    if (const size_t at = text.find(key); at != std::string::npos)
        text.replace(at, key.size(), value);
    return text;
}

} // namespace

void UIStage_List::AwakeImpl()
{
    UIListHorizontal::AwakeImpl();
    _addContentSizeX = 110.0f;
}

void UIStage_List::AddMessageListener()
{
    UIListHorizontal::AddMessageListener();
    AddListener(MessageID::Event_StageLobby_Enter);
    AddListener(MessageID::Event_Stage_Filter);
    AddListener(MessageID::Event_Stage_Tutorial);
}

void UIStage_List::Start()
{
    // One frame after the list exists the screen-change curtain opens.
    SendMessage(MessageID::Call_ChangeAction_Hide);
}

void UIStage_List::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListHorizontal::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_StageLobby_Enter:
        if (auto info = data.As<WorldInfo>())
            Enter(std::move(info));
        break;
    case MessageID::Event_Stage_Filter:
        // Before a world is entered there is no id to filter by, so the message is dropped.
        if (const auto* type = data.As<Type_Stage>(); type && _worldInfo)
            ApplyFilter(_worldInfo->WorldID, *type);
        break;
    case MessageID::Event_Stage_Tutorial:
        if (auto row = data.As<const Table_Stage>())
            EnterTutorial(*row);
        break;
    default: break;
    }
}

void UIStage_List::EnterTutorial(const Table_Stage& row)
{
    if (TMP_WorldName)
        TMP_WorldName->SetText(WorldTitle(row.world_id));
    if (!Tutorial)
        return;
    Tutorial->SetActive(true);
    if (auto* panel = Tutorial->GetComponentInChildren<UIStage_Tutorial>(true))
        panel->SetStageInfo(_userData ? _userData->GetStageData(row.id) : nullptr, _userData);
}

std::string UIStage_List::WorldTitle(int32_t worldID)
{
    const auto row = Table_Manager::Instance().GetData<Table_World>(worldID);
    if (!row)
        return {};
    // World 3 gives "STAGE3 " followed by the localized name.
    return ReplaceFirst("STAGE{0} ", "{0}", std::to_string(worldID)) + TextManager::Instance().GetText(row->local_name);
}

void UIStage_List::Enter(std::shared_ptr<WorldInfo> info)
{
    // Must be set before the steps below: the row loop and SetWorldName read it without a null
    // check.
    _worldInfo = std::move(info);
    _listStage.clear();
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Stage>())
        if (row->world_id == _worldInfo->WorldID && IsListed(row->stage_type))
            _listStage.push_back(row);
    if (_userData)
        if (const auto world = _userData->GetWorldData(_worldInfo->WorldID))
            if (const auto stage = world->GetNotClearedStage())
                ApplyFilter(_worldInfo->WorldID, stage->StageType);
    SetWorldName();
    if (Tutorial)
        Tutorial->SetActive(false);
}

void UIStage_List::SetWorldName()
{
    if (!TMP_WorldName)
        return;
    TMP_WorldName->SetText(_worldInfo->WorldID == EventWorldID
                               ? TextManager::Instance().GetText("local_name_event_world")
                               : WorldTitle(_worldInfo->WorldID));
}

void UIStage_List::ApplyFilter(int32_t worldID, Type_Stage type)
{
    engine::Log::Info("ApplyFilter:" + std::string(EnumToString(type)));
    // While hard stages are closed, an Expert request becomes Beginner, except in the event world,
    // which keeps Expert.
    if (type == Type_Stage::Expert && !(_userData && _userData->IsEnableContents(Type_Contents::HardStage)))
        type = worldID == EventWorldID ? Type_Stage::Expert : Type_Stage::Beginner;
    _curFilter = type;

    std::vector<std::shared_ptr<const Table_Stage>> rows;
    for (const auto& row : _listStage)
        if (row->stage_type == static_cast<int32_t>(_curFilter))
            rows.push_back(row);
    // Slot numbers, the boss mark and each slot's predecessor all come from this order, so it must
    // be settled before the loop.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->id < b->id; });

    DataList infos;
    int cleared = 0;
    std::shared_ptr<Data_Stage> previous;
    for (size_t i = 0; i < rows.size(); ++i)
    {
        auto info = std::make_shared<UIStage_List_Item::StageInfo>();
        info->DataStage = _userData ? _userData->GetStageData(rows[i]->id) : nullptr;
        // Null for the first slot, which the item reads as having nothing to wait for.
        info->DataPreStage = previous;
        info->Index = static_cast<int32_t>(i + 1);
        info->DataUser = _userData;
        // The last row of the difficulty is the boss stage: with 10 rows, the one with Index 10.
        info->IsBossStage = i + 1 == rows.size();
        if (info->DataStage && info->DataStage->IsCleared())
            ++cleared;
        previous = info->DataStage;
        infos.emplace_back(info);
    }
    CreateSlots(worldID, std::move(infos));
    // With the first 3 stages cleared this is 2, the last cleared slot counted from 0; with none
    // cleared it is -1.
    _scrolledTo = cleared - 1;
    MoveToItem(_scrolledTo);
    CheckLevelOpen(worldID);
}

void UIStage_List::CheckLevelOpen(int32_t worldID)
{
    // These cases leave without storing an entry.
    if (worldID == EventWorldID || !IsListed(static_cast<int32_t>(_curFilter)) ||
        (worldID == BeginnerLevelOpenSkipWorldID && _curFilter == Type_Stage::Beginner))
        return;
    const std::string entry = std::to_string(worldID) + std::string(EnumToString(_curFilter));
    if (SaveManager::ContainsStringListItem(SaveManager::Key::StageLevelOpenCheck, entry))
        return;
    // Stored before anything is shown: a difficulty whose first stage is already cleared
    // never gets the notice later either.
    SaveManager::AddStringListItem(SaveManager::Key::StageLevelOpenCheck, entry);
    const auto world = _userData ? _userData->GetWorldData(worldID) : nullptr;
    if (!world)
        return;
    const auto stages = world->GetStages(_curFilter);
    if (stages.empty() || stages.front()->IsCleared())
        return;
    // The popup is pushed first, and the wrapped message with the stage follows for it.
    SendMessage(MessageID::Call_UI_Push_Popup, std::string("UIStageopen"));
    SendMessage(MessageID::Call_UI_MessageAfterPush,
                std::make_shared<Msg_DeliveryData>(MessageID::Event_StageOpen_Info, stages.front()));
}

void UIStage_List::CreateSlots(int32_t worldID, DataList infoList)
{
    Reset();
    const bool eventWorld = worldID == EventWorldID;
    // In the event world the start follows the screen width: 1280 wide gives 640 - 235 = 405, with
    // slots 440 apart instead of 220.
    _startX = eventWorld ? GameDefine::Instance().CurrentUIScreenWidth * 0.5f - SlotStart_X : SlotStart_X;
    _spaceX = eventWorld ? 440.0f : SlotSpace_X;
    if (StageMask)
        StageMask->SetActive(!eventWorld);
    Set(_startX, SlotStart_Y, _spaceX, SlotSpace_Y, ListLine, std::move(infoList));
}

void UIStage_List::UpdatePos(engine::Transform& transform, int index)
{
    // One line that zigzags: odd slots 20 below the start line, even ones 20 above.
    const float y = index % 2 == 1 ? _slotStart_Y - 20.0f : _slotStart_Y + 20.0f;
    // With a start of (235, -260) and a spacing of 220, slot 0 lands at (235, -240) and slot 1 at
    // (455, -280).
    transform.SetLocalPosition({_slotStart_X + _slotSpace_X * static_cast<float>(index), y, 0.0f});
}
