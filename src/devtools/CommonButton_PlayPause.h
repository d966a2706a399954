#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "devtools/ProductionController.h"

namespace engine
{
namespace ui
{
class Button;
class Text;
} // namespace ui
} // namespace engine

/// The preview's play, pause and stop: its own state, which a restart does not change.
class CommonButton_PlayPause : public engine::Component
{
public:
    engine::Ref<engine::ui::Text> Text;
    engine::Ref<engine::ui::Button> PlayPauseButton;
    engine::Ref<engine::ui::Button> StopButton;
    engine::Ref<ProductionController> Controller;

    void OnClickPlayPause();
    void OnClickStop();

protected:
    void Start() override;

private:
    bool _isPlay = false;
};
