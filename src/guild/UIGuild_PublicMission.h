#pragma once

#include <memory>

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class RectTransform;
class Text;
} // namespace ui
} // namespace engine

/// The attendance markers and the completion bar: the exp of the missions claimed today over
/// the exp of all missions (a table whose exp sums to 0 shows an empty bar and "0/0"); the
/// completion claim marker once every mission is claimed, until the completion reward is.
class UIGuild_PublicMission : public UIBase
{
public:
    engine::Ref<engine::GameObject> RewardPrivete;
    engine::Ref<engine::GameObject> CompletePrivate;
    /// The completion bar's fill, stretched from the left by the ratio.
    engine::Ref<engine::ui::RectTransform> ProgressPrivate;
    engine::Ref<engine::GameObject> RewardAttendance;
    engine::Ref<engine::GameObject> CompleteAttendance;
    engine::Ref<engine::GameObject> ProgressAttendance;
    engine::Ref<engine::ui::Text> TMP_RatioPrivate;
    engine::Ref<engine::ui::Button> Button_RewardAttendance;
    engine::Ref<engine::ui::Button> Button_RewardPrivate;

    void SetUserInfo(std::shared_ptr<Data_User> userData);
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetMissionInfo();
    void OnClickAttendance();
    void OnClickComplete();
    /// The bar's ratio as last drawn.
    float Ratio() const { return _ratio; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    float _ratio = 0.0f;
};
