#pragma once
// Small steps the world search screens share.

#include <string>
#include <string_view>

#include "engine/Payload.h"
#include "engine/Ref.h"
#include "modes/ModesUi.h"
#include "net/PacketID.h"

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Text;
}
class Data_User;

namespace search_ui
{

/// The text of `key` in the current language.
std::string Text(std::string_view key);
using modes_ui::IsPacket;
using modes_ui::SetText;
using modes_ui::Show;
/// Whether the day's searches are used up.
bool DailyLimitReached(const Data_User* user);

} // namespace search_ui
