#pragma once
// What the repeat run's widgets share: a counter's text and the result record of a message.

#include <cstdint>
#include <memory>
#include <string>

#include "core/Msg_UICharacter_Equipment_MultEnhanResult.h"
#include "engine/Payload.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace enhance_repeat
{

inline void Write(const engine::Ref<engine::ui::Text>& text, int32_t value)
{
    if (engine::ui::Text* t = text.Get())
        t->SetText(std::to_string(value));
}

inline std::shared_ptr<Msg_UICharacter_Equipment_MultEnhanResult> ResultOf(MessageID msgID, const engine::Payload& data)
{
    if (msgID != MessageID::Event_CharacterInfo_Equipment_MultResultInfo)
        return nullptr;
    return data.As<Msg_UICharacter_Equipment_MultEnhanResult>();
}

} // namespace enhance_repeat
