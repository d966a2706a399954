/*
 * Picks a random line when the component wakes and can show and speak it at once. A tap starts a
 * routine that waits, draws a different line, then updates text and voice together. Both are built
 * from the one shared index `_curKeyIndex`, which keeps them matched.
 */
#include "ui/UICommonSpeechNPC.h"

#include <algorithm>

#include "game/TextManager.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UICommonIllustImage.h"

void UICommonSpeechNPC::AwakeImpl()
{
    MessageListener::AwakeImpl();
    if (TMP_Speech)
        TMP_Speech->SetText({});
    _curKeyIndex = engine::Random::Current().RangeInclusive(1, std::max(1, MaxStringKey));
    if (AutoInit)
    {
        SetSpeech();
        SetVoice();
    }
    if (AutoIllustSet && IllustImage)
        IllustImage->SetIllustraion(NPCResourceKey, 0, false, false, false);
    if (Button_NPC)
    {
        engine::Ref<UICommonSpeechNPC> self(this);
        Button_NPC->OnClick().AddListener(
            [self]
            {
                if (self)
                    self->SetNPCAction();
            });
    }
}

void UICommonSpeechNPC::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_UI_Show);
    AddListener(MessageID::Event_UI_Hide);
}

void UICommonSpeechNPC::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    // The sender is not checked, so the hide message of any window ends the voice.
    if (msgID == MessageID::Event_UI_Hide)
        SendMessageImmediate(MessageID::Call_Audio_Stop_Voice_LastOne);
}

void UICommonSpeechNPC::SetSpeech()
{
    if (TMP_Speech)
        TMP_Speech->SetText(
            TextManager::Instance().GetText("ui_" + NPCName + "_line" + std::to_string(_curKeyIndex)));
}

void UICommonSpeechNPC::SetVoice()
{
    SendMessage(MessageID::Call_Audio_Voice_LastOne, "voice_" + NPCName + "_ui_base_" + std::to_string(_curKeyIndex));
}

void UICommonSpeechNPC::SetNPCAction()
{
    // Drops a change still waiting, so several quick taps lead to one new line, `ActionDelay`
    // after the last tap.
    StopAllRoutines();
    StartRoutine(ChangeLine());
}

engine::Routine UICommonSpeechNPC::ChangeLine()
{
    co_await engine::WaitRealSeconds(ActionDelay);
    // With a single line there is nothing else to draw.
    if (MaxStringKey > 1)
    {
        int next = _curKeyIndex;
        while (next == _curKeyIndex)
            next = engine::Random::Current().RangeInclusive(1, MaxStringKey);
        _curKeyIndex = next;
    }
    SetSpeech();
    SetVoice();
}
