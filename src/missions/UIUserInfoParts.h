#pragma once
// Shared by the profile's pages: writing a text when it is wired, a reply read back from its payload.

#include <memory>
#include <string>

#include "engine/Payload.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "net/Packet_Base.h"

namespace user_info_detail
{

inline void UserInfoText(const engine::Ref<engine::ui::Text>& text, const std::string& value)
{
    if (text)
        text->SetText(value);
}

inline std::shared_ptr<Network::Packet_Base> UserInfoPacket(const engine::Payload& data)
{
    return data.As<Network::Packet_Base>();
}

} // namespace user_info_detail
