#pragma once
// What the 1v1 arena's win and loss screens (battle and sweep forms) share.

#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "pvp/PvPResultScreen.h"

class UIPvPBattleResultUserInfo;

class Data_PvP;
class UICommonBattleResultCharacterInfos;
namespace Network
{
class Packet_ArenaBattleComplete;
}
namespace engine
{
class GameObject;
}

/// What the win and the loss screen share: the completion of a battle (result record, then
/// the statistics text, then one completion request) and the showing of its reply. A
/// completion that fails shows the window with OK and no rating change.
class UIPvPBattleResultBase : public PvPResultScreen
{
public:
    engine::Ref<engine::GameObject> Window;
    engine::Ref<UICommonBattleResultCharacterInfos> BattleResultCharacterInfos;
    engine::Ref<UIPvPBattleResultUserInfo> BattleResultUserInfo;
    engine::Ref<engine::GameObject> OkButton;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    /// The completion request posted; none before the statistics text arrived.
    const std::shared_ptr<Network::Packet_ArenaBattleComplete>& Completion() const { return _completion; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Start() override;

    /// The statistics popup; the win screen adds its own.
    bool MovesAsideFor(const std::string& window) const override;
    Type_GameEvent EventKind() const override { return Type_GameEvent::PvP; }
    void OnCompletion(bool replied) override;
    /// Shown with the window after a battle's reply (the statistics button).
    virtual void ShowBattleExtras() {}
    void DrawHeroines(int32_t acquiredExp);
    void DrawPlayer(int32_t acquiredExp, int32_t acquireScore);

    std::shared_ptr<Data_PvP> _pvpData;
    int32_t _playSecond = 0;

private:
    void OnResultInfo(const engine::Payload& data);
    void OnStatistics(const engine::Payload& data);
    void ShowCompletion(int32_t incRating);
    void ShowCompletionNow();

    bool _resultReceived = false;
    std::shared_ptr<Network::Packet_ArenaBattleComplete> _completion;
    bool _shown = false;
    bool _started = false;
    int32_t _incRating = 0;
};
