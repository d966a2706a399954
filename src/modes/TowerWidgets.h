#pragma once
// Small helpers the tower screens share.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Payload.h"
#include "engine/Ref.h"
#include "modes/ModesUi.h"
#include "net/PacketID.h"

namespace engine
{
class GameObject;
namespace ui
{
class Text;
}
} // namespace engine

class Data_User;

namespace tower_ui
{

using modes_ui::IsPacket;
using modes_ui::SetText;
using modes_ui::Show;
/// Free unlocks left: the setting's free unlocks minus the towers already open, never below 0.
int32_t FreeUnlocks(const Data_User& user);
/// "areaoftower_rest_time" with the days, hours and minutes of `minutes`.
std::string RestTimeText(int32_t minutes);

} // namespace tower_ui
