#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/EnumDictionary.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "story/Sequence_Base.h"
#include "story/StoryRecords.h"
#include "devtools/ProductionController.h"

class UICommonMoveImage;

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class Image;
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
