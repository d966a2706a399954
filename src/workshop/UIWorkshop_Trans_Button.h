#pragma once
// Part of the transcendence tab's stat slots and its transcend button.

#include <cstdint>
#include <memory>

#include "core/Type_Attribution.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

class Data_Character_Valkyrie;

namespace engine
{
class GameObject;
}

namespace engine::ui
{
class Text;
}

/// Dimmed with "0" until a heroine with a cost row is chosen; dimmed with the gold in red
/// while the player's gold is short, whatever the items; otherwise dimmed exactly while an
/// item count is short. A click asks the tab for the confirmation.
class UIWorkshop_Trans_Button : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> Dim;
    engine::Ref<engine::ui::Text> Gold;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    bool IsDimActive() const { return _isDimActive; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void Clear();

    engine::Color _originColor = engine::Color::White();
    bool _isDimActive = false;
};
