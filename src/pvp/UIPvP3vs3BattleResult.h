#pragma once
// What the group arena's win and loss screens after a 3v3 match share: their common base,
// the statistics text of the kept rounds and the score line.

#include <memory>
#include <optional>
#include <string>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace Network
{
class Packet_GroupArenaBattleComplete;
}
namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Text;
}

namespace pvp3_result
{
/// `custom` of the completion: the kept round records as a JSON array in round order; the
/// writer's absent value without a list.
std::string StatisticsJson();
/// "<ui_score> : 1200 (+15)" on a win, "<ui_score> : 1180 (-8)" on a loss; empty
/// parentheses without a change.
std::string ScoreText(int32_t rating, std::optional<int32_t> incRating, bool win);
} // namespace pvp3_result

/// What the win and the loss screen share: one completion of the match from the kept round
/// state, the score line from its reply, the event mark and the big text that steps aside
/// for popups. A completion that fails shows the window all the same, so that the lobby
/// button leads on: the match's token is spent and nothing is resent.
class UIPvP3vs3BattleResultBase : public UIBase
{
public:
    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::GameObject> StatisticsButton;
    engine::Ref<engine::GameObject> BottomInfo;
    engine::Ref<engine::ui::Text> Score;
    engine::Ref<engine::GameObject> EventIcon;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    const std::shared_ptr<Network::Packet_GroupArenaBattleComplete>& Completion() const { return _completion; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Start() override;
    void OnDestroyImpl() override;

    virtual bool IsWin() const = 0;
    virtual engine::GameObject* BigText() const = 0;

private:
    void OnResultInfo(const engine::Payload& data);
    void OnEvents(const engine::Payload& data);
    void ShowCompletion(bool replied);

    engine::Vector3 _winTextPos{};
    std::shared_ptr<Network::Packet_GroupArenaBattleComplete> _completion;
    bool _shown = false;
};
