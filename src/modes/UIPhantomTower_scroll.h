#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Text;
} // namespace engine::ui

/// Receives the tower (Event_PhantomTower_Enter), shows the decoration of that tower (the
/// TowerID-th, counting from 1) and its name, hands the tower on to the ladder and switches
/// the tower clock's automatic check on.
class UIPhantomTower_scroll : public UIBase
{
public:
    static constexpr const char* WindowName = "UIPhantomTower";

    std::vector<engine::Ref<engine::GameObject>> Decorations;
    engine::Ref<engine::ui::Text> TMP_TowerName;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};
