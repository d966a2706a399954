#pragma once
// What the group arena's win and loss screens after a 3v3 match share: their common base,
// the statistics text of the kept rounds and the score line.

#include <memory>
#include <optional>
#include <string>

#include "engine/Ref.h"
#include "pvp/PvPResultScreen.h"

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
/// state and the score line from its reply. A completion that fails shows the window all the
/// same, so that the lobby button leads on. The game speed stays as the battle scene left it.
class UIPvP3vs3BattleResultBase : public PvPResultScreen
{
public:
    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::GameObject> StatisticsButton;
    engine::Ref<engine::GameObject> BottomInfo;
    engine::Ref<engine::ui::Text> Score;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    const std::shared_ptr<Network::Packet_GroupArenaBattleComplete>& Completion() const { return _completion; }

protected:
    void Start() override;

    bool MovesAsideFor(const std::string& window) const override;
    Type_GameEvent EventKind() const override { return Type_GameEvent::PvP3vs3; }
    /// Shows the window, with the score line of the reply when there is one.
    void OnCompletion(bool replied) override;

private:
    void OnResultInfo(const engine::Payload& data);

    std::shared_ptr<Network::Packet_GroupArenaBattleComplete> _completion;
    bool _shown = false;
};
