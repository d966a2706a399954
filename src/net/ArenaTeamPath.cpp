/*
 * Joins a stem and a team side into a request path, encoding the side so that it stays one
 * segment. An unknown side is reported to the log but does not stop the path from being built.
 */
#include "net/ArenaTeamPath.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "net/PathSegment.h"

namespace Network
{

std::string ArenaTeamPath(std::string_view stem, std::string_view side, std::string_view packetName)
{
    // The match is exact, so "Defense" and the empty side are reported too. The line shows the
    // side in its encoded form.
    if (side != "attack" && side != "defense")
        engine::Log::Error(fmt::format("{}: team side \"{}\" is neither \"attack\" nor \"defense\"",
                                       packetName, PathSegment(side)));
    // No separator is added, so the stem must end in its own slash: "/arena/teams/" and "attack"
    // give "/arena/teams/attack".
    return std::string(stem) + PathSegment(side);
}

} // namespace Network
