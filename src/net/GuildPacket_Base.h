#pragma once
// The base of the guild requests that travel over the lobby socket: an event name and a short
// list of event arguments instead of a path and a request record.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/EnumName.h"
#include "engine/Payload.h"
#include "net/GuildInfo.h"
#include "net/SearchGuildInfo.h"

namespace Network
{

// clang-format off
#define GC_LIST_GuildPacketID(X) \
    X(GuildInfo, 0) \
    X(LogIn, 1) \
    X(Create, 2) \
    X(Edit, 3) \
    X(Approve, 4) \
    X(Refuse, 5) \
    X(Kick, 6) \
    X(Promote, 7) \
    X(Depromote, 8) \
    X(GuildSearch, 9) \
    X(GuildSearchCondition, 10) \
    X(GuildSearchWaiting, 11) \
    X(Join, 12) \
    X(JoinCancel, 13) \
    X(Leave, 14) \
    X(Delete, 15) \
    X(Ownership, 16) \
    X(Chat, 17)
// clang-format on

/// Which guild request a packet is.
GC_ENUM(GuildPacketID, GC_LIST_GuildPacketID);

/// One event argument: a text, a boolean or an integer; monostate is an argument slot the
/// sender left unset, emitted as null.
using GuildRequestObject = std::variant<std::monostate, std::string, bool, int32_t>;

/// A guild request. A class per request sets the id and the event name in its constructor;
/// the guild screens fill the arguments and post it with Request_Net_Guild; the lobby channel
/// emits the event with `RequestObjects` in order, writes the acknowledgement's code into
/// `ResponseCode`, hands its reply text to SetResponseJsonText and posts the packet back.
class GuildPacket_Base : public engine::PayloadObject
{
public:
    /// The empty base of the guild request records.
    struct Request
    {
        virtual ~Request() = default;
    };

    /// The reply of the requests that answer with a guild. Starts with an empty guild.
    struct Response_GuildInfo
    {
        std::shared_ptr<GuildInfo> Guild = std::make_shared<GuildInfo>();
    };

    /// The reply of the guild searches. Starts empty.
    struct Response_SearchName
    {
        std::vector<SearchGuildInfo> Guilds;
    };
    /// The reply of the search for guilds the player waits to join: the same shape.
    using Response_SearchWaiting = Response_SearchName;

    Network::GuildPacketID PacketID;
    /// The Socket.IO event name, for example "guild/signin".
    std::string Path;
    /// The acknowledgement's code: 0 success, else an ErrorCode value.
    int32_t ResponseCode = 0;
    /// The event's arguments, emitted in order; empty for a request without arguments.
    std::vector<GuildRequestObject> RequestObjects;

    virtual ~GuildPacket_Base() = default;

    /// Puts `text` into the first argument, making a one-argument list when there is none.
    void SetRequestObject_String(std::string text);

    /// Reads the acknowledgement's reply text; the base and the requests without a reply
    /// record ignore it. Returns false only when a reply record could not be read from a
    /// non-empty text (one error line is written; the record keeps what it held).
    virtual bool SetResponseJsonText(std::string_view text);

protected:
    /// `argumentCount` unset arguments are made at once (the requests whose arguments are
    /// fixed records); the others start without arguments.
    GuildPacket_Base(Network::GuildPacketID id, std::string path, size_t argumentCount = 0);

    /// A text that parses as JSON replaces `reply.Guild` with the guild read from it; an empty
    /// text leaves it as it was.
    static bool ReadGuildReply(std::string_view text, Response_GuildInfo& reply, std::string_view what);
    /// A text that is an array of objects appends one search entry per object, in order, to
    /// `reply.Guilds`; anything else leaves the list as it was.
    static bool ReadGuildReply(std::string_view text, Response_SearchName& reply, std::string_view what);
};

} // namespace Network

/// Declares, at the end of a guild request class's body, its reply record `Reply` (created by
/// the constructor), ResponseData and the override of SetResponseJsonText.
#define GC_GUILD_PACKET_REPLY(Reply)                                                                         \
public:                                                                                                      \
    using ResponseRecord = Reply;                                                                            \
    /** The reply record; the constructor creates it empty. */                                               \
    std::shared_ptr<ResponseRecord> ResponseData() const                                                     \
    {                                                                                                        \
        return _response;                                                                                    \
    }                                                                                                        \
    bool SetResponseJsonText(std::string_view text) override;                                                \
                                                                                                             \
private:                                                                                                     \
    std::shared_ptr<ResponseRecord> _response = std::make_shared<ResponseRecord>()

/// Defines, in a guild request's .cpp, the constructor of GuildPacket_<Name> (event `Path`,
/// `Count` unset arguments).
#define GC_DEFINE_GUILD_PACKET(Name, Path, Count)                                                            \
    GuildPacket_##Name::GuildPacket_##Name() : GuildPacket_Base(::Network::GuildPacketID::Name, Path, Count) \
    {                                                                                                        \
    }                                                                                                        \
    static_assert(true, "")

/// As GC_DEFINE_GUILD_PACKET, for a class declared with GC_GUILD_PACKET_REPLY: also its reply
/// reader, whose error line names "GuildPacket_<Name> reply".
#define GC_DEFINE_GUILD_PACKET_REPLY(Name, Path, Count)                                                      \
    GC_DEFINE_GUILD_PACKET(Name, Path, Count);                                                               \
    bool GuildPacket_##Name::SetResponseJsonText(std::string_view text)                                      \
    {                                                                                                        \
        return ReadGuildReply(text, *_response, "GuildPacket_" #Name " reply");                              \
    }                                                                                                        \
    static_assert(true, "")
