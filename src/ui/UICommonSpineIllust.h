#pragma once
// A marker component of animated illustration templates.

#include "engine/Component.h"

/// Carries nothing and does nothing; templates may put it on an animated illustration.
class UICommonSpineIllust : public engine::Component
{
};
