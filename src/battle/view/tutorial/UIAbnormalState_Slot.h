#pragma once
// One line of the abnormal-state popup.

#include <string_view>

#include "core/MessageListener.h"
#include "engine/Ref.h"

namespace engine::ui
{
class Text;
}

/// One line of the abnormal-state popup.
class UIAbnormalState_Slot : public MessageListener
{
public:
    engine::Ref<engine::ui::Text> Text;

    /// Sets the line to the text of `textKey` in the player's language.
    void SetCondition(std::string_view textKey);
};
