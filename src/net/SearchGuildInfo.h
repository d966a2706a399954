#pragma once
// One guild in a guild search result.

#include "net/GuildInfo.h"
#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_SearchGuildInfo(X) \
    X(int32_t, user_level, 0) \
    X(std::string, guild_id, "") \
    X(std::shared_ptr<GuildUser>, owner, nullptr) \
    X(std::string, name, "") \
    X(std::string, message, "") \
    X(bool, is_public, false) \
    X(int32_t, member_count, 0) \
    X(int32_t, total_exp, 0) \
    X(bool, waiting, false)
// clang-format on

/// A guild found by a search. Unlike the other records, `owner` starts holding nothing and
/// stays so when the entry has none.
struct SearchGuildInfo
{
    GC_RECORD(SearchGuildInfo, GC_MEMBERS_SearchGuildInfo);
};

} // namespace Network
