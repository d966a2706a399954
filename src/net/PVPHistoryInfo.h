#pragma once
// One past arena fight.

#include "net/PVPEnemyInfo.h"
#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_PVPHistoryInfo(X) \
    X(std::string, _id, "") \
    X(std::string, user_id, "") \
    X(bool, win, false) \
    X(std::shared_ptr<PVPEnemyInfo>, enemy, New<PVPEnemyInfo>()) \
    X(std::string, custom, "")
// clang-format on

/// A past fight: its id, the win flag, the other side and the battle statistics JSON text
/// uploaded with the fight's result.
struct PVPHistoryInfo
{
    GC_RECORD(PVPHistoryInfo, GC_MEMBERS_PVPHistoryInfo);
};

} // namespace Network
