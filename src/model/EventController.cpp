#include "model/EventController.h"

#include <string>

#include "engine/Log.h"
#include "engine/Time.h"
#include "model/ModelTime.h"

bool EventController::GameEventInfo::IsActive() const
{
    const auto from = ModelTime::ParseToDeviceLocal(EventInfo.from, ModelTime::Zoneless::Universal);
    const auto until = ModelTime::ParseToDeviceLocal(EventInfo.until, ModelTime::Zoneless::Universal);
    if (!from || !until)
    {
        engine::Log::Error("GameEventInfo: unreadable window of event type " + std::to_string(EventInfo.type) +
                           ": '" + EventInfo.from + "' to '" + EventInfo.until + "'");
        return false;
    }
    const auto now = engine::Time::LocalNow();
    return *from <= now && now < *until;
}
