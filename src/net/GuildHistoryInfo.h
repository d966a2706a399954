#pragma once
// One guild history or chat entry.

#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_GuildHistoryInfo_User(X) \
    X(std::string, user_id, "") \
    X(int32_t, profile_hero_id, 0) \
    X(int32_t, profile_hero_skin_id, 0) \
    X(std::string, name, "")

#define GC_MEMBERS_GuildHistoryInfo(X) \
    X(std::string, _id, "") \
    X(std::shared_ptr<Source_user>, source_user, New<Source_user>()) \
    X(std::shared_ptr<Target_user>, target_user, New<Target_user>()) \
    X(std::string, action, "") \
    X(std::string, message, "")
// clang-format on

/// A history or chat entry: who acted, whom it concerned, its kind and text (chat text comes
/// from players and is shown without markup).
struct GuildHistoryInfo
{
    /// Who acted or wrote.
    struct Source_user
    {
        GC_RECORD(Source_user, GC_MEMBERS_GuildHistoryInfo_User);
    };

    /// Whom the action concerned; the same members as Source_user.
    struct Target_user
    {
        GC_RECORD(Target_user, GC_MEMBERS_GuildHistoryInfo_User);
    };

    GC_RECORD(GuildHistoryInfo, GC_MEMBERS_GuildHistoryInfo);
};

} // namespace Network
