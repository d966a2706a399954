#pragma once
// Part of the recruit window's production panel: the recipe's material and faction slots, the owned
// material buttons, the left information panel and the production, random, history and close
// buttons.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Type_Affiliation.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"
#include "workshop/UIRecruitParts.h"

class UICommonRewardSlot;
namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// Starts the production; disabled while the recipe is incomplete or no kit is owned.
class UIRecruit_Button_Production : public UIRecruitModelDrawn<UIButtonBase>
{
public:
    static constexpr int32_t NeededKits = 1;

    engine::Ref<engine::GameObject> Disable;
    engine::Ref<engine::ui::Text> Value;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    bool IsDisabled() const { return !_enabled || _lack; }

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;
    /// The kits owned.
    void DrawModel() override;

private:
    void DrawState();

    bool _enabled = false;
    bool _lack = true;
};
