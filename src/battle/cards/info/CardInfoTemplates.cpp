/*
 * Builds the object trees of three battle windows in code and registers each builder under its
 * template name. A builder receives an empty root, switches it off, adds the component and its
 * children, hands the component its references and switches the root on again. That order matters,
 * because the component wakes with the last step and expects its references to be there. Positions
 * are offsets from an anchor given as a fraction of the parent, so {1, 0} is the bottom right
 * corner.
 */
#include "battle/cards/info/CardInfoTemplates.h"

#include <string>

#include "battle/cards/info/UIBattleCardInfo.h"
#include "battle/cards/info/UIBattleTargetSelection.h"
#include "battle/cards/info/UIBattle_Button_ReceiveCardAgain.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/TextManager.h"
#include "ui/kit/UITemplateParts.h"

namespace
{

using engine::GameObject;
using ui_template::Label;
using ui_template::Placed;
using ui_template::Stretched;

// The formation places of the player's team.
constexpr int TeamSlots = 4;

// Touches pass through unless `touch` is set, so a plain coloured area does not block what is
// behind it.
engine::ui::Image* Panel(GameObject* object, engine::Color colour, bool touch = false)
{
    auto* image = object->AddComponent<engine::ui::Image>();
    image->SetColor(colour);
    image->SetRaycastTarget(touch);
    return image;
}

// The image is made a raycast target because it is the area that takes the taps for the button.
engine::ui::Button* ButtonOn(GameObject* object, const std::string& sprite)
{
    auto* image = object->AddComponent<engine::ui::Image>();
    image->SetSprite(sprite);
    image->SetRaycastTarget(true);
    return object->AddComponent<engine::ui::Button>();
}

void BuildCardInfo(GameObject& root)
{
    engine::ui::RectTransform::Of(root).StretchToParent();
    // The references are set before the component wakes, which hides the window.
    root.SetActive(false);
    auto* info = root.AddComponent<UIBattleCardInfo>();
    GameObject* window = Placed("Window", &root, {0.5f, 0.0f}, {0, 420}, {560, 220});
    ui_template::Dressed(window, ui_template::Dress::Panel);
    auto* illust = Placed("ValkyrieImage", window, {0.0f, 0.5f}, {10, 0}, {180, 200})->AddComponent<engine::ui::Image>();
    // The picture is only for show and must not catch touches.
    illust->SetRaycastTarget(false);
    info->ValkyrieImage = illust;
    info->SkillName = Label(Placed("SkillNameRoot", window, {1.0f, 1.0f}, {-10, -10}, {350, 36}), "SkillName", 24,
                            engine::ui::TextAnchor::MiddleLeft);
    info->SkillExplanationText = Label(Placed("ExplanationRoot", window, {1.0f, 0.0f}, {-10, 10}, {350, 160}),
                                       "SkillExplanationText", 18, engine::ui::TextAnchor::UpperLeft);
    info->Window = window;
    root.SetActive(true);
}

void BuildTargetSelection(GameObject& root)
{
    engine::ui::RectTransform::Of(root).StretchToParent();
    // Off until the lists and the window are filled, for the same reason as in BuildCardInfo.
    root.SetActive(false);
    auto* popup = root.AddComponent<UIBattleTargetSelection>();
    GameObject* window = Stretched("Window", &root);
    // The dimmed ground takes the touches behind the popup.
    Panel(window, engine::Color{0.0f, 0.0f, 0.0f, 0.6f}, true);
    // One step of 140 for each place plus 40 for the edges: 4 * 140 + 40 = 600. The title below is
    // 520 wide, which leaves 40 on either side.
    GameObject* panel = Placed("Panel", window, {0.5f, 0.5f}, {0, 0}, {TeamSlots * 140.0f + 40.0f, 240});
    ui_template::Dressed(panel, ui_template::Dress::Panel);
    // The caption above the portraits says what the tap picks.
    Label(Placed("TitleRoot", panel, {0.5f, 1.0f}, {0, -14}, {TeamSlots * 140.0f - 40.0f, 32}), "Title", 22,
          engine::ui::TextAnchor::MiddleCenter)
        ->SetText(TextManager::Instance().GetText("ui_ingame_target_select"));
    // The listeners keep this reference instead of the raw pointer and look the popup up at each
    // tap, so a tap that finds it gone does nothing.
    const engine::Ref<UIBattleTargetSelection> self(popup);
    for (int i = 0; i < TeamSlots; ++i)
    {
        // Frames 120 wide at a step of 140 leave 20 between them; the offsets from the right edge
        // are -20, -160, -300 and -440.
        const std::string name = "Slot_" + std::to_string(i);
        // Slot 0 stands rightmost, as the team's first place does on the battlefield.
        GameObject* slot = Placed(name.c_str(), panel, {1.0f, 0.5f}, {-20.0f - 140.0f * static_cast<float>(i), -16},
                                  {120, 160});
        engine::ui::Button* button = ButtonOn(slot, "Sprites/ingame_target_slot_frame");
        // The index is captured by value, so each button keeps its own; a reference would outlive
        // the loop variable.
        button->OnClick().AddListener([self, i] {
            if (UIBattleTargetSelection* target = self.Get())
                target->OnClickSlot(i);
        });
        auto* portrait = Stretched("Portrait", slot)->AddComponent<engine::ui::Image>();
        // The portrait covers the whole slot, so it has to let the taps through to the button's
        // image.
        portrait->SetRaycastTarget(false);
        // Both lists grow in the same pass, so index i means the same slot in each and in
        // OnClickSlot.
        popup->Slot.emplace_back(slot);
        popup->SlotImageList.emplace_back(portrait);
    }
    GameObject* close = Placed("CloseButton", panel, {1.0f, 1.0f}, {-4, -4}, {40, 40});
    ButtonOn(close, "Sprites/ui_button_close")->OnClick().AddListener([self] {
        if (UIBattleTargetSelection* target = self.Get())
            target->OnClickClose();
    });
    popup->Window = window;
    root.SetActive(true);
}

void BuildReceiveCardAgain(GameObject& root)
{
    // Bottom right, beside the slot bar.
    engine::ui::RectTransform& place = engine::ui::RectTransform::Of(root);
    place.SetAnchors({1.0f, 0.0f}, {1.0f, 0.0f});
    // With the pivot in the same corner as the anchors, the offset is the gap itself: the button
    // lies 20 from the right edge and 150 above the bottom.
    place.SetPivot({1.0f, 0.0f});
    place.SetAnchoredPosition({-20, 150});
    place.SetSizeDelta({110, 110});
    root.SetActive(false);
    // The root itself is the button here, not a child window, so the image, the button and the
    // component share one object.
    ButtonOn(&root, "Sprites/ingame_button_receivecardagain");
    auto* button = root.AddComponent<UIBattle_Button_ReceiveCardAgain>();
    GameObject* count = Placed("Count", &root, {0.5f, 0.0f}, {0, 8}, {90, 24});
    for (int i = 0; i < UIBattle_Button_ReceiveCardAgain::MaxCount; ++i)
    {
        const std::string name = "Count_" + std::to_string(i);
        // Pips 22 wide at a step of 30 start at 6, 36 and 66. A fourth would be placed at 96,
        // outside the row's width of 90, so a larger MaxCount needs a wider row.
        GameObject* pip = Placed(name.c_str(), count, {0.0f, 0.5f}, {6.0f + 30.0f * static_cast<float>(i), 0}, {22, 22});
        Panel(pip, engine::Color::FromBytes(70, 74, 92));
        GameObject* used = Stretched("Used", pip);
        Panel(used, engine::Color::FromBytes(241, 81, 58));
        // The mark covers its pip in the second colour, so each pip starts out unmarked.
        used->SetActive(false);
    }
    // The component gets the row and not the single pips, so their order and the child named Used
    // matter to code that reaches them through it.
    button->Count = count;
    GameObject* disable = Stretched("Disable", &root);
    // The cover takes the taps, so none reaches the button in automatic play.
    Panel(disable, engine::Color{0.0f, 0.0f, 0.0f, 0.55f}, true);
    // Hidden at first, or the cover would take the taps from the start.
    disable->SetActive(false);
    button->Disable = disable;
    root.SetActive(true);
}

} // namespace

// Only stores the builders; no object is made until a template is asked for by name, so this has
// to run before that.
void RegisterCardInfoTemplates()
{
    engine::Templates::Register(CardInfoTemplate, BuildCardInfo);
    engine::Templates::Register(TargetSelectionTemplate, BuildTargetSelection);
    engine::Templates::Register(ReceiveCardAgainTemplate, BuildReceiveCardAgain);
}
