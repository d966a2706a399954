#pragma once
// Small steps the adventure modes' screens share: the kit's helpers for parts a template may
// leave out, and the packet check of their replies.

#include "engine/Payload.h"
#include "net/PacketID.h"
#include "ui/kit/Helpers.h"

namespace modes_ui
{

using kit::SetText;
using kit::Show;

/// Whether `data` is a packet of call `id`.
bool IsPacket(const engine::Payload& data, Network::PacketID id);

} // namespace modes_ui
