#pragma once
// The heroine screens' templates build with the kit's parts and theme.

#include "ui/kit/WidgetParts.h"

namespace heroine_template
{

// The heroine templates build with the kit's parts and tones.
using namespace kit;

} // namespace heroine_template
