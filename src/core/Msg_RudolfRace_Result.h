#pragma once
// A lost race for its popup.

#include <cstdint>
#include <memory>
#include <string>

namespace Network
{
struct RudolfInfo;
struct RudolfRaceBettingInfo;
} // namespace Network

/// A lost race for its popup (expected by the receiver of Call_RudolfRace_Show_LosePopup). Travels
/// as a std::shared_ptr<Msg_RudolfRace_Result>.
struct Msg_RudolfRace_Result
{
    std::shared_ptr<Network::RudolfInfo> RudolfInfo;
    std::shared_ptr<Network::RudolfRaceBettingInfo> BettingInfo;
    /// The racer's sprite, a resource name as the UI images take it.
    std::string RudolfImg;
};
