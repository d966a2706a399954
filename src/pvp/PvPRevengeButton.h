#pragma once

#include <memory>
#include <string>

#include "engine/Ref.h"
#include "pvp/PvPArenaKind.h"
#include "ui/UIButtonBase.h"

class Data_PvPEnemy;
namespace Network
{
class Packet_Base;
}
namespace engine::ui
{
class Text;
}

/// Revenge on the opponent just fought, for diamonds and a ticket of `Arena`: a yes/no dialog,
/// then the server's approval, then the curtain and the battle. The opponent must still be in
/// the refreshed list; otherwise the player is told and input unlocked. The 1v1 and 3v3 result
/// screens' revenge buttons are this button for their arena.
template <typename Arena> class PvPRevengeButton : public UIButtonBase
{
public:
    engine::Ref<engine::ui::Text> Cost;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    /// The yes of the dialog.
    void Confirm();

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    /// The approved revenge: its opponent found again in the refreshed list, or the player
    /// told that they are gone.
    void Approved();

    std::shared_ptr<typename Arena::Data> _pvpData;
    std::string _enemyUserID;
    std::shared_ptr<Data_PvPEnemy> _targetEnemy;
    std::shared_ptr<Network::Packet_Base> _request;
    bool _loading = false;
};

extern template class PvPRevengeButton<pvp_arena::Single>;
extern template class PvPRevengeButton<pvp_arena::Group>;
