#pragma once
// One bought product waiting in the vault.

#include "net/Record.h"
#include "net/RewardInfo.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_VaultInfo(X) \
    X(std::string, _id, "") \
    X(std::string, product_id, "") \
    X(std::string, string_id, "") \
    X(std::vector<RewardInfo>, rewards, {})
// clang-format on

/// A vault entry: its id (used to take it), the shop product it came from, the text key of its
/// name and its contents.
struct VaultInfo
{
    GC_RECORD(VaultInfo, GC_MEMBERS_VaultInfo);
};

} // namespace Network
