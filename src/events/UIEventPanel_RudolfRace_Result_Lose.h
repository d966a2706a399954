#pragma once
// The race event's lose popup.

#include <cstdint>
#include <memory>

#include "core/Msg_RudolfRace_Result.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
namespace skeleton
{
class Animator;
}
namespace ui
{
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine

/// The lose popup: the runner bet on, the lose line and the guide line.
class UIEventPanel_RudolfRace_Result_Lose : public UIBase
{
public:
    engine::Ref<engine::ui::Image> RudolfImage;
    engine::Ref<engine::ui::Button> Review;
    engine::Ref<engine::ui::Button> YesButton;
    engine::Ref<engine::ui::Text> LoseText;
    engine::Ref<engine::ui::Text> LoseGuideText;
    int32_t SavedID = 0;
    std::shared_ptr<Msg_RudolfRace_Result> race_Result;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void InitRudolfData(std::shared_ptr<Msg_RudolfRace_Result> result);
    void OnClickYesButton();
    void OnClickReviewButton();

protected:
    void AddMessageListener() override;

private:
    bool _buttonsBound = false;
};
