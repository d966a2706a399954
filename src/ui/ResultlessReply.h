#pragma once
// A paid or claimed call whose reply reads but carries none of its result (no drawn
// heroine, no reward, no completion record): the player has paid or claimed and would
// otherwise see nothing happen. The screen tells them with the generic error text and asks
// the server again for the data it shows, so what it shows matches what was spent.

#include <memory>
#include <string_view>
#include <vector>

#include "net/Packet_Base.h"

class MessageListener;

namespace ui
{

/// Writes one error line naming `what`, shows the generic error dialog ("ui_game_error")
/// and posts each of `refresh` as a request.
void ReportResultlessReply(MessageListener& sender, std::string_view what,
                           std::vector<std::shared_ptr<Network::Packet_Base>> refresh);

} // namespace ui
