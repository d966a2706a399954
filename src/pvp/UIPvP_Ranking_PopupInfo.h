#pragma once

#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"

class Msg_BattlePvPDateInfo;
class UICommonRewardSlot;
class UIProgressBarBase;
namespace engine::ui
{
class Image;
class Text;
}

/// The season reward popup: own grade, points toward the next grade, own rewards and the time
/// left in the season.
class UIPvP_Ranking_PopupInfo : public UIBase
{
public:
    engine::Ref<engine::ui::Image> MyRankIcon;
    engine::Ref<engine::ui::Text> MyRankText;
    engine::Ref<engine::ui::Text> MyPoint;
    engine::Ref<UIProgressBarBase> PointBar;
    std::vector<engine::Ref<UICommonRewardSlot>> MyRewards;
    engine::Ref<engine::ui::Text> RemainTime;
    std::shared_ptr<Msg_BattlePvPDateInfo> DateInfo;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void ShowGrade();
    void ShowRemainTime();
};
