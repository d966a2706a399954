#pragma once
// Test support: the tables of calls. A row names a packet (built and filled as a sender
// would), the id, method, path and body it must go out with, and the shape of its reply
// record: what an empty reply object ("{}") reads as, member by member, written back.
//
//     const CallRow rows[] = {
//         {Call(std::make_shared<Packet_HouseRunes>(12)), 78, WebRequestMethod::Post, "/house/runes/12",
//          kNoBody, "is_success=false runes=[] gold=0 items=[]"},
//     };
//     for (const CallRow& row : rows) ExpectCall(row);
//
// The shape lists each member as name=value: scalars and null as JSON, a list as [], a record
// as {} (an absent record member reads as a new record, not as null). `rewards` names which
// of the 18 reward members the record lists after its own: none, all, or all but some.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "net/Packet_Base.h"
#include "net/RecordJson.h"

namespace net_testing
{

/// The body a call without request members goes out with: none ("{}" is sent as no body).
inline constexpr std::string_view kNoBody = "{}";

/// A packet with a way to read reply text into its own reply record and show it.
struct CallUnderTest
{
    std::shared_ptr<Network::Packet_Base> packet;
    /// Reads `text` as the reply; the record written back, or "<none>" when no record is left.
    std::function<std::string(std::string_view text)> readReply;
};

/// The reply record as name=value pairs (see the header comment).
inline std::string Shape(const nlohmann::ordered_json& record)
{
    std::string out;
    for (const auto& [name, value] : record.items())
    {
        if (!out.empty())
            out += ' ';
        out += name + "=";
        if (value.is_array())
            out += value.empty() ? "[]" : "[...]";
        else if (value.is_object())
            out += "{}";
        else
            out += value.dump();
    }
    return out;
}

template <typename P> CallUnderTest Call(std::shared_ptr<P> packet)
{
    return {packet,
            [packet](std::string_view text) -> std::string
            {
                packet->SetResponseJsonText(text);
                const auto reply = packet->ResponseData();
                return reply ? Shape(Network::WriteRecordJson(*reply)) : "<none>";
            }};
}

/// A packet of type P made with `args`, its request record filled by `fill`.
template <typename P, typename Fill, typename... Args> CallUnderTest Call(Fill fill, Args&&... args)
{
    auto packet = std::make_shared<P>(std::forward<Args>(args)...);
    fill(*packet->RequestData());
    return Call(packet);
}

/// Which reward members a reply record lists after its own members.
struct RewardMembers
{
    bool listed = false;
    std::vector<std::string_view> without;

    static RewardMembers None() { return {}; }
    static RewardMembers All() { return {true, {}}; }
    static RewardMembers AllBut(std::initializer_list<std::string_view> names) { return {true, names}; }

    /// The shape of the listed reward members as an empty reply leaves them.
    std::string Shape() const
    {
        static constexpr std::string_view order[] = {
            "gold",       "cash",        "pcash",          "heart",         "heart_next_regen_seconds",
            "ticket",     "ticket2",     "updated_heroes", "updated_items", "subscriptions",
            "items",      "enchant_ids", "hero_skin_ids",  "wallpaper_ids", "guild_coin",
            "arena_coin", "arena_coin2", "pendant"};
        std::string out;
        if (!listed)
            return out;
        for (std::string_view name : order)
        {
            bool left = false;
            for (std::string_view w : without)
                left = left || w == name;
            if (left)
                continue;
            const bool list = name.starts_with("updated_") || name == "subscriptions" || name == "items" ||
                              name.ends_with("_ids");
            out += " " + std::string(name) + (list ? "=[]" : "=null");
        }
        return out;
    }
};

struct CallRow
{
    CallUnderTest call;
    int id;
    Network::WebRequestMethod method;
    std::string_view path;
    std::string_view body;
    /// The record's own members as an empty reply leaves them.
    std::string_view reply;
    RewardMembers rewards = RewardMembers::None();
};

inline void ExpectCall(const CallRow& row)
{
    SCOPED_TRACE(std::string(EnumToString(row.call.packet->PacketID)) + " " + std::string(row.path));
    const Network::Packet_Base& p = *row.call.packet;
    EXPECT_EQ(static_cast<int>(p.PacketID), row.id);
    EXPECT_EQ(p.WebRequest, row.method);
    EXPECT_EQ(p.WebPath, row.path);
    EXPECT_EQ(p.RequestJsonText(), row.body);
    EXPECT_EQ(row.call.readReply("{}"), std::string(row.reply) + row.rewards.Shape());
}

} // namespace net_testing
