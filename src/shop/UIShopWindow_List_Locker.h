#pragma once
// Part of the vault list of the shop's vault tab.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "net/VaultInfo.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListVertical.h"

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine

/// Lists the vault as the server answers it, fetched when created and each time the vault tab
/// is chosen; collects an entry from a line or, for a booster, from the detail popup
/// (Call_Event_Locker_Rewards), whose own rewards are then shown one line each.
class UIShopWindow_List_Locker : public UIListVertical
{
public:
    engine::Ref<engine::GameObject> Empty;

    struct PendingReward
    {
        int32_t type = 0;
        int32_t id = 0;
        int32_t amount = 0;
    };

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    const std::vector<PendingReward>& Pending() const { return _pending; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void Fetch();
    void ShowVaults(const std::vector<Network::VaultInfo>& vaults);
    void Collected(const engine::Payload& data);

    std::vector<PendingReward> _pending;
};
