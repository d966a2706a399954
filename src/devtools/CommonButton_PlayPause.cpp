/*
 * Wires two buttons to handlers that update a play flag, the label and the controller.
 */
#include "devtools/CommonButton_PlayPause.h"

#include "devtools/AuthoringPanelParts.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "story/Sequence_Text.h"

using authoring_panel::OnClick;

void CommonButton_PlayPause::Start()
{
    OnClick(PlayPauseButton, this, [](CommonButton_PlayPause& b) { b.OnClickPlayPause(); });
    OnClick(StopButton, this, [](CommonButton_PlayPause& b) { b.OnClickStop(); });
}

void CommonButton_PlayPause::OnClickPlayPause()
{
    // Flipped first, so label and controller both get the new state; the label names what the next
    // click does.
    _isPlay = !_isPlay;
    if (auto* label = Text.Get())
        label->SetText(_isPlay ? "Pause" : "Play");
    if (auto* controller = Controller.Get())
        controller->SetPause(_isPlay);
}

// Clearing the flag makes the next play click turn it true again.
void CommonButton_PlayPause::OnClickStop()
{
    _isPlay = false;
    if (auto* label = Text.Get())
        label->SetText("Play");
    if (auto* controller = Controller.Get())
        controller->Stop();
}
