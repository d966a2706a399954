#pragma once
// What the 1v1 arena's win and loss screens (battle and sweep forms) share.

#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"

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
/// the statistics text, then one completion request) and the showing of its reply, the
/// event mark and the big text that steps aside for popups. A completion that fails shows
/// the window with OK and no rating change: the token is spent and nothing is resent.
class UIPvPBattleResultBase : public UIBase
{
public:
    engine::Ref<engine::GameObject> Window;
    engine::Ref<UICommonBattleResultCharacterInfos> BattleResultCharacterInfos;
    engine::Ref<UIPvPBattleResultUserInfo> BattleResultUserInfo;
    engine::Ref<engine::GameObject> OkButton;
    engine::Ref<engine::GameObject> EventIcon;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    /// The completion request posted; none before the statistics text arrived.
    const std::shared_ptr<Network::Packet_ArenaBattleComplete>& Completion() const { return _completion; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Start() override;
    void OnDestroyImpl() override;

    virtual bool IsWin() const = 0;
    virtual engine::GameObject* BigText() const = 0;
    /// The popups the big text steps aside for.
    virtual bool MovesAsideFor(const std::string& window) const;
    /// Shown with the window after a battle's reply (the statistics button).
    virtual void ShowBattleExtras() {}
    void DrawHeroines(int32_t acquiredExp);
    void DrawPlayer(int32_t acquiredExp, int32_t acquireScore);

    std::shared_ptr<Data_PvP> _pvpData;
    int32_t _playSecond = 0;

private:
    void OnResultInfo(const engine::Payload& data);
    void OnStatistics(const engine::Payload& data);
    void OnEvents(const engine::Payload& data);
    void ShowCompletion(int32_t incRating);
    void ShowCompletionNow();

    engine::Vector3 _textPos{};
    bool _resultReceived = false;
    std::shared_ptr<Network::Packet_ArenaBattleComplete> _completion;
    bool _shown = false;
    bool _started = false;
    int32_t _incRating = 0;
};
