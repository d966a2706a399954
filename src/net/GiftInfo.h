#pragma once
// One mail in the mailbox.

#include "net/Record.h"
#include "net/RewardInfo.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_GiftInfo(X) \
    X(std::string, _id, "") \
    X(std::string, subject, "") \
    X(std::string, content, "") \
    X(std::vector<RewardInfo>, rewards, {}) \
    X(int32_t, expires, 0)
// clang-format on

/// A mail: its id (used to take it), texts, attached rewards and seconds until it expires.
/// Subject and content come from the server and are shown without markup.
struct GiftInfo
{
    GC_RECORD(GiftInfo, GC_MEMBERS_GiftInfo);
    GC_RECORD_COUNTS("expires");
};

} // namespace Network
