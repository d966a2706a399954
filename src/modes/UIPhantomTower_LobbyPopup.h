#pragma once
// The tower unlock popup "UITower_Lobby_PopUp" and its two buttons.

#include <cstdint>
#include <memory>

#include "engine/Ref.h"
#include "modes/UIPhantom_Lobby_ListItem.h"
#include "modes/Msg_TowerOpenPopUp.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Text;
}
class UIMaterialString;

/// Unlocks a tower in one or two steps. The free step shows the tower's power range and the
/// rewards of its reward group; when no free unlock is left, its confirm reopens the popup in
/// the paid step (price against the paid diamonds, season time left), whose confirm sends the
/// unlock unchecked: the server decides. A confirm or cancel for another tower does nothing.
class UIPhantomTower_LobbyPopup : public UIBase
{
public:
    static constexpr const char* WindowName = "UITower_Lobby_PopUp";

    engine::Ref<engine::GameObject> Paid, Reward, RewardList;
    engine::Ref<engine::ui::Text> TMP_Check, TMP_Notice;
    engine::Ref<UIMaterialString> Cost;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    bool IsFirstOpen() const { return _firstOpen; }
    int32_t FreeUnLockNum() const { return _freeUnLockNum; }
    bool PaidStep() const { return _freeUnLockNum == 0 && !_firstOpen; }
    int32_t TowerID() const;
    /// The rewards shown in the free step, as (type, id).
    const std::vector<std::pair<int32_t, int32_t>>& ShownRewards() const { return _shownRewards; }

protected:
    void AddMessageListener() override;

private:
    void Fill(const Msg_TowerOpenPopUp& open);
    void ShowRewards();
    void Confirm();

    std::shared_ptr<UIPhantomTowerInfo> _towerInfo;
    bool _firstOpen = false;
    int32_t _freeUnLockNum = 0;
    std::vector<std::pair<int32_t, int32_t>> _shownRewards;
};
