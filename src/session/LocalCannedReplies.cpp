/*
 * Loads fixed reply texts, one file per listed call, and returns a function that looks up the text
 * for a packet by its id.
 */
#include "session/LocalCannedReplies.h"

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "core/EnumName.h"
#include "engine/Log.h"
#include "net/Packet_Base.h"
#include "net/PacketID.h"

namespace
{

// The enumerator's name is also the file name, so Login is read from "Login.json".
constexpr Network::PacketID CannedCalls[] = {
    Network::PacketID::GameEvents,      Network::PacketID::GameContens, Network::PacketID::Notices,
    Network::PacketID::Login,           Network::PacketID::Heroes,      Network::PacketID::UserAttendances,
    Network::PacketID::StageInfo,       Network::PacketID::Achievements, Network::PacketID::EventMissions,
    Network::PacketID::GetVaults,
};

} // namespace

NetworkController::LocalReplySource LocalCannedReplies::Load(const std::filesystem::path& folder)
{
    // Shared so that the returned function, and copies of it, keep the texts alive after Load
    // returns.
    auto texts = std::make_shared<std::map<Network::PacketID, std::string>>();
    for (const Network::PacketID id : CannedCalls)
    {
        const std::filesystem::path path = folder / (std::string(EnumToString(id)) + ".json");
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        if (in)
            text << in.rdbuf();
        // An empty file counts as missing: it is reported and its call stays unanswered.
        if (!in || text.str().empty())
        {
            engine::Log::Error("[LOCAL REQ] no canned reply at " + path.string());
            continue;
        }
        texts->emplace(id, text.str());
    }
    return [texts](const Network::Packet_Base& packet) -> std::optional<std::string> {
        const auto found = texts->find(packet.PacketID);
        if (found == texts->end())
            return std::nullopt;
        return found->second;
    };
}
