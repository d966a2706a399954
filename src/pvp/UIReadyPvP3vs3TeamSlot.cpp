/*
 * Reports a press on a team row as a message that carries the row's game object.
 */
#include "pvp/UIReadyPvP3vs3TeamSlot.h"

#include <memory>

#include "engine/GameObject.h"
#include "engine/Ref.h"

using ID = MessageID;

namespace
{

using ObjectRef = engine::Ref<engine::GameObject>;

} // namespace

void UIReadyPvP3vs3TeamSlot::OnPointerDown()
{
    // UIReadyPvP3vs3TeamSlotController unpacks the same ObjectRef type and finds this component on
    // it.
    SendMessageImmediate(ID::Event_PvP3vs3_Press_TeamSlot,
                         engine::Payload(std::make_shared<ObjectRef>(&GameObject())));
}
