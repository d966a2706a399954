#pragma once
// The result popup "UISearchReward" of a completed world search.

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/UIBase.h"

namespace Network
{
class Packet_WorldSearchComplete;
}
class Data_World;
class Table_World;

/// Shows what a completed search brought; opened by the site card or status row whose
/// world's completion reply arrived.
class UISearchReward : public UIBase
{
public:
    static constexpr const char* WindowName = "UISearchReward";

    /// What the card or row hands over after the push.
    struct ReSearchInfo
    {
        std::shared_ptr<Network::Packet_WorldSearchComplete> packet;
        /// The heroines that went, in slot order, each once.
        std::vector<int32_t> ListSearchMember;
        std::shared_ptr<const Table_World> TableWorld;
        std::shared_ptr<Data_World> DataWorld;
    };
};
