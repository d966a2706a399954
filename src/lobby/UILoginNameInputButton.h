#pragma once
// Sends the name typed in `InputText` when it is longer than one character.

#include "core/MessageListener.h"
#include "engine/Ref.h"

namespace engine
{
namespace ui
{
class InputField;
} // namespace ui
} // namespace engine

/// Sends the name typed in `InputText` when it is longer than one character.
class UILoginNameInputButton : public MessageListener
{
public:
    engine::Ref<engine::ui::InputField> InputText;

    void OnClick();
};
