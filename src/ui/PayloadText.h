#pragma once
// The text form of a bus payload.

#include <string>

#include "engine/Payload.h"

namespace ui_payload
{

/// A text as it is, numbers and switches written out ("True"/"False"), anything else
/// (nothing included) as the empty text.
std::string PayloadText(const engine::Payload& data);

} // namespace ui_payload
