#pragma once
// Test support: a table of server calls checked row by row against the packet classes.
//
//     const net_testing::CallCase cases[] = {
//         // packet as the sender makes it          id  method  path           body  reply
//         {net_testing::Make<Packet_HeroRecruit>(1012), 17, Post, "/heroes/1012", "", "Encrypted: hero"},
//     };
//     net_testing::ExpectCalls(cases, {15, 31});
//
// The body column is the request text of a packet whose sender filled nothing, or "" for a
// call that goes without a body (its request writes "{}"). The reply column names the reply
// record: a shared record by its name, the call's own record as "Encrypted: " and its wire
// members in order, with "+ reward members" for a record that extends the reward members.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "net/PacketID.h"
#include "net/Packet_Base.h"
#include "net/UserInfoRewardRelated.h"

namespace net_testing
{

/// The reply record R as the reply column writes it.
template <typename R> std::string ReplyShape()
{
    if (R::RecordName != "Encrypted")
        return std::string(R::RecordName);
    constexpr bool rewards = std::is_base_of_v<Network::UserInfoRewardRelated, R>;
    constexpr size_t skip = rewards ? std::tuple_size_v<decltype(Network::UserInfoRewardRelated::Members())> : 0;
    std::string names;
    size_t position = 0;
    std::apply(
        [&](const auto&... member)
        {
            auto add = [&](std::string_view name)
            {
                if (position++ < skip)
                    return;
                names += names.empty() ? "" : ", ";
                names += name;
            };
            (add(member.name), ...);
        },
        R::Members());
    if (rewards)
        names += names.empty() ? "+ reward members" : " + reward members";
    return names.empty() ? "Encrypted" : "Encrypted: " + names;
}

/// A packet as its sender creates it, with what the table reads of its concrete class.
struct MadeCall
{
    std::shared_ptr<Network::Packet_Base> packet;
    std::string reply;
    bool requestRecord = false;
    std::function<bool()> hasReply;
};

template <typename P, typename... A> MadeCall Make(A&&... args)
{
    auto packet = std::make_shared<P>(std::forward<A>(args)...);
    using Reply = typename decltype(packet->ResponseData())::element_type;
    return {packet, ReplyShape<Reply>(), packet->RequestData() != nullptr,
            [packet] { return packet->ResponseData() != nullptr; }};
}

struct CallCase
{
    MadeCall call;
    int32_t id;
    Network::WebRequestMethod method;
    std::string_view path;
    std::string_view body;
    std::string_view reply;
};

/// Checks every row, and that the rows hold each call of ids [first, last] once (the unused
/// ids of PacketID, and those in `absent`, excepted).
inline void ExpectCalls(std::span<const CallCase> cases, std::pair<int32_t, int32_t> range,
                        std::set<int32_t> absent = {})
{
    std::multiset<int32_t> seen;
    for (const CallCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.id) + " " + std::string(c.path));
        const Network::Packet_Base& packet = *c.call.packet;
        seen.insert(static_cast<int32_t>(packet.PacketID));
        EXPECT_EQ(static_cast<int32_t>(packet.PacketID), c.id);
        EXPECT_EQ(packet.WebRequest, c.method);
        EXPECT_EQ(packet.WebPath, c.path);
        EXPECT_EQ(packet.RequestJsonText(), c.body.empty() ? "{}" : c.body);
        EXPECT_EQ(c.call.reply, c.reply);
        EXPECT_TRUE(c.call.requestRecord) << "the constructor creates the call's own request record";
        EXPECT_EQ(packet.ResponseCode, 1);
        EXPECT_TRUE(packet.UserInfoUpdate);
        EXPECT_FALSE(c.call.hasReply()) << "no reply record before a reply";
        EXPECT_TRUE(c.call.packet->SetResponseJsonText("{}"));
        EXPECT_TRUE(c.call.hasReply()) << "an empty object reads into a record of initial values";
    }
    for (int32_t id = range.first; id <= range.second; ++id)
    {
        const bool named = !::EnumToString(static_cast<Network::PacketID>(id)).empty();
        EXPECT_EQ(seen.count(id), named && !absent.contains(id) ? 1u : 0u) << "id " << id;
    }
}

} // namespace net_testing

namespace net_testing
{

/// The request text of a packet of type P made with `args`, its request record filled by `fill`
/// as a sender would.
template <typename P, typename Fill, typename... A> std::string RequestText(Fill fill, A&&... args)
{
    P packet(std::forward<A>(args)...);
    fill(*packet.RequestData());
    return packet.RequestJsonText();
}

} // namespace net_testing
