#pragma once
// The holder that loads the summon production into the summon screen.

#include "core/MessageListener.h"
#include "engine/Ref.h"

namespace engine
{
class GameObject;
namespace ui
{
class Button;
}
} // namespace engine
class UIGacha;

/// Loads the UI resource "Gacha_2" when created, places a hidden copy behind the holder's
/// other children and hands its `Gacha` to the summon screen with the skip control.
class UIGacha_Production : public MessageListener
{
public:
    static constexpr const char* ProductionName = "Gacha_2";

    engine::Ref<UIGacha> Window;
    engine::Ref<engine::GameObject> Skip;
    engine::Ref<engine::ui::Button> ButtonSkip;

protected:
    void Start() override;
};
