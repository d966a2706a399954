#pragma once
// The stage screen's world picture.

#include <cstdint>
#include <string>

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine::ui
{
class Image;
}

/// The picture behind the stage row: "stage_lobby_bg_world_" and the world in two digits, or
/// "stage_lobby_bg_world_09" for the event world.
class UIStage_Background : public UIBase
{
public:
    engine::Ref<engine::ui::Image> Image_Backgroud;

    static std::string BackgroundName(int32_t worldID);
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};
