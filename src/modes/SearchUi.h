#pragma once
// Small steps the world search screens share.

#include <string>
#include <string_view>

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
class Data_User;

namespace search_ui
{

/// The text of `key` in the current language.
std::string Text(std::string_view key);
void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value);
void SetActive(const engine::Ref<engine::GameObject>& object, bool active);
/// Whether `data` is a packet of call `id`.
bool IsPacket(const engine::Payload& data, Network::PacketID id);
/// Whether the day's searches are used up.
bool DailyLimitReached(const Data_User* user);

} // namespace search_ui
