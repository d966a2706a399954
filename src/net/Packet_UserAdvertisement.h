#pragma once
// The report of a watched rewarded video (the free summon's advert).

#include <memory>
#include <string_view>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/UserActivityInfo.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_UserAdvertisement_Encrypted(X) \
    X(std::shared_ptr<UserActivityInfo>, activity, New<UserActivityInfo>())
// clang-format on

/// Records a watched advert (POST "/user/advertisement", no body); the reply carries the
/// day's activity after the call.
class Packet_UserAdvertisement : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(UserAdvertisement);

    /// The day's activity after the call.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_UserAdvertisement_Encrypted);
    };

    Packet_UserAdvertisement();

    GC_PACKET_CLASS(UserAdvertisement, Encrypted);
};

} // namespace Network
