#pragma once
// What the group arena's team slot buttons share: a game object carried in a message.

#include <memory>

#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace pvp3_team_slots_parts
{

using ObjectRef = engine::Ref<engine::GameObject>;

inline engine::Payload ObjectPayload(engine::GameObject* object)
{
    return engine::Payload(std::make_shared<ObjectRef>(object));
}

} // namespace pvp3_team_slots_parts
