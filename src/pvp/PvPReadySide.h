#pragma once

#include <cstdint>
#include <memory>

#include "pvp/PvPArenaKind.h"
#include "ui/UIBase.h"

class Data_PvPEnemy;

/// One side of an arena's ready panel (`UIType` 0 the player's, 1 the opponent's): it keeps
/// both sides' models from the panel's opening and draws its side then and again whenever the
/// arena's team list comes back. The 1v1 and 3v3 ready panels' side blocks are these.
template <typename Arena> class PvPReadySide : public UIBase
{
public:
    int32_t UIType = 0;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    /// Draws this side from what is kept.
    virtual void Redraw() = 0;

    std::shared_ptr<typename Arena::Data> _pvpData;
    std::shared_ptr<Data_PvPEnemy> _enemyData;
};

extern template class PvPReadySide<pvp_arena::Single>;
extern template class PvPReadySide<pvp_arena::Group>;
