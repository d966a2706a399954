/*
 * Builds the token grinder's objects in code and registers them as templates. BuildGrinderTab puts
 * the token list on the left and the machine panel on the right, and hands the panel to helpers
 * that add the gauge, the six slots, the stepper and the two buttons. The helpers also store the
 * created objects in the fields of the components, which is how those components get their parts.
 * List entries are a template of their own, which the list view is given by name.
 */
#include "workshop/GrinderTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "ui/kit/WidgetParts.h"
#include "ui/kit/ListTemplateParts.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIMaterialImage.h"
#include "ui/UIMaterialString.h"
#include "ui/UIProgressBarBase.h"
#include "ui/kit/UITemplateParts.h"
#include "workshop/UIWorkshopGrinder.h"
#include "workshop/UIWorkshopGrinderCharList.h"
#include "workshop/UIWorkshopGrinder_Button_Reset.h"
#include "workshop/UIWorkshopGrinder_Button_Grind.h"
#include "workshop/UIWorkshopGrinderWindow.h"
#include "workshop/UIWorkshopGrinderSelectionInfo.h"
#include "workshop/UIWorkshopGrinderSlot.h"
#include "workshop/UIWorkshopGrinder_NumberInput.h"
#include "workshop/UIWorkshopGrinder_Point.h"
#include "workshop/UIWorkshopTapHost.h"
#include "ui/kit/Theme.h"

