#include "devtools/UITools_TabControl.h"

#include "devtools/AuthoringPanelParts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "core/EnumName.h"
#include "core/MessageID.h"
#include "core/MessageManager.h"
#include "game/Audio.h"
#include "devtools/Production_Manager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/kit/Helpers.h"

using authoring_panel::BackgroundNames;
using authoring_panel::ClearEntries;
using authoring_panel::FieldText;
using authoring_panel::Fill;
using authoring_panel::FindOption;
using authoring_panel::NewEntry;
using authoring_panel::OnClick;
using authoring_panel::SetField;
using authoring_panel::Shown;
using authoring_panel::Tool;

void UITools_TabControl::Awake()
{
    kit::Show(Window, false);
    OnClick(OpenButton, this, [](UITools_TabControl& t) { t.OnClickPop(); });
    OnClick(CloseButton, this, [](UITools_TabControl& t) {
        kit::Show(t.Files, true);
        kit::Show(t.Window, false);
    });
}

void UITools_TabControl::OnClickPop()
{
    kit::Show(Files, false);
    kit::Show(Window, true);
}
