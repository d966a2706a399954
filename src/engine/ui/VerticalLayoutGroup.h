#pragma once
// Children in a column.

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine::ui
{

/// Children from top to bottom.
class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup
{
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

} // namespace engine::ui
