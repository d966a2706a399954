#pragma once
// What the ready panels' classes share: the records of a panel's opening.

#include <memory>

#include "core/Msg_ReadyPvP_Set.h"

namespace pvp_ready_parts
{

/// Both records of the panel's opening, when the payload carries them.
inline std::shared_ptr<Msg_ReadyPvP_Set> ReadySet(const engine::Payload& data)
{
    return data.As<Msg_ReadyPvP_Set>();
}

} // namespace pvp_ready_parts
