#pragma once
// The report of a watched rewarded video (the free summon's advert).

#include <memory>
#include <string_view>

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
    struct Request_UserAdvertisement : Packet_Base::Request
    {
    };

    /// The day's activity after the call.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_UserAdvertisement_Encrypted);
    };

    Packet_UserAdvertisement();

    /// The request record, or none when a record of another class was set.
    std::shared_ptr<Request_UserAdvertisement> RequestData() const;
    /// The reply record; none until a reply has been read.
    std::shared_ptr<Encrypted> ResponseData() const { return _response; }
    bool SetResponseJsonText(std::string_view text) override;

private:
    std::shared_ptr<Encrypted> _response;
};

} // namespace Network