namespace
{
using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using ui_template::Fill;
using ui_template::Picture;
using ui_template::Placed;
using ui_template::Stretched;
using namespace kit;

// Used both to register the entry and to tell the list view what to create, so the two cannot
// drift apart.
constexpr const char* GrinderListSlotTemplate = "UI/CommonUI/UIWorkshopGrinderCharListSlot";
// Skeleton paths are given without the ".json" that the files carry.
constexpr const char* MachineSkeleton = "UISkeletons/fx_ui_workshop_grinder_SkeletonData";
constexpr const char* MachineFxSkeleton = "UISkeletons/fx_ui_workshop_grinder_fx_SkeletonData";
constexpr const char* SlotFxSkeleton = "UISkeletons/fx_ui_workshop_grinder_slot_SkeletonData";
// The gauge is light so that its dark text and the forecast gain's dark green (Theme::GrinderGain,
// the colour its markup names) read on the bars; the gain was dark green on a dark green bar.
constexpr engine::Color GaugeFill = Theme::GrinderGauge;
constexpr engine::Color ForecastFill = Theme::GrinderForecast;
constexpr engine::Color GaugeTrack = Theme::GrinderTrack;
constexpr engine::Color GaugeText = Theme::GrinderText;
// The machine's six slots around its hopper, from the machine's centre.
constexpr Vector2 SlotPlaces[] = {{-170, 80}, {0, 120}, {170, 80}, {-170, -60}, {0, -100}, {170, -60}};

// Adds a centred skeleton figure that lets taps through. This matters for the slot effects: each
// is 560 by 330 on a slot of 96 by 96, so it would otherwise take the taps meant for neighbouring
// slots.
engine::skeleton::SkeletonGraphic* Figure(const char* name, GameObject* parent, Vector2 size, const char* skeleton)
{
    GameObject* o = Placed(name, parent, {0.5f, 0.5f}, {0, 0}, size);
    auto* figure = o->AddComponent<engine::skeleton::SkeletonGraphic>();
    figure->Initialize(skeleton);
    figure->SetRaycastTarget(false);
    return figure;
}

// A bar is a scrollbar whose handle is the coloured fill, so the handle's size shows the value. It
// is not interactable, since a player could otherwise drag the gauge.
UIProgressBarBase* Bar(const char* name, GameObject* parent, engine::Color color)
{
    GameObject* o = Stretched(name, parent);
    GameObject* fill = Stretched("Fill", o);
    Fill(fill, color);
    auto* scrollbar = o->AddComponent<engine::ui::Scrollbar>();
    scrollbar->SetHandleRect(&RectTransform::Of(*fill));
    scrollbar->SetInteractable(false);
    return o->AddComponent<UIProgressBarBase>();
}

engine::ui::Button* StepButton(const char* name, GameObject* parent, Vector2 position, const char* label)
{
    GameObject* o = Placed(name, parent, {0.5f, 0.5f}, position, {64, 48});
    ButtonFace(o, Theme::Slate);
    ui_template::Label(o, "Text", 20, TextAnchor::MiddleCenter)->SetText(label);
    return o->AddComponent<engine::ui::Button>();
}

// Builds one heroine entry of the list. Its parts are stored in the slot component, which fills
// them with data later.
void BuildListSlot(GameObject& root)
{
    RectTransform& rt = RectTransform::Of(root);
    rt.SetAnchors({0, 1}, {0, 1});
    rt.SetSizeDelta({130, 150});
    // The entry's backing catches the tap for the whole entry.
    Fill(&root, Theme::InnerPanel, true);
    auto* slot = root.AddComponent<UIWorkshopGrinderCharListSlot>();
    // Two units larger than the entry on each side (134 by 154 around 130 by 150), so that the
    // selection frame stays visible around the backing. It starts hidden.
    slot->SelectWindow = Placed("SelectWindow", &root, {0.5f, 0.5f}, {0, 0}, {134, 154});
    Picture(slot->SelectWindow.Get(), "Sprites/frame_selection");
    slot->SelectWindow->SetActive(false);
    GameObject* holder = Placed("CharacterSlot", &root, {0.5f, 1}, {0, -6}, {110, 110});
    // The reward cell is a template registered elsewhere. If it cannot be created, CharacterSlot
    // stays unset and the rest of the entry is still built.
    if (GameObject* cell = engine::Templates::Instantiate("UI/CommonUI/UICommonRewardSlot", holder))
        slot->CharacterSlot = cell->GetComponent<UICommonRewardSlot>();
    slot->ValueText = TextAt("ValueText", &root, {0.5f, 0}, {0, 4}, {120, 28}, 20, TextAnchor::MiddleCenter);
    // The button sits on the root, the same object as the backing that catches the taps.
    slot->Button = root.AddComponent<engine::ui::Button>();
}

// Fills the grinder's figures and slots. The machine starts 60 below the panel's top and is 330
// high, so in a panel of 560 it ends 170 above the bottom, clear of the selection row, which
// reaches up to 142.
void BuildMachine(GameObject* panel, UIWorkshopGrinder* grinder)
{
    GameObject* machine = Placed("Machine", panel, {0.5f, 1}, {0, -60}, {560, 330});
    grinder->Background = Figure("Background", machine, {560, 330}, MachineSkeleton);
    grinder->BackgroundFx = Figure("BackgroundFx", machine, {560, 330}, MachineFxSkeleton);
    // A holder without size at the machine's centre, so that the slot places can be given as plain
    // offsets from that centre.
    GameObject* slots = Placed("Slots", machine, {0.5f, 0.5f}, {0, 0}, {0, 0});
    for (int i = 0; i < 6; ++i)
    {
        // Names count from 1 and indexes from 0: i = 0 gives "GrinderSlot1" at (-170, 80), and i =
        // 5 gives "GrinderSlot6" at (170, -60).
        const std::string name = "GrinderSlot" + std::to_string(i + 1);
        GameObject* o = Placed(name.c_str(), slots, {0.5f, 0.5f}, SlotPlaces[i], {96, 96});
        Picture(o, "Sprites/frame_rune", true);
        auto* slot = o->AddComponent<UIWorkshopGrinderSlot>();
        slot->Index = i;
        slot->SlotFx = Figure("SlotFx", o, {560, 330}, SlotFxSkeleton);
        // Picture and count share this parent, so switching Window shows or hides both while the
        // slot's frame stays.
        slot->Window = Stretched("Window", o);
        slot->TokenImage = Picture(Placed("TokenImage", slot->Window.Get(), {0.5f, 0.5f}, {0, 4}, {80, 80}), "");
        slot->Value = TextAt("Value", slot->Window.Get(), {0.5f, 0}, {0, -22}, {96, 26}, 18, TextAnchor::MiddleCenter);
        slot->Button = o->AddComponent<engine::ui::Button>();
        // Added in loop order, so the element at position i is the slot with Index i.
        grinder->GrinderSlots.emplace_back(slot);
    }
}

// Track and claim button share the row: 400 from the left and 140 from the right leave a gap of 20
// in the width of 560.
void BuildGauge(GameObject* panel)
{
    GameObject* gauge = Placed("GrinderPoint", panel, {0.5f, 1}, {0, -14}, {560, 40});
    auto* point = gauge->AddComponent<UIWorkshopGrinder_Point>();
    GameObject* track = Placed("Track", gauge, {0, 0.5f}, {0, 0}, {400, 24});
    Fill(track, GaugeTrack);
    // The forecast bar comes first so that the current bar lies over it; only the part of the
    // forecast beyond the current points then stands out.
    point->ForecastBar = Bar("ForecastBar", track, ForecastFill);
    point->CurrentBar = Bar("CurrentBar", track, GaugeFill);
    point->ProgressText = TextAt("ProgressText", track, {0.5f, 0.5f}, {0, 0}, {400, 24}, 18, TextAnchor::MiddleCenter);
    point->ProgressText->SetColor(GaugeText);
    GameObject* reward = Placed("GetRewardButton", gauge, {1, 0.5f}, {0, 0}, {140, 40});
    ButtonFace(reward, Theme::PrimaryButton);
    ui_template::Label(reward, "Text", 18, TextAnchor::MiddleCenter)->SetText(Text("ui_grinder_get_reward"));
    reward->AddComponent<engine::ui::Button>();
    // Hidden until there is a reward to claim. The field holds the whole object rather than its
    // button, so face and label disappear with it.
    reward->SetActive(false);
    point->GetRewardButton = reward;
}

// Lays the stepper out evenly around the number. The buttons are 64 wide, so those at -185 and
// -115 cover -217 to -153 and -147 to -83, and the number pad covers -75 to 75. The right side
// mirrors this, and all of it fits the 440 of the selection row.
void BuildStepper(GameObject* panel)
{
    GameObject* o = Stretched("GrinderNumberInput", panel);
    auto* input = o->AddComponent<UIWorkshopGrinder_NumberInput>();
    input->BigMinusButton = StepButton("BigMinusButton", o, {-185, 0}, "<<");
    input->MinusButton = StepButton("MinusButton", o, {-115, 0}, "<");
    input->PlusButton = StepButton("PlusButton", o, {115, 0}, ">");
    input->BigPlusButton = StepButton("BigPlusButton", o, {185, 0}, ">>");
    GameObject* value = Placed("NumberPad", o, {0.5f, 0.5f}, {0, 0}, {150, 48});
    // The backing catches taps, which the button added next to it needs.
    Fill(value, Theme::InnerPanel, true);
    input->NumberPad = value->AddComponent<engine::ui::Button>();
    input->NumberText = ui_template::Label(value, "Text", 22, TextAnchor::MiddleCenter);
}

// Builds the grind button on the right and the reset button on the left, each with a Disable cover
// that its component can switch.
void BuildButtons(GameObject* panel)
{
    auto* grind = ButtonAt<UIWorkshopGrinder_Button_Grind>("Button_Grind", panel, {1, 0}, {-20, 20}, {220, 56}, Theme::PrimaryButton);
    // The gold's backing turns red when short; the button stays pressable for the lack-of-gold
    // dialog.
    GameObject* goldBack = Placed("GoldBack", &grind->GameObject(), {0, 0}, {34, 2}, {176, 26});
    // The backing runs from 34 to 210 and ends where the price text ends (70 + 140), with the icon
    // between 40 and 64, so a longer price needs both widths changed.
    Fill(goldBack, Theme::GrinderGoldBack);
    auto* back = goldBack->AddComponent<UIMaterialImage>();
    back->Sprites = {"", "Sprites/red_dot"};
    grind->GoldBack = back;
    ui_template::Label(&grind->GameObject(), "Title", 20, TextAnchor::UpperCenter)->SetText(Text("ui_fragment_decomposition"));
    Picture(Placed("GoldIcon", &grind->GameObject(), {0, 0}, {40, 3}, {24, 24}), "Sprites/icon_gold");
    engine::ui::Text* gold = TextAt("RequiredGoldText", &grind->GameObject(), {0, 0}, {70, 2}, {140, 26}, 18);
    // Sits on the text's own object, so that the price's look can follow whether the gold
    // suffices, as the backing does.
    grind->RequiredGoldText = gold->GameObject().AddComponent<UIMaterialString>();
    // Created after title, icon and price so that it covers all of them.
    grind->Disable = Stretched("Disable", &grind->GameObject());
    Fill(grind->Disable.Get(), Theme::Dim);

    auto* reset = ButtonAt<UIWorkshopGrinder_Button_Reset>("Button_Reset", panel, {0, 0}, {20, 20}, {160, 56}, Theme::Slate);
    ui_template::Label(&reset->GameObject(), "Text", 20, TextAnchor::MiddleCenter)->SetText(Text("ui_grinder_reset"));
    reset->Disable = Stretched("Disable", &reset->GameObject());
    Fill(reset->Disable.Get(), Theme::Dim);
}

// Puts the whole tab together under a root that fills its parent. List and panel are each 600 wide
// with a margin of 20 at their side, so the parent must be at least 1240 wide or they overlap.
void BuildGrinderTab(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWorkshopGrinderWindow>();
    auto* list = ui_template::VerticalListView<UIWorkshopGrinderCharList>("GrinderCharList", &root, {0, 1}, {20, -20},
                                                                          {600, 560}, GrinderListSlotTemplate, 4);
    engine::ui::Text* empty =
        TextAt("EmptyNotice", &list->GameObject(), {0.5f, 0.5f}, {0, 0}, {560, 40}, 22, TextAnchor::MiddleCenter);
    empty->SetText(Text("ui_grinder_empty"));
    // Hidden at first; the list holds the object and can show it when there is nothing to list.
    empty->GameObject().SetActive(false);
    list->EmptyNotice = &empty->GameObject();

    GameObject* panel = Placed("GrinderPanel", &root, {1, 1}, {-20, -20}, {600, 560});
    PanelFace(panel, Theme::Panel);
    // Has to exist before BuildMachine, which writes the figures and slots into it.
    auto* grinder = panel->AddComponent<UIWorkshopGrinder>();
    BuildGauge(panel);
    BuildMachine(panel, grinder);
    auto* info = panel->AddComponent<UIWorkshopGrinderSelectionInfo>();
    // The selection row and the hint stand at the same height, 90 above the bottom, because they
    // are alternatives. The row reaches from 90 to 142 and the buttons from 20 to 76, so they do
    // not touch.
    info->SelectionInfo = Placed("SelectionInfo", panel, {0.5f, 0}, {0, 90}, {440, 52});
    engine::ui::Text* hint = TextAt("UnselectionInfo", panel, {0.5f, 0}, {0, 90}, {560, 40}, 20, TextAnchor::MiddleCenter);
    hint->SetText(Text("ui_grinder_select_hint"));
    info->UnselectionInfo = &hint->GameObject();
    // The stepper is a child of the selection row, so hiding the row hides the stepper too.
    BuildStepper(info->SelectionInfo.Get());
    BuildButtons(panel);
}
} // namespace

// Gives other windows the same content as the registered tab; the builder itself is local to these
// sources.
void BuildGrinderTabContent(engine::GameObject& root)
{
    BuildGrinderTab(root);
}

// Only stores the builders under their names; they run when a template is instantiated. Both names
// must be registered before a grinder tab is opened, since its list asks for the entry template.
void RegisterGrinderTemplates()
{
    engine::Templates::Register(std::string("UI/SubUI/") + UIWorkshopTapHost::TapWindow1Name, BuildGrinderTab);
    engine::Templates::Register(GrinderListSlotTemplate, BuildListSlot);
}
