/*
 * Answers three condition messages with sounds from a table. AwakeImpl groups the rows by
 * condition key, OnMessage turns the message into a key and an event, and Play sends the matching
 * rows or queues them for Update. The grouping must exist before a message arrives, or Play finds
 * no rows.
 */
#include "battle/view/sound/BattleConditionSoundController.h"

#include "battle/CharacterCondition_Base.h"
#include "engine/Time.h"
#include "tables/Table_Condition_sounds.h"
#include "tables/Table_Manager.h"

using ID = MessageID;

void BattleConditionSoundController::AwakeImpl()
{
    MessageListener::AwakeImpl();
    std::vector<std::string> names;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Condition_sounds>())
    {
        _conditionSoundDatas[row->condition_key].push_back(row);
        // The name is cut the same way as in Play, so the names announced here equal those
        // requested later. Several rows may share a resource, and the list then repeats its name.
        names.push_back(BattleSoundRows::SoundName(row->resource));
    }
    SendMessage(ID::Call_Audio_AddNoDuplicationAudioNames, engine::Payload(std::make_shared<std::vector<std::string>>(names)));
}

void BattleConditionSoundController::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(ID::Event_Battle_ConditionAppy);
    AddListener(ID::Event_Battle_ConditionActivation);
    AddListener(ID::Event_Battle_ConditionUnapplied);
}

void BattleConditionSoundController::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    const auto condition = data.As<CharacterCondition_Base>();
    // A payload of another type leaves no condition to name, so the message is ignored.
    if (!condition)
        return;
    // The enum's name is the lookup key, so it must match the table's `condition_key` text
    // exactly.
    const std::string key(EnumToString(condition->ConditionType()));
    switch (msgID)
    {
    case ID::Event_Battle_ConditionAppy: Play(key, Type_Event::Condition_Start); break;
    case ID::Event_Battle_ConditionActivation: Play(key, Type_Event::Condition_Apply); break;
    case ID::Event_Battle_ConditionUnapplied: Play(key, Type_Event::Condition_End); break;
    default: break;
    }
}

// An empty or unlisted key plays nothing. Rows are first narrowed to the event, so Pick weighs the
// random groups among rows of the same event only.
void BattleConditionSoundController::Play(const std::string& conditionKey, Type_Event event)
{
    const auto found = _conditionSoundDatas.find(conditionKey);
    if (conditionKey.empty() || found == _conditionSoundDatas.end())
        return;
    std::vector<const Table_Condition_sounds*> rows;
    for (const auto& row : found->second)
        if (row->play_event == static_cast<int32_t>(event))
            rows.push_back(row.get());
    for (const Table_Condition_sounds* row :
         BattleSoundRows::Pick(rows, [](const Table_Condition_sounds& r) { return r.random; }))
    {
        auto request = BattleSoundRows::Request(ConditionAudioType, true, row->file_overlap == 1, row->volume,
                                                row->pitch, BattleSoundRows::SoundName(row->resource));
        // A delay of 1 ms or more waits in the queue; 500 plays after half a second of game time.
        if (row->play_delay < 1)
            SendMessageImmediate(ID::Call_Audio_PlaySound, engine::Payload(request));
        else
            _playList.Add(row->play_delay, std::move(request));
    }
}

void BattleConditionSoundController::Update()
{
    MessageListener::Update();
    _playList.Advance(engine::Time::DeltaTime(), [this](const std::shared_ptr<Msg_BattlePlaySound>& request) {
        SendMessageImmediate(ID::Call_Audio_PlaySound, engine::Payload(request));
    });
}
