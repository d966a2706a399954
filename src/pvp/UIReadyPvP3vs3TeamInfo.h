#pragma once

#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "pvp/PvPReadyCard.h"

class UICommonTeamInfo;

/// One side's card of the 3v3 ready panel: emblem, portrait, names, total power and the three
/// teams with their powers.
class UIReadyPvP3vs3TeamInfo : public PvPReadyCard<pvp_arena::Group>
{
public:
    std::vector<engine::Ref<UICommonTeamInfo>> TeamInfos;
    std::vector<engine::Ref<engine::ui::Text>> TeamPowers;

    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void DrawPlayer() override;
    void DrawEnemy() override;
};
