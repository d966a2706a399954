/*
 * Declares the weekly popup, which is filled by a message rather than by a call, as Show is
 * private.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"

class Data_PvP;
class UICommonRewardSlot;
namespace engine::ui
{
class Image;
class Text;
}

/// The weekly settlement: the past season's grade, ranks, ratings and rewards; opening it
/// claims the reward.
class UIPvPBattleResultWeekly : public UIBase
{
public:
    engine::Ref<engine::ui::Image> PvPRankGradeIcon1;
    engine::Ref<engine::ui::Image> PvPRankGradeIcon2;
    engine::Ref<engine::ui::Text> PvPRankGradeName;
    engine::Ref<engine::ui::Text> BeforeRanking;
    engine::Ref<engine::ui::Text> Ranking;
    engine::Ref<engine::ui::Text> BeforeScore;
    engine::Ref<engine::ui::Text> Score;
    // May hold more slots than there are rewards, and empty references too: Show hides the former
    // and skips the latter.
    std::vector<engine::Ref<UICommonRewardSlot>> RewardSlots;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    void Show(const std::shared_ptr<Data_PvP>& pvp);

    // The record from the latest message; Show takes the ranks and ratings from it.
    std::shared_ptr<Data_PvP> _pvpData;
};
