#pragma once
// The ready panel's start button with its cost, and the team cycling buttons.

#include <cstdint>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/UIButtonBase.h"
#include "stage/UICommonSDReadyBattle_NextTeam_Button.h"
#include "stage/UICommonSDReadyBattle_PreTeam_Button.h"
#include "stage/UICommonSDReayBattle_TeamForm.h"
#include "ui/kit/Theme.h"

namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
}
} // namespace engine

/// The start button: posts Event_ReadyBattle_StartBattle; shows the entry cost, plain or
/// with an event's reduced cost beside the stage's own in the event colour, or free play.
class UICommonSDReadyBattle_Start_Button : public UIButtonBase
{
public:
    engine::Color EventColor = Theme::EventCost;
    engine::Ref<engine::GameObject> NormalButton, EventButton;
    engine::Ref<engine::ui::Text> Normal_DefaultCost, Event_DefaultCost, Event_EventCost;
    /// The icons before the costs: stamina, unless a cost is paid in another currency.
    engine::Ref<engine::ui::Image> Normal_CostIcon, Event_CostIcon;
    bool IsEvent = false;

    static constexpr const char* StaminaIcon = "Sprites/icon_stamina";

    void SetCost(int32_t defaultCost, int32_t eventCost, bool isEvent);
    void SetFreePlay(bool isFree);
    /// What the cost is paid in: a reward type and item id (a guild coin, an entry ticket), or
    /// stamina for type 0.
    void SetCostCurrency(int32_t type, int32_t itemID);

protected:
    void OnClickImpl() override;
};
