/*
 * Gives the sprite renderer on its own object a material the first time a period is applied or
 * animated into.
 */
#include "lobby/LobbyBackgroundObjectReflection.h"

#include "engine/SpriteRenderer.h"
#include "resources/ResourceLoad.h"

void LobbyBackgroundObjectReflection::Init()
{
    if (_init)
        return;
    // Set before the lookups, so a missing renderer or material is not tried again.
    _init = true;
    if (auto* renderer = GameObject().GetComponent<engine::SpriteRenderer>())
        if (const auto material = ResourceLoad::GetMaterial(MaterialName))
            renderer->SetMaterial(material->name);
}

void LobbyBackgroundObjectReflection::SetImpl(Type_LobbyDay /*day*/)
{
    Init();
}

void LobbyBackgroundObjectReflection::ChangeDayImpl(Type_LobbyDay /*day*/, float /*duration*/)
{
    Init();
}
