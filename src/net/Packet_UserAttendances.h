#pragma once
// The attendance and goal event states.

#include <memory>
#include <string_view>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/UserAttendanceInfo.h"

namespace Network
{

/// Asks for the attendance and goal event states (GET "/user/attendances", no body).
class Packet_UserAttendances : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(UserAttendances);

    Packet_UserAttendances();

    GC_PACKET_CLASS(UserAttendances, UserAttendanceInfo);
};

} // namespace Network
