#include "devtools/CommonButton_PlayPause.h"

#include "devtools/AuthoringPanelParts.h"

#include <string>
#include <utility>

#include "core/MessageID.h"
#include "core/MessageManager.h"
#include "devtools/Production_Manager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "story/Sequence_Text.h"
#include "story/StoryStage.h"
#include "ui/UICommonMoveImage.h"

using authoring_panel::OnClick;

void CommonButton_PlayPause::Start()
{
    OnClick(PlayPauseButton, this, [](CommonButton_PlayPause& b) { b.OnClickPlayPause(); });
    OnClick(StopButton, this, [](CommonButton_PlayPause& b) { b.OnClickStop(); });
}

void CommonButton_PlayPause::OnClickPlayPause()
{
    _isPlay = !_isPlay;
    if (auto* label = Text.Get())
        label->SetText(_isPlay ? "Pause" : "Play");
    if (auto* controller = Controller.Get())
        controller->SetPause(_isPlay);
}

void CommonButton_PlayPause::OnClickStop()
{
    _isPlay = false;
    if (auto* label = Text.Get())
        label->SetText("Play");
    if (auto* controller = Controller.Get())
        controller->Stop();
}
