#pragma once
// The stage screen's halves, and its world picture.

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Image;
}
} // namespace engine

/// Switches the stage screen between its list half and its stage half.
class UIStage_Window : public UIBase
{
public:
    static constexpr const char* WindowName = "UIStage";
    static constexpr const char* StageReadyWindow = "UIStage_Ready";

    engine::Ref<engine::GameObject> ListWindow, StageWindow;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};
