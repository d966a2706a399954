/*
 * Binds the advert report to its POST path; the request carries no advert id.
 */
#include "net/Packet_UserAdvertisement.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(UserAdvertisement, Post, "/user/advertisement");

} // namespace Network
