#pragma once
// The server settings.

#include <memory>
#include <string_view>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/ServerSetting.h"

namespace Network
{

/// Asks for the server settings (GET "/setting", no body). The lobby socket's "setting"
/// push wraps the same record in a new packet of this class.
class Packet_Setting : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(Setting);

    Packet_Setting();

    GC_PACKET_CLASS(Setting, ServerSetting);
};

} // namespace Network
