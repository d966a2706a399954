#pragma once
// The maze lobby's buttons: automatic placement, the start with its heart cost, and the blur
// cover behind the list while a heroine is placed or edited.

#include <cstdint>
#include <memory>

#include "engine/Ref.h"
#include "net/Packet_GameEvents.h"
#include "ui/UIButtonBase.h"

namespace engine::ui
{
class Text;
}
