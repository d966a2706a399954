#pragma once
// The path of the arena team calls, which name the team's side in their last segment.

#include <string>
#include <string_view>

namespace Network
{

/// `stem` followed by `side` as one percent-encoded path segment. The senders use only
/// "attack" and "defense"; any other side is still sent (the server refuses it), with one
/// error line naming `packetName`.
std::string ArenaTeamPath(std::string_view stem, std::string_view side, std::string_view packetName);

} // namespace Network
