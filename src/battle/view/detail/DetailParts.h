#pragma once
// Small helpers of the detail screen's panels: template parts may be left unset.

#include "ui/kit/Helpers.h"

namespace detail_parts
{

using kit::SetText;
using kit::Show;

} // namespace detail_parts
