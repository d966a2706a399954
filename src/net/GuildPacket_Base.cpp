/*
 * Holds the arguments of a guild request and turns reply texts into reply records. The constructor
 * fixes the id, event name and number of slots, and the slots are filled before sending. Both
 * reply readers accept an empty text as success and touch the reply record only once the whole
 * text has been read.
 */
#include "net/GuildPacket_Base.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

#include "engine/Log.h"
#include "net/RecordJson.h"

namespace Network
{

GuildPacket_Base::GuildPacket_Base(Network::GuildPacketID id, std::string path, size_t argumentCount)
    : PacketID(id), Path(std::move(path)), RequestObjects(argumentCount)
{
}

void GuildPacket_Base::SetRequestObject_String(std::string text)
{
    // A request made with no slots gets its first one here; otherwise a second call replaces the
    // earlier text.
    if (RequestObjects.empty())
        RequestObjects.resize(1);
    RequestObjects[0] = std::move(text);
}

bool GuildPacket_Base::SetResponseJsonText(std::string_view)
{
    return true;
}

bool GuildPacket_Base::ReadGuildReply(std::string_view text, Response_GuildInfo& reply, std::string_view what)
{
    if (text.empty())
        return true;
    std::shared_ptr<GuildInfo> guild = ReadRecordText<GuildInfo>(text, what);
    if (!guild)
        return false;
    reply.Guild = std::move(guild);
    return true;
}

bool GuildPacket_Base::ReadGuildReply(std::string_view text, Response_SearchName& reply,
                                      std::string_view what)
{
    if (text.empty())
        return true;
    std::optional<nlohmann::json> json = record_json::ParseText(text, what);
    if (!json)
        return false;
    const auto isObject = [](const nlohmann::json& element)
    {
        return element.is_object();
    };
    // An empty array passes and adds nothing, while one wrong element, as in [{},5], rejects the
    // whole list.
    if (!json->is_array() || !std::all_of(json->begin(), json->end(), isObject))
    {
        engine::Log::Error(
            fmt::format("[JSON] {}: expected a list of guild objects, got {}", what, json->type_name()));
        return false;
    }
    // Entries are collected aside, so a failure halfway leaves `reply.Guilds` unchanged.
    std::vector<SearchGuildInfo> found;
    found.reserve(json->size());
    for (const nlohmann::json& element : *json)
    {
        if (!ReadRecordJson(element, found.emplace_back(), what))
            return false;
    }
    // Earlier entries stay: two held and three read make five.
    reply.Guilds.insert(reply.Guilds.end(), std::make_move_iterator(found.begin()),
                        std::make_move_iterator(found.end()));
    return true;
}

} // namespace Network
