#pragma once
// The sounds of status conditions.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/view/sound/BattleSoundRows.h"
#include "core/EnumName.h"
#include "core/MessageListener.h"

class Table_Condition_sounds;

#define GC_LIST_BattleConditionSoundController_Type_Event(X) X(Condition_Start, 0) X(Condition_Apply, 1) X(Condition_End, 2)

/// Plays the `Condition_sounds` rows of a condition when it starts, acts or ends, by the
/// name of its condition kind. Delayed sounds wait on game time only, so they hold while the
/// battle is paused, and they still play after the battle's finish. On creation it tells the
/// audio player that none of these sounds starts again while a copy still plays.
class BattleConditionSoundController : public MessageListener
{
public:
    GC_NESTED_ENUM(Type_Event, GC_LIST_BattleConditionSoundController_Type_Event);

    /// The audio type of condition sounds, apart from the skill types 1 to 3.
    static constexpr int32_t ConditionAudioType = 6;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    size_t Waiting() const { return _playList.Size(); }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Update() override;

private:
    void Play(const std::string& conditionKey, Type_Event event);

    BattleSoundRows::Queue _playList;
    std::map<std::string, std::vector<std::shared_ptr<const Table_Condition_sounds>>> _conditionSoundDatas;
};
