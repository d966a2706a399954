#pragma once
// The server's result codes: the status of a reply envelope over HTTP, the first element of an
// acknowledgement over the lobby socket. Codes outside this list also arrive and are handled
// like kTooManyRequests.

#include "core/EnumName.h"

namespace Network
{

// clang-format off
#define GC_LIST_ErrorCode(X) \
    X(kSuccess, 0) \
    X(kUnknownError, -1) \
    X(kWrongDataId, -2) \
    X(kBlockedUser, -12) \
    X(kNameAlreadyTaken, -22) \
    X(kNotEnoughGold, -102) \
    X(kNotEnoughCash, -103) \
    X(kNotEnoughHeart, -104) \
    X(kNotEnoughItem, -107) \
    X(kNotEnoughPCash, -116) \
    X(kUnauthorized, 401) \
    X(kTooManyRequests, 429) \
    X(kInternalServerError, 500) \
    X(kServerMaintenance, 503)
// clang-format on

/// A result code of the server.
GC_ENUM(ErrorCode, GC_LIST_ErrorCode);

} // namespace Network
