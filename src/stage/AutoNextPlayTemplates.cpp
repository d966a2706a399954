/*
 * Registers the summary popup of the automatic repeat as a template and builds the repeat switch
 * of the stage window. Nothing here reads the series' state: the builders place the objects, wire
 * their pointers into the widget components and leave the changing texts to those components. The
 * popup is built when its registered name is instantiated, so registration has to come before the
 * first push. The switch is attached directly to the parent it is given, without a template.
 */
#include <string>

#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "stage/StageTemplates.h"
#include "stage/UIBattleResultAutoNextResult.h"
#include "stage/UIReadyBattle_ToggleButton_Loop.h"
#include "ui/kit/PopupTemplateParts.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/UIWindowBase.h"
#include "ui/kit/Theme.h"

namespace
{

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using ui_template::ButtonFace;
using ui_template::Fill;
using ui_template::Frame;
using ui_template::Label;
using ui_template::Placed;

// The look of the stage screens: slate strips and a gold button on the framed panel.

engine::ui::Text* TextAt(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                         int fontSize, TextAnchor align = TextAnchor::MiddleCenter)
{
    return Label(Placed(name, parent, anchor, position, size), "Text", fontSize, align);
}

void BuildAutoNextResult(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, Theme::Shade(0.55f), true);
    GameObject* window = Frame("Window", &root, {0.5f, 0.5f}, {0, 0}, {760, 480});
    ui_template::ShowHideClips(root, window);
    auto* summary = root.AddComponent<UIBattleResultAutoNextResult>();
    summary->Title = TextAt("Title", window, {0.5f, 1}, {0, -16}, {700, 48}, 32);
    summary->Notice = TextAt("Notice", window, {0.5f, 1}, {0, -72}, {700, 40}, 22);
    // The two strips mirror each other around the window's middle: centres at -170 and 170 with a
    // width of 320 leave 20 between them and stay inside the 760 wide frame.
    GameObject* count = Placed("Count", window, {0.5f, 1}, {-170, -130}, {320, 48});
    Fill(count, Theme::Slate);
    summary->CountText = TextAt("CountText", count, {0, 0.5f}, {12, 0}, {200, 44}, 22, TextAnchor::MiddleLeft);
    summary->CountValue = TextAt("CountValue", count, {1, 0.5f}, {-12, 0}, {100, 44}, 24, TextAnchor::MiddleRight);
    GameObject* gold = Placed("Gold", window, {0.5f, 1}, {170, -130}, {320, 48});
    Fill(gold, Theme::Slate);
    // The gold caption is fixed text, so it is set here and not handed to the summary, unlike the
    // count caption, which changes with the kind of series.
    TextAt("GoldText", gold, {0, 0.5f}, {12, 0}, {120, 44}, 22, TextAnchor::MiddleLeft)
        ->SetText(TextManager::Instance().GetText("currency_name_gold"));
    summary->GoldValue = TextAt("GoldValue", gold, {1, 0.5f}, {-12, 0}, {240, 44}, 24, TextAnchor::MiddleRight);
    // The summed rewards in a centred row of cells, as many as the series brought.
    GameObject* rewards = Placed("RewardTransform", window, {0.5f, 0.5f}, {0, -20}, {700, 150});
    auto* row = rewards->AddComponent<engine::ui::HorizontalLayoutGroup>();
    row->SetSpacing(12);
    row->SetChildAlignment(TextAnchor::MiddleCenter);
    // The row starts empty. The summary puts its reward cells under this object, and the layout
    // group places them.
    summary->RewardTransform = rewards;
    GameObject* close = Placed("UIBattleResultAutoNextResult_Button_Close", window, {0.5f, 0}, {0, 20}, {200, 56});
    ButtonFace(close, Theme::PrimaryButton);
    Label(close, "Text", 22, TextAnchor::MiddleCenter)->SetText(TextManager::Instance().GetText("ui_ok"));
    close->AddComponent<engine::ui::Button>();
    close->AddComponent<UIBattleResultAutoNextResult_Button_Close>();
}

} // namespace

// The automatic-repeat switch of the stage window: a pair of toggles, off and on, of which one
// is always chosen; off when the window opens.
void BuildAutoNextPlaySwitch(GameObject* parent)
{
    GameObject* loop = Placed("LoopSwitch", parent, {0.5f, 0}, {0, 8}, {292, 44});
    auto* group = loop->AddComponent<engine::ui::ToggleGroup>();
    for (const bool on : {false, true})
    {
        // Centres at -74 and 74 with a width of 140 leave a gap of 8 between the toggles, and 2 at
        // either end of the 292 wide strip.
        GameObject* o = Placed(on ? "Loop_On" : "Loop_Off", loop, {0.5f, 0.5f}, {on ? 74.0f : -74.0f, 0}, {140, 40});
        ButtonFace(o, Theme::Slate);
        auto* check = ButtonFace(ui_template::Stretched("Check", o), Theme::PrimaryButton, false);
        auto* toggle = o->AddComponent<engine::ui::Toggle>();
        toggle->SetCheckGraphic(check);
        toggle->SetGroup(group);
        // The off toggle starts chosen. Setting it without notification keeps the building of the
        // window from counting as a choice by the player.
        toggle->SetIsOnWithoutNotify(!on);
        auto* label = Label(o, "Text", 20, TextAnchor::MiddleCenter);
        label->SetText(TextManager::Instance().GetText(on ? "ui_autorepeat_on" : "ui_autorepeat_off"));
        auto* widget = o->AddComponent<UIReadyBattle_ToggleButton_Loop>();
        widget->On = on;
        widget->ToggleText = label;
        // The colours are the reverse of what the side's name suggests: off is the chosen side at
        // first, so its label gets the enabled colour and the on label the disabled one.
        label->SetColor(on ? widget->DisableTextColor : widget->EnableTextColor);
    }
}

void RegisterAutoNextPlayTemplates()
{
    // The key is "UI/" followed by the popup's window name, the same name that the push message
    // carries; a different spelling here would leave the push without a template.
    engine::Templates::Register("UI/" + std::string(UIBattleResultAutoNextResult::WindowName), BuildAutoNextResult);
}
