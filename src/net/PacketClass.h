#pragma once
// The parts every packet class repeats, written once. A packet class Packet_<Name> declares
// its constructor, its argument fields, its request record Request_<Name> and, where the call
// has its own, its reply record Encrypted; then it ends its body with
//
//     GC_PACKET_CLASS(Name, ReplyRecord);
//
// which declares RequestData, ResponseData, SetResponseJsonText and the reply field. The
// class's .cpp (which includes net/RecordJson.h) defines them, inside namespace Network, with
//
//     GC_DEFINE_PACKET(Name, Method, "/path");   // a call without constructor arguments
//     GC_DEFINE_PACKET_ACCESSORS(Name);          // the constructor written by hand
//
// A call without request members declares its request record with GC_PACKET_EMPTY_REQUEST;
// a reply without members uses GC_EMPTY_RECORD.

#include <memory>
#include <string_view>
#include <tuple>

#include "net/PacketID.h"
#include "net/Packet_Base.h"

// clang-format off
/// Declares, at the end of class Packet_<Name>'s body, the accessors of the request record
/// Request_<Name> and of the reply record `Reply`, and the private reply field `_response`.
#define GC_PACKET_CLASS(Name, Reply)                                                                         \
public:                                                                                                      \
    using ResponseRecord = Reply;                                                                            \
    /** The request record, or none when a record of another class was set. */                              \
    std::shared_ptr<Request_##Name> RequestData() const;                                                     \
    /** The reply record; none until a reply has been read. */                                               \
    std::shared_ptr<ResponseRecord> ResponseData() const { return _response; }                               \
    bool SetResponseJsonText(std::string_view text) override;                                                \
                                                                                                             \
private:                                                                                                     \
    std::shared_ptr<ResponseRecord> _response

/// A request record without members: written as "{}", so the call goes without a body.
#define GC_PACKET_EMPTY_REQUEST(Name)                                                                        \
    struct Request_##Name : ::Network::Packet_Base::Request                                                  \
    {                                                                                                        \
    }

/// A record without members (a reply that carries nothing the client reads).
#define GC_EMPTY_RECORD(Name)                                                                                \
    struct Name                                                                                              \
    {                                                                                                        \
        static constexpr std::string_view RecordName = #Name;                                                \
        static constexpr auto Members() { return std::tuple<>{}; }                                           \
    }

/// Defines RequestData and SetResponseJsonText of Packet_<Name>; a failed read's error line
/// names "Packet_<Name> reply".
#define GC_DEFINE_PACKET_ACCESSORS(Name)                                                                     \
    std::shared_ptr<Packet_##Name::Request_##Name> Packet_##Name::RequestData() const                        \
    {                                                                                                        \
        return std::dynamic_pointer_cast<Request_##Name>(_request);                                          \
    }                                                                                                        \
    bool Packet_##Name::SetResponseJsonText(std::string_view text)                                           \
    {                                                                                                        \
        return ::Network::ReadReplyText(text, _response, "Packet_" #Name " reply");                          \
    }                                                                                                        \
    static_assert(true, "")

/// Defines the constructor of a call without arguments (id Name, a WebRequestMethod value and
/// a fixed path) and the accessors.
#define GC_DEFINE_PACKET(Name, Method, Path)                                                                 \
    Packet_##Name::Packet_##Name()                                                                           \
        : Packet_Base(::Network::PacketID::Name, ::Network::WebRequestMethod::Method, Path,                  \
                      std::make_shared<Request_##Name>())                                                    \
    {                                                                                                        \
    }                                                                                                        \
    GC_DEFINE_PACKET_ACCESSORS(Name)
// clang-format on
