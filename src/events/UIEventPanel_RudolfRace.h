#pragma once
// The race event's remains: its panel, with the runner, rank arrow, help button and lose popup
// (and the seasonal panel with its shop button) from their own files. Nothing in the system
// sends the race's messages: the remains act when a template wires them up.

#include <cstdint>
#include <memory>
#include <string>

#include "core/Msg_RudolfRace_Result.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "events/UIEventPanelBase.h"
#include "events/UIEventPanel_RudolfRace_Arrow.h"
#include "events/UIEventPanel_RudolfRace_ListItem.h"
#include "events/UIEventPanel_RudolfRace_Popup_Help_Button.h"
#include "events/UIEventPanel_RudolfRace_Result_Lose.h"
#include "events/UIEventPanel_ThanksGiving.h"
#include "events/UIEventPanel_ThanksGiving_Button_Shop.h"
#include "net/RudolfRaceInfo.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListBase.h"
#include "ui/UIListItemBase.h"

namespace engine
{
class GameObject;
namespace skeleton
{
class Animator;
}
namespace ui
{
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine

class UIEventPanel_RudolfRace : public UIEventPanelBase
{
};

