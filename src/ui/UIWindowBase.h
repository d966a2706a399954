#pragma once
// The marker of a window template's root.

#include "core/MessageListener.h"

/// Marks the root object of a window template; it adds no behaviour of its own.
class UIWindowBase : public MessageListener
{
};
