#pragma once
// The maze buff selection's paid re-roll button.

#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

namespace Network
{
class Packet_DungeonBuffReset;
}

namespace engine
{
namespace ui
{
class Text;
} // namespace ui
} // namespace engine

/// The paid re-roll: shows the price, opens the lack-of-diamonds notice when the player has
/// too few, else asks the server to take the payment and re-rolls once its own request is
/// answered.
class UIBattleMazeBuffSelection_ButtonReset : public UIButtonBase
{
public:
    engine::Ref<engine::ui::Text> ResetCost;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    /// The requests this button posted and not yet answered.
    std::vector<std::shared_ptr<Network::Packet_DungeonBuffReset>> _pending;
};
