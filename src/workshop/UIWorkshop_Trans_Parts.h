#pragma once
// The transcendence tab's stat slots and its transcend button.

#include <cstdint>
#include <memory>

#include "core/Type_Attribution.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/UIButtonBase.h"
#include "ui/kit/Theme.h"

class Data_Character_Valkyrie;

namespace engine
{
class GameObject;
}

namespace engine::ui
{
class Text;
}

/// The colour of a cost the player cannot pay.
inline constexpr engine::Color TransShortColor = Theme::CostShort;
