#pragma once
// Small steps the adventure modes' screens share for parts a template may leave out.

#include <string>

#include "engine/Payload.h"
#include "engine/Ref.h"
#include "net/PacketID.h"

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Text;
}

namespace modes_ui
{

/// Sets `text`'s text, if it is there.
void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value);
/// Shows or hides `object`, if it is there.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);
/// Whether `data` is a packet of call `id`.
bool IsPacket(const engine::Payload& data, Network::PacketID id);

} // namespace modes_ui
