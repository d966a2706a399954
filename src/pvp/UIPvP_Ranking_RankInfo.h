/*
 * Declares the panel for the player's own standing, which combines the user data with the arena
 * records brought by the opening messages.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "pvp/UIPvPUserInfo.h"
#include "ui/UIBase.h"

class Data_PvP;
class Data_PvP3vs3;
namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Text;
}

/// The player's own standing in the arena the screen was opened for.
class UIPvP_Ranking_RankInfo : public UIBase
{
public:
    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::ui::Text> SeasonalPeriod;
    engine::Ref<engine::ui::Text> Ranking;
    engine::Ref<engine::ui::Text> BestRanking;
    engine::Ref<engine::ui::Text> Guild;
    // Hidden on waking, then passed to ShowRank together with Ranking.
    std::vector<engine::Ref<engine::GameObject>> RankBacks;
    engine::Ref<UIPvPUserInfo> PvPUserInfo;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    // Does nothing until user data is set; after that it may be called at any time.
    void Redraw();

    // This record and the next are null until their arena's message arrives, and Redraw skips the
    // part of a null one.
    std::shared_ptr<Data_PvP> _pvp;
    std::shared_ptr<Data_PvP3vs3> _pvp3vs3;
};
