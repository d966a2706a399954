#pragma once
// The notice picture shown before the battle starts.

#include "core/MessageListener.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine
{
namespace ui
{
class Graphic;
} // namespace ui
} // namespace engine

/// Fades the notice picture in and out and then starts the battle: Event_Battle_Start 2.3 game
/// seconds after its first frame.
class UIStageNotice : public MessageListener
{
public:
    engine::Ref<engine::ui::Graphic> NoticeImage;

protected:
    void AwakeImpl() override;
    void Start() override;

private:
    engine::Routine ShowNotice();
};
