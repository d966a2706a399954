#pragma once
// The speech balloon of a shop or menu NPC.

#include <string>

#include "core/MessageListener.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class UICommonIllustImage;

namespace engine::ui
{
class Button;
class Text;
} // namespace engine::ui

/// One of the NPC's lines ("ui_" + NPCName + "_line" + index) with its voice
/// ("voice_" + NPCName + "_ui_base_" + index); a tap changes to another line after a short
/// pause. The voice stops whenever a window hides.
class UICommonSpeechNPC : public MessageListener
{
public:
    static constexpr float ActionDelay = 0.3f;

    bool AutoInit = false;
    bool AutoIllustSet = false;
    engine::Ref<UICommonIllustImage> IllustImage;
    engine::Ref<engine::ui::Text> TMP_Speech; // may be absent
    std::string NPCName;
    std::string NPCResourceKey;
    engine::Ref<engine::ui::Button> Button_NPC; // may be absent
    int MaxStringKey = 1;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    void SetSpeech();
    void SetVoice();
    void SetNPCAction();

    int CurrentKeyIndex() const { return _curKeyIndex; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    engine::Routine ChangeLine();

    int _curKeyIndex = 1;
};
