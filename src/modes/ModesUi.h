#pragma once
// Small steps the adventure modes' screens share: the stage screens' helpers for parts a
// template may leave out, and the packet check of their replies.

#include "engine/Payload.h"
#include "net/PacketID.h"
#include "stage/StageWidgets.h"

namespace modes_ui
{

using stage_widgets::SetText;
using stage_widgets::Show;
/// Whether `data` is a packet of call `id`.
bool IsPacket(const engine::Payload& data, Network::PacketID id);

} // namespace modes_ui
