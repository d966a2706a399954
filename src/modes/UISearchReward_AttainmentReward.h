#pragma once

#include "modes/UISearchReward.h"

/// One of the three chests that pay out at 30 %, 70 % and 100 % of the world's progress, in
/// turn; a reached chest rocks until claimed, a claimed one is grey.
class UISearchReward_AttainmentReward : public UIBase
{
public:
    static constexpr int32_t CheckRate1 = 30;
    static constexpr int32_t CheckRate2 = 70;
    static constexpr int32_t CheckRate3 = 100;

    /// 1, 2 or 3.
    int32_t Index = 1;
    engine::Ref<engine::ui::Image> Image_Background, Image_Box;
    engine::Ref<engine::GameObject> ChestImage;
    engine::Ref<engine::ui::Button> Reward;
    float Ani_Duration = 0.5f;

    /// Whether `progress` reaches the threshold of chest `index`.
    static bool Reached(int32_t index, int32_t progress);

    bool Enable() const { return _enable; }
    bool Received() const { return _received; }
    bool IsRocking() const;
    void OnClickReward();

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnDestroyImpl() override;

private:
    void Draw();
    void StopRocking();

    std::shared_ptr<UISearchReward::ReSearchInfo> _info;
    int32_t _rewardProgress = 0;
    bool _enable = false;
    bool _received = false;
    std::optional<engine::tween::Tween> _rocking;
};
