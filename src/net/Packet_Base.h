#pragma once
// The base of every server call: one object carries the whole conversation, from the sender
// through the request queue to the reply appliers and back to the sender.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/EnumName.h"
#include "engine/Payload.h"
#include "net/PacketID.h"
#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_LIST_WebRequestMethod(X) \
    X(Get, 0) \
    X(Post, 1) \
    X(Put, 2)
// clang-format on

/// The HTTP method of a call; the names are those the request log prints.
GC_ENUM(WebRequestMethod, GC_LIST_WebRequestMethod);

/// A server call. A packet class per call sets the id, method and path in its constructor and
/// creates its empty request record; the sender fills the record and posts the packet with
/// Request_Net_Packet; the queue writes `ResponseCode`, `Error` and the parsed reply into the
/// same object. Deriving from PayloadObject lets a bus payload answer `As<Packet_X>()` by the
/// packet's dynamic class.
///
/// Once posted, `PacketID`, `WebRequest`, `WebPath` and `RequestJsonText()` do not change.
class Packet_Base : public engine::PayloadObject
{
public:
    /// The base of every request record. C++ cannot find a record's members at run time, so a
    /// record with members declares them with GC_REQUEST_RECORD and writes itself through that
    /// declaration; a record without members writes "{}", which the queue sends without a body.
    struct Request
    {
        virtual ~Request() = default;
        virtual std::string JsonText() const;
    };

    Network::PacketID PacketID;
    WebRequestMethod WebRequest;
    /// Below the API base, beginning with "/", the call's arguments already inserted.
    std::string WebPath;
    /// The text of a generic failure, written by the queue; none until then.
    std::optional<std::string> Error;
    /// The envelope's status after a 2xx reply (0 success, else an ErrorCode value); stays 1
    /// after any other HTTP outcome.
    int32_t ResponseCode = 1;
    /// Whether the player model is broadcast after this reply has been applied.
    bool UserInfoUpdate = true;

    /// Reads the reply JSON text into the call's reply record; the base has no record and
    /// reads nothing. Empty text yields no record. Returns false only when the text was not
    /// empty and could not be read (one error line is written); the reply record is then none.
    virtual bool SetResponseJsonText(std::string_view text);

    /// The request record as JSON text, members in declaration order.
    std::string RequestJsonText() const;
    void SetRequestData(std::shared_ptr<Request> request);
    /// The daily re-sync switches the broadcast off for its requests.
    void SetUserInfoUpdate(bool value);

protected:
    Packet_Base(Network::PacketID id, WebRequestMethod method, std::string path, std::shared_ptr<Request> request);

    std::shared_ptr<Request> _request;
};

} // namespace Network

/// Declares a request record's members (as GC_RECORD) and its JsonText override; the packet's
/// .cpp defines the override with GC_DEFINE_REQUEST_JSON_TEXT. A record with members thus
/// cannot go out as "{}" by a forgotten override: the missing definition fails the link.
#define GC_REQUEST_RECORD(Name, LIST)                                                                        \
    GC_RECORD(Name, LIST);                                                                                   \
    std::string JsonText() const override

/// Defines the JsonText of a request record declared with GC_REQUEST_RECORD (in a .cpp that
/// includes net/RecordJson.h): the record written through its member declaration.
#define GC_DEFINE_REQUEST_JSON_TEXT(QualifiedName)                                                           \
    std::string QualifiedName::JsonText() const                                                              \
    {                                                                                                        \
        return ::Network::WriteRecordText(*this);                                                            \
    }                                                                                                        \
    static_assert(true, "")
