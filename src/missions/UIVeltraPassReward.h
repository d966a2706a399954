#pragma once
// The Reward tab of the season-pass window: the season header, the bar and the premium lock
// overlays.

#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "net/VeltraPassContentInfo.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Text;
}
} // namespace engine
namespace Network
{
struct RewardInfo;
}
class UIProgressBarBase;

/// The season header and bar. It asks for the game contents on its first frame and keeps the
/// last season record that any "/game-contents" reply brings; the header and bar follow every
/// broadcast of the model. Claim replies of the track show their rewards in one dialog.
class UIVeltraPassReward : public UIBase
{
public:
    engine::Ref<engine::GameObject> DisableVeltraReward;
    engine::Ref<engine::GameObject> DisableLock;
    engine::Ref<engine::ui::Text> TotalPoint;
    engine::Ref<engine::ui::Text> SeasonValue;
    engine::Ref<engine::ui::Text> EndDate;
    engine::Ref<UIProgressBarBase> ProgressBar;
    engine::Ref<engine::GameObject> ListWindow;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

    void UpdateInfo();
    void UpdateVeltraPassInfo();
    void ShowReward(const std::vector<Network::RewardInfo>& rewards);

    /// The bar's value for `point` season points over `contents` (thresholds ascending). The
    /// segment term is scaled by 1/n while the steps sit at a/(n − 1), as the track has always
    /// drawn it: between steps the bar lags behind the step marks, and a reached one-step
    /// season draws 0.
    static float BarValue(int32_t point,
                          const std::vector<Network::VeltraPassContentInfo::Contents>& contents);
    /// The last value given to the bar; none before the first.
    float LastBarValue() const { return _lastBarValue; }
    const std::shared_ptr<Network::VeltraPassContentInfo>& SeasonRecord() const
    {
        return _veltraPassContentInfo;
    }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Start() override;

private:
    std::shared_ptr<Data_User> User();

    std::shared_ptr<Network::VeltraPassContentInfo> _veltraPassContentInfo;
    float _lastBarValue = 0.0f;
};

/// Shows the claim reply's `rewards` in one reward dialog, entries of equal type and id summed.
void ShowVeltraPassRewards(MessageListener& sender, const std::vector<Network::RewardInfo>& rewards);
/// Whether the player holds the premium pass.
bool HasVeltraPass(const Data_User& user);
