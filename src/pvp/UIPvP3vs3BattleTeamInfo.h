/*
 * Declares the result panel that shows either side of a 3v3 match, one instance per side, with
 * `UIType` choosing the side.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"

class Data_PvP3vs3;
class Data_PvPEnemy;
class UICommonTeamInfo;
namespace engine::ui
{
class Text;
}

/// One side's teams on the result (`UIType` 0 the player's, 1 the opponent's).
class UIPvP3vs3BattleTeamInfo : public UIBase
{
public:
    // Only 0 selects the player; any other value takes the opponent's branch in Redraw.
    int32_t UIType = 0;
    engine::Ref<engine::ui::Text> UserName;
    engine::Ref<engine::ui::Text> TeamPowerValue;
    std::vector<engine::Ref<UICommonTeamInfo>> TeamInfos;
    std::vector<engine::Ref<engine::ui::Text>> TeamPowers;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AddMessageListener() override;

private:
    void Redraw();

    // Both records come from the latest result message and may be null; the player's panel reads
    // this one, the opponent's the next.
    std::shared_ptr<Data_PvP3vs3> _pvpData;
    std::shared_ptr<Data_PvPEnemy> _enemyData;
};
