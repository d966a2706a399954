#pragma once
// The reply of the guest and platform account calls.

#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_AccountInfo(X) \
    X(std::string, account_id, "") \
    X(std::string, account_type, "") \
    X(std::string, user_id, "") \
    X(std::string, credential, "")
// clang-format on

/// The account a sign-in call created or found: ids and the credential the client stores and
/// sends in its request headers.
struct AccountInfo
{
    GC_RECORD(AccountInfo, GC_MEMBERS_AccountInfo);
};

} // namespace Network
