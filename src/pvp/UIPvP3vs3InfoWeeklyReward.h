#pragma once

#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"

class UIPvP3vs3InfoWeeklyReward_Button_Chest;
class UIProgressBarBase;
namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Text;
}

/// The weekly chests along the wins bar, the wins against the last chest, and the claims in
/// order. An empty week table, or one whose chests all stand at 0 wins, hides the bar and the
/// chests: there is no scale to place them on.
class UIPvP3vs3InfoWeeklyReward : public UIBase
{
public:
    static constexpr float RewardIconHarfWidth = 18.0f;

    engine::Ref<engine::GameObject> Window;
    std::vector<engine::Ref<UIPvP3vs3InfoWeeklyReward_Button_Chest>> Chests;
    engine::Ref<engine::ui::Text> PvPPoint;
    engine::Ref<UIProgressBarBase> PvPPointBar;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;

    float BarWidth() const { return _barWidth; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void Redraw();

    float _barWidth = 0.0f;
    bool _claiming = false;
};
