#include "devtools/CommonButton_Skip.h"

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

void CommonButton_Skip::Start()
{
    OnClick(Skip, this, [](CommonButton_Skip& b) {
        if (auto* controller = b.Controller.Get())
            controller->Skip_Sequence();
    });
}
