#pragma once
// Children in a row.

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine::ui
{

/// Children from left to right.
class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup
{
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

} // namespace engine::ui
