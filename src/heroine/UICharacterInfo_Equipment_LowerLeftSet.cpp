/*
 * Keeps the counters of a repeated enhancement run and animates the in-progress line, driven
 * entirely by messages. A click message with the chosen count resets the tallies, and each result
 * message then adds to one of them. The animated line starts with an attempt and stops with it,
 * except in automatic mode, where it runs on across attempts until that mode is switched off.
 */
#include "heroine/UICharacterInfo_Equipment_LowerLeftSet.h"

#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "game/TextManager.h"
#include "heroine/EnhanceRepeatParts.h"
#include "heroine/UICharacterInfo_Equipment.h"

namespace
{

using enhance_repeat::Write;

} // namespace

void UICharacterInfo_Equipment_LowerLeftSet::AwakeImpl()
{
    UIBase::AwakeImpl();
    // The three captions are fixed here once, while the numbers beside them are written by
    // ShowCounts.
    for (const auto& [text, key] : {std::pair{&CountDesText, "ui_equipment_upgrade_succession_total"},
                                    std::pair{&SuccDesText, "ui_equipment_upgrade_succession_success"},
                                    std::pair{&FailDesText, "ui_equipment_upgrade_succession_fail"}})
        if (engine::ui::Text* t = text->Get())
            t->SetText(TextManager::Instance().GetText(key));
    if (engine::ui::Text* line = Progresstext.Get())
        line->SetText("");
}

void UICharacterInfo_Equipment_LowerLeftSet::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (MessageID id : {MessageID::Event_EnhanceDirection_Begin, MessageID::Event_EnhanceDirection_End,
                         MessageID::Event_CharacterInfo_Equipment_OnAutoModeEnhance,
                         MessageID::Event_CharacterInfo_Equipment_OffAutoModeEnhance,
                         MessageID::Event_CharacterInfo_Equipment_Click_MultEnhance,
                         MessageID::Event_CharacterInfo_Equipment_MultEnhanResult})
        AddListener(id);
}

void UICharacterInfo_Equipment_LowerLeftSet::OnMessage(MessageID msgID, MessageListener* sender,
                                                      const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_EnhanceDirection_Begin:
        // In automatic mode the end of an attempt leaves the routine running, so the next begin
        // finds it active. Without this check a second routine would start and overwrite the
        // handle of the first, which could then no longer be stopped.
        if (!_progressRunning)
        {
            _progressRunning = true;
            _progress = StartRoutine(Progress());
        }
        break;
    case MessageID::Event_EnhanceDirection_End:
        // Between the attempts of an automatic run the dots go on without a break.
        if (!_autoMode)
            StopProgress();
        break;
    case MessageID::Event_CharacterInfo_Equipment_OnAutoModeEnhance:
        _autoMode = true;
        if (BendObj)
            BendObj->SetActive(true);
        break;
    case MessageID::Event_CharacterInfo_Equipment_OffAutoModeEnhance:
        _autoMode = false;
        // The end messages of an automatic run did not stop the line, so it has to stop here.
        StopProgress();
        if (BendObj)
            BendObj->SetActive(false);
        break;
    case MessageID::Event_CharacterInfo_Equipment_Click_MultEnhance:
        // A new run sets the total and clears both tallies. The total is not counted down: after a
        // run of 10 with two successes and one failure so far, the texts read 10, 2 and 1.
        if (const int32_t* count = data.As<int32_t>())
        {
            _count = *count;
            _success = 0;
            _fail = 0;
            ShowCounts();
        }
        break;
    case MessageID::Event_CharacterInfo_Equipment_MultEnhanResult:
        if (const auto* state = data.As<UICharacterInfo_Equipment::State>())
        {
            // A state other than Success or Fail clears the total as well as the tallies.
            if (*state == UICharacterInfo_Equipment::State::Success)
                ++_success;
            else if (*state == UICharacterInfo_Equipment::State::Fail)
                ++_fail;
            else
                _count = _success = _fail = 0;
            ShowCounts();
        }
        break;
    default:
        break;
    }
}

engine::Routine UICharacterInfo_Equipment_LowerLeftSet::Progress()
{
    const std::string text = TextManager::Instance().GetText("ui_equipment_upgrade_succession_play");
    // The remainder keeps the dots in 0 to 3: with `_comtextnum` at 4 they go 0, 1, 2, 3 and back
    // to 0, one round in 1.2 s. The loop has no exit of its own and ends only when the routine is
    // stopped.
    for (int dots = 0;; dots = (dots + 1) % _comtextnum)
    {
        if (engine::ui::Text* line = Progresstext.Get())
            line->SetText(text + std::string(static_cast<size_t>(dots), '.'));
        co_await engine::WaitSeconds(_delayTextTime);
    }
}

void UICharacterInfo_Equipment_LowerLeftSet::StopProgress()
{
    // The handle is used only while the flag says a routine was started, so calling this with
    // nothing running merely clears the line.
    if (_progressRunning)
        StopRoutine(_progress);
    _progressRunning = false;
    if (engine::ui::Text* line = Progresstext.Get())
        line->SetText("");
}

void UICharacterInfo_Equipment_LowerLeftSet::ShowCounts()
{
    Write(CountText, _count);
    Write(SuccText, _success);
    Write(FailText, _fail);
}
