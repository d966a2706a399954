/*
 * Builds the tutorial's battle HUD pieces and the abnormal-state popup in code and registers a
 * builder for each under its template name. A builder receives an empty root object, adds the art,
 * the captions and the components, and sets the references those components work with. Captions
 * are looked up while a template is built, so the texts have to be loaded by then, not yet at
 * registration.
 */
#include "battle/view/tutorial/BattleTutorialHudTemplates.h"

#include <string>

#include "battle/view/tutorial/UIAbnormalState.h"
#include "battle/view/tutorial/UIAbnormalState_Slot.h"
#include "battle/view/tutorial/UIBattleTooltip.h"
#include "battle/view/tutorial/UIBattle_Button_TutorialEnd.h"
#include "battle/view/tutorial/UIBattle_Button_TutorialPlay.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/kit/PopupTemplateParts.h"
#include "ui/UICommonGlobal_Buttons.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/UIWindowBase.h"

namespace
{

using engine::GameObject;
using engine::ui::TextAnchor;
using namespace ui_template;

std::string Text(const char* key) { return TextManager::Instance().GetText(key); }

/// A hidden tooltip card of placeholder art with the text of `captionKey`.
GameObject* TooltipCard(const char* name, GameObject* parent, engine::Vector2 position, const char* captionKey)
{
    // The card starts hidden; UIBattleTooltip shows the one that belongs to the stage.
    GameObject* card = Placed(name, parent, {0.5f, 0.5f}, position, {520, 140});
    Panel(card, TitleColor);
    Label(card, "Text", 24, TextAnchor::MiddleCenter)->SetText(Text(captionKey));
    card->SetActive(false);
    return card;
}

void BuildTooltip(GameObject& root)
{
    engine::ui::RectTransform::Of(root).StretchToParent();
    auto* tooltip = root.AddComponent<UIBattleTooltip>();
    tooltip->Window = TooltipCard("Window", &root, {0, 120}, "ui_battle_tooltip_slot");
    tooltip->FastPlay = TooltipCard("FastPlay", &root, {0, 120}, "ui_battle_tooltip_fastplay");
    // The tap target covers the whole screen, so any tap closes the tooltip.
    GameObject* tap = Stretched("Button", &root);
    // Unlike the two cards, the tap target is not hidden here.
    Panel(tap, engine::Color(0, 0, 0, 0.35f));
    tooltip->Button = tap->AddComponent<engine::ui::Button>();
}

// Builds a captioned button whose behaviour is the component T. The anchor serves as the pivot
// too, so `position` is the offset between the same corner of parent and button: {1, 1} with {-16,
// -128} puts the right edge 16 inside the parent's and the top 128 below its top.
template <typename T>
void BuildButton(GameObject& root, engine::Vector2 anchor, engine::Vector2 position, const char* captionKey)
{
    engine::ui::RectTransform& rt = engine::ui::RectTransform::Of(root);
    rt.SetAnchors(anchor, anchor);
    rt.SetPivot(anchor);
    rt.SetAnchoredPosition(position);
    rt.SetSizeDelta({200, 56});
    ButtonFace(&root, YesColor);
    Label(&root, "Text", 22, TextAnchor::MiddleCenter)->SetText(Text(captionKey));
    // Added before T, so the button is already on the object when T arrives.
    root.AddComponent<engine::ui::Button>();
    root.AddComponent<T>();
}

void BuildAbnormalState(GameObject& root)
{
    engine::ui::RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    GameObject* frame = Placed("Frame", &root, {0.5f, 0.5f}, {0, 0}, {640, 360});
    Panel(frame, FrameColor);
    Label(Placed("Title", frame, {0.5f, 1.0f}, {0, -8}, {600, 44}), "Text", 26, TextAnchor::MiddleCenter)
        ->SetText(Text("ui_abnormal_state_title"));
    auto* popup = root.AddComponent<UIAbnormalState>();
    for (int i = 0; i < BattleTutorialHudTemplates::AbnormalStateSlotCount; ++i)
    {
        const std::string name = "Slot" + std::to_string(i);
        GameObject* line = Placed(name.c_str(), frame, {0.5f, 1.0f}, {0, -64.0f - 66.0f * static_cast<float>(i)}, {600, 60});
        Panel(line, TitleColor);
        auto* slot = line->AddComponent<UIAbnormalState_Slot>();
        slot->Text = Label(line, "Text", 20, TextAnchor::MiddleLeft);
        line->SetActive(false); // shown per key of the skill
        // The order of the list is the order of the lines from the top.
        popup->Slots.emplace_back(slot);
    }
    CloseButton(frame)->GameObject().AddComponent<UICommonBack_Button>();
    ShowHideClips(root, frame);
}

} // namespace

// Has to run before one of these templates is instantiated by name.
void BattleTutorialHudTemplates::Register()
{
    engine::Templates::Register(TooltipTemplate, BuildTooltip);
    engine::Templates::Register(TutorialEndTemplate, [](GameObject& root) {
        // Under the controls' row and the total damage, at their right edge: clear of both.
        BuildButton<UIBattle_Button_TutorialEnd>(root, {1.0f, 1.0f}, {-16, -128}, "ui_battle_tutorial_end");
    });
    engine::Templates::Register(TutorialPlayTemplate, [](GameObject& root) {
        BuildButton<UIBattle_Button_TutorialPlay>(root, {0.5f, 0.0f}, {0, 40}, "ui_battle_tutorial_play");
    });
    engine::Templates::Register(AbnormalStateTemplate, BuildAbnormalState);
}
