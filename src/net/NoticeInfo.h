#pragma once
// One entry of the notice board and the lobby banner.

#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_NoticeInfo(X) \
    X(std::string, _id, "") \
    X(std::string, category, "") \
    X(int32_t, order, 0) \
    X(bool, popup, false) \
    X(std::string, subject, "") \
    X(std::string, subject2, "") \
    X(std::string, content_url, "") \
    X(std::string, image_url, "") \
    X(int32_t, game_link, 0)
// clang-format on

/// A notice: "notice" or "event" category, titles, the page and banner addresses, and the
/// navigation target (a Type_Navigation value) of its banner.
struct NoticeInfo
{
    GC_RECORD(NoticeInfo, GC_MEMBERS_NoticeInfo);
};

} // namespace Network
