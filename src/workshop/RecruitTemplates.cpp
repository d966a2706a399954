/*
 * Builds the object trees of the recruit screen, its production tab and the latest productions
 * popup in code, and registers each builder under the name it is instantiated by. A builder
 * creates objects, adds the components that drive them and stores references to the children in
 * the components' fields. Parts that depend on state mostly start hidden, and the components show
 * them later. Child names matter as well, since tests find objects by path, and the order of
 * creation decides what is drawn on top.
 */
#include "workshop/RecruitTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/kit/WidgetParts.h"
#include "ui/kit/ListTemplateParts.h"
#include "ui/UICommonCharacterSlot.h"
#include "ui/UICommonGachaCharacterProduction.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/UIWindowBase.h"
#include "workshop/GrinderTemplates.h"
#include "workshop/UIRecruitLatestList.h"
#include "workshop/UIRecruitLatestList_Button_Close.h"
#include "workshop/UIRecruitLatestListWindow.h"
#include "workshop/UIRecruitParts.h"
#include "workshop/UIRecruit_ProductionMode.h"
#include "workshop/UIRecruit_MaterialSlot.h"
#include "workshop/UIRecruit_LeftInfo.h"
#include "workshop/UIRecruit_Button_RecentHistory.h"
#include "workshop/UIRecruit_Button_Random.h"
#include "workshop/UIRecruit_Button_Production.h"
#include "workshop/UIRecruit_Button_Close.h"
#include "workshop/UIRecruit_AffiliationSlot.h"
#include "workshop/UIRecruitMaterialInfo_Material.h"
#include "workshop/UIRecruitMaterialInfo_Affiliation.h"
#include "workshop/UIRecruitSlot.h"
#include "workshop/UIRecruit_SlotMode_Button_BatchComplete.h"
#include "workshop/UIRecruit_SlotMode.h"
#include "workshop/UIRecruit_ResetCount.h"
#include "workshop/UIRecruitSlot_Button_Free.h"
#include "workshop/UIRecruitTap.h"
#include "workshop/UIRecruit_Button_Tap.h"
#include "workshop/UIRecruit.h"
#include "workshop/UIRecruitWindow.h"
#include "workshop/UIWorkshopNumberInput.h"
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

// Used both to register the row and to tell the list view which template to create. The two must
// agree, or the list finds no template for its rows.
constexpr const char* LatestListSlotTemplate = "UI/CommonUI/UIRecruitLatestListSlot";
constexpr engine::Color LockColor = Theme::RecruitLock;

// Returns the object it was given, so a call that creates an object can be wrapped and its result
// stored in one expression.
GameObject* Hide(GameObject* o)
{
    o->SetActive(false);
    return o;
}

/// A look laid over the button `parent`: its frame in `color` (a see-through colour, a plain veil).
GameObject* Layer(const char* name, GameObject* parent, engine::Color color)
{
    GameObject* o = Stretched(name, parent);
    ButtonFace(o, color, false);
    return o;
}

// The label is a child named "Text" and is drawn over whatever was added to the parent earlier.
// Layers that should cover the caption have to be created after it.
engine::ui::Text* Caption(GameObject* parent, const std::string& text, int size = 20)
{
    auto* label = ui_template::Label(parent, "Text", size, TextAnchor::MiddleCenter);
    label->SetText(text);
    return label;
}

// Returns null when the scaled cell cannot be created. The holder still exists in that case, and
// the caller stores an empty reference.
UICommonRewardSlot* RewardCell(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, float size)
{
    GameObject* holder = Placed(name, parent, anchor, position, {size, size});
    // Drawn scaled to the holder, the cell's frame and count stay inside it instead of
    // spilling over the texts beside it.
    GameObject* cell = ui_template::ScaledRewardCell(holder, {0, 0}, size);
    return cell != nullptr ? cell->GetComponent<UICommonRewardSlot>() : nullptr;
}

// The screen ---------------------------------------------------------------------------------

void BuildRecruitMain(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    root.AddComponent<UIRecruit>();
    Fill(&root, Theme::Backdrop, true);
    GameObject* tabs = Stretched("Tap", &root);
    auto* host = tabs->AddComponent<UIRecruitTapHost>();
    // Tab numbers start at 1 because they appear in the object names and are cast to UIRecruitTap,
    // so the title is read with i - 1.
    const char* titles[] = {"ui_lobby_recruit", "ui_fragment_decomposition"};
    for (int i = 1; i <= 2; ++i)
    {
        const std::string name = "TapWindow0" + std::to_string(i);
        // The tab windows are empty, hidden holders. Their contents are separate templates,
        // registered at the end of the file under the names that UIRecruitTapHost defines.
        GameObject* window = Hide(Placed(name.c_str(), tabs, {0.5f, 0}, {0, 20}, {1240, 600}));
        // The position in this list is the tab number minus 1, because the windows are added in
        // the order of the loop.
        host->TapWindowList.emplace_back(window);
        const std::string buttonName = "Button_Tap0" + std::to_string(i);
        // The offset from the right edge is -350 + 160 * i, which gives -190 for the first tab and
        // -30 for the second. With a width of 150 this leaves a gap of 10 between them.
        GameObject* o = Placed(buttonName.c_str(), &root, {1, 1}, {-350 + 160.0f * static_cast<float>(i), -30}, {150, 50});
        auto* button = o->AddComponent<UIRecruit_Button_Tap>();
        button->Tap = static_cast<UIRecruitTap>(i);
        // Both looks fill the button, and it starts out unselected. The caption is added after
        // them, so it stays readable over either one.
        button->Selection = Hide(Stretched("Selection", o));
        ButtonFace(button->Selection.Get(), Theme::PrimaryButton);
        button->Unselection = Stretched("Unselection", o);
        ButtonFace(button->Unselection.Get(), Theme::Slate);
        Caption(o, Text(titles[i - 1]), 16);
        button->Button = o->AddComponent<engine::ui::Button>();
    }
    BackButton(root);
}

// The slot mode ------------------------------------------------------------------------------

void BuildSlot(GameObject* parent, UIRecruit_SlotMode* mode, int index)
{
    // The name counts from 1 and Index from 0. The index is the number sent with requests, so the
    // two must not be mixed up.
    const std::string name = "RecruitSlot" + std::to_string(index + 1);
    // Slots are 200 apart and 190 wide, so they start at 20, 220, 420 and 620 with a gap of 10
    // between neighbours.
    auto* slot = ButtonAt<UIRecruitSlot>(name.c_str(), parent, {0, 0.5f}, {20 + 200.0f * static_cast<float>(index), 10},
                                         {190, 380}, Theme::InnerPanel);
    slot->Index = index;
    GameObject* o = &slot->GameObject();

    // LockWindow, EmptyWindow and ProductionWindow fill the same area and all start hidden.
    // UIRecruitSlot has to show the one that fits the state, and until then only the bare panel is
    // seen.
    GameObject* lock = Hide(Layer("LockWindow", o, LockColor));
    Picture(Placed("LockIcon", lock, {0.5f, 0.5f}, {0, 60}, {64, 64}), "Sprites/icon_lock");
    slot->UnlockLevel = TextAt("UnlockLevel", lock, {0.5f, 0.5f}, {0, -10}, {170, 32}, 22, TextAnchor::MiddleCenter);
    Picture(Placed("DiamondIcon", lock, {0.5f, 0.5f}, {-40, -60}, {30, 30}), "Sprites/icon_diamond");
    slot->UnlockPrice = TextAt("UnlockPrice", lock, {0.5f, 0.5f}, {20, -60}, {100, 30}, 20);
    slot->LockWindow = lock;

    GameObject* empty = Hide(Stretched("EmptyWindow", o));
    Caption(Placed("Plus", empty, {0.5f, 0.5f}, {0, 20}, {100, 100}), "+", 64);
    TextAt("Hint", empty, {0.5f, 0.5f}, {0, -60}, {170, 30}, 18, TextAnchor::MiddleCenter)->SetText(Text("ui_lobby_recruit"));
    slot->EmptyWindow = empty;

    GameObject* production = Hide(Stretched("ProductionWindow", o));
    slot->ProductionWindow = production;
    slot->Icon = Picture(Placed("Icon", production, {0.5f, 1}, {0, -20}, {96, 96}), "");
    // ProductWindow is left active while CompleteWindow starts hidden, so opening ProductionWindow
    // shows the running view unless the slot is switched to done.
    GameObject* running = Stretched("ProductWindow", production);
    slot->RemainingTrainingTime =
        TextAt("RemainingTrainingTime", running, {0.5f, 0.5f}, {0, 10}, {180, 30}, 20, TextAnchor::MiddleCenter);
    Picture(Placed("DiamondIcon", running, {0.5f, 0.5f}, {-40, -30}, {28, 28}), "Sprites/icon_diamond");
    slot->ImmediatelyCompleteValue = TextAt("ImmediatelyCompleteValue", running, {0.5f, 0.5f}, {20, -30}, {100, 28}, 20);
    auto* free = ButtonAt<UIRecruitSlot_Button_Free>("RecruitSlot_Button_Free", running, {0.5f, 0}, {0, 16}, {150, 48},
                                                     Theme::Slate);
    // The free button is a component of its own and sends its own message, so it needs its own
    // copy of the index. It has to match slot->Index.
    free->_slotIndex = index;
    Caption(&free->GameObject(), Text("ui_pr_production_piece_reset_button"), 16);
    // Created after the caption, so the veil dims the text together with the button face.
    free->Disable = Hide(Layer("Disable", &free->GameObject(), Theme::Dim));
    slot->RecruitSlot_Button_Free = &free->GameObject();
    slot->ProductWindow = running;
    GameObject* done = Hide(Stretched("CompleteWindow", production));
    // Tall enough for "Heroine production complete" on the lines it wraps to in the slot.
    GameObject* badge = Placed("Badge", done, {0.5f, 0}, {0, 20}, {180, 84});
    Fill(badge, Theme::GreenDark);
    Caption(badge, Text("ui_lab_vp_complete"), 18);
    slot->CompleteWindow = done;
    // Slots are built from index 0 upwards, so the position in this list equals the Index of the
    // slot.
    mode->ValkyrieProductionSlotList.emplace_back(slot);
}

void BuildSlotMode(GameObject* tab)
{
    // This panel has the same anchor, position and size as the one in BuildProductionMode. The two
    // modes lie on top of each other, and only the window of this one starts visible.
    GameObject* panel = Placed("SlotMode", tab, {1, 0.5f}, {-10, 0}, {840, 580});
    auto* mode = panel->AddComponent<UIRecruit_SlotMode>();
    // The mode component sits on the panel and not on this child. Hiding Window therefore leaves
    // the object that carries the component active.
    GameObject* window = Stretched("Window", panel);
    PanelFace(window, Theme::Panel);
    mode->Window = window;
    for (int i = 0; i < 4; ++i)
        BuildSlot(window, mode, i);
    auto* count = Placed("ResetCount", window, {0, 0}, {20, 14}, {400, 40})->AddComponent<UIRecruit_ResetCount>();
    count->Text = ui_template::Label(&count->GameObject(), "Text", 20, TextAnchor::MiddleLeft);
    auto* batch = ButtonAt<UIRecruit_SlotMode_Button_BatchComplete>("Button_BatchComplete", window, {1, 0}, {-20, 10},
                                                                  {220, 52}, Theme::PrimaryButton);
    Caption(&batch->GameObject(), Text("ui_recruit_complete_all"), 20);
    // The reveal is created under the tab instead of the panel, because it has to cover the left
    // side as well. If the template cannot be created, CharacterProduction stays empty, which
    // BuildProductionTab checks before using it.
    if (GameObject* production = engine::Templates::Instantiate("UI/CommonUI/UICommonGachaCharacterProduction", tab))
    {
        // Hidden until there is a result to reveal; an active object here counts as a running
        // reveal.
        production->SetActive(false);
        mode->CharacterProduction = production->GetComponent<UICommonGachaCharacterProduction>();
    }
}

// The production mode ------------------------------------------------------------------------

GameObject* Toggle(const char* name, GameObject* parent, engine::Color color)
{
    // A Layer that starts hidden, for looks that the component switches on and off.
    return Hide(Layer(name, parent, color));
}

void BuildMaterialSlot(GameObject* row, int index)
{
    const std::string name = "MaterialSlot" + std::to_string(index + 1);
    // Slots are 130 apart, at 20, 150 and 280. The affiliation slot follows in the same row at 420
    // and has the same size.
    auto* slot = ButtonAt<UIRecruit_MaterialSlot>(name.c_str(), row, {0, 0.5f}, {20 + 130.0f * static_cast<float>(index), 0},
                                                  {116, 140}, Theme::InnerPanel);
    // The index is cast straight to the enum, so the order of the slots in the row has to follow
    // the order of the enumerators.
    slot->MaterialType = static_cast<UIRecruit_MaterialSlot::Material>(index);
    GameObject* o = &slot->GameObject();
    // The frame is 122 by 146 around a slot of 116 by 140, so it stands out by 3 on each side.
    slot->Selection = Hide(Placed("Selection", o, {0.5f, 0.5f}, {0, 0}, {122, 146}));
    Picture(slot->Selection.Get(), "Sprites/frame_selection");
    slot->Empty = Toggle("Empty", o, LockColor);
    slot->Production = Hide(Stretched("Production", o));
    // Icons receives two pictures, first the one in Production and then the one in Added. Both
    // views show the material, so both pictures need the same sprite.
    slot->Icons.emplace_back(Picture(Placed("Icon", slot->Production.Get(), {0.5f, 0.5f}, {0, 10}, {72, 72}), ""));
    Caption(Placed("Add", slot->Production.Get(), {0.5f, 0}, {0, 6}, {100, 26}), "+", 22);
    slot->Added = Hide(Stretched("Added", o));
    slot->Icons.emplace_back(Picture(Placed("Icon", slot->Added.Get(), {0.5f, 0.5f}, {0, 10}, {72, 72}), ""));
    slot->Count = TextAt("Count", slot->Added.Get(), {0.5f, 0}, {0, 6}, {110, 26}, 20, TextAnchor::MiddleCenter);
}

void BuildAffiliationSlot(GameObject* row)
{
    // The x of 420 is fixed and not derived from the material slots. If their number, width or
    // spacing changes, this value has to change with them.
    auto* slot = ButtonAt<UIRecruit_AffiliationSlot>("AffiliationSlot", row, {0, 0.5f}, {420, 0}, {116, 140}, Theme::InnerPanel);
    GameObject* o = &slot->GameObject();
    slot->Selection = Hide(Placed("Selection", o, {0.5f, 0.5f}, {0, 0}, {122, 146}));
    Picture(slot->Selection.Get(), "Sprites/frame_selection");
    slot->Empty = Toggle("Empty", o, LockColor);
    slot->Production = Hide(Stretched("Production", o));
    // Before a choice is made there is no affiliation to picture, so this view shows a question
    // mark and the slot needs only the one Icon inside Added.
    Caption(slot->Production.Get(), "?", 40);
    slot->Added = Hide(Stretched("Added", o));
    slot->Icon = Picture(Placed("Icon", slot->Added.Get(), {0.5f, 0.5f}, {0, 10}, {72, 72}), "");
    slot->Count = TextAt("Count", slot->Added.Get(), {0.5f, 0}, {0, 6}, {110, 26}, 20, TextAnchor::MiddleCenter);
}

void BuildAffiliationInfos(GameObject* window)
{
    // The order here decides the place in the row and the number in the object name: Rosemary is
    // MaterialInfo_Affiliation1 and VeltraSeal is MaterialInfo_Affiliation5.
    const Type_Affiliation kinds[] = {Type_Affiliation::Rosemary, Type_Affiliation::Volkslock, Type_Affiliation::Fairysong,
                                      Type_Affiliation::Zwaensara, Type_Affiliation::VeltraSeal};
    // The bound has to equal the length of `kinds`, because it is written as a number and not
    // taken from the array.
    for (int i = 0; i < 5; ++i)
    {
        const std::string name = "MaterialInfo_Affiliation" + std::to_string(i + 1);
        // Cells are 112 apart and 104 wide. From the left edge of the first to the right edge of
        // the last that makes 4 * 112 + 104 = 552, which fits the 580 of the Pick area.
        GameObject* holder = Placed(name.c_str(), window, {0, 1}, {10 + 112.0f * static_cast<float>(i), -6}, {104, 128});
        auto* info = holder->AddComponent<UIRecruitMaterialInfo_Affiliation>();
        info->Affiliation = kinds[i];
        info->SelectionPosition = {0, 10};
        GameObject* inner = Stretched("Window", holder);
        Fill(inner, Theme::InnerPanel, true);
        info->Window = inner;
        info->Selection = Hide(Placed("Selection", inner, {0.5f, 0.5f}, {0, 0}, {110, 136}));
        Picture(info->Selection.Get(), "Sprites/frame_selection");
        info->Icon = Picture(Placed("Icon", inner, {0.5f, 1}, {0, -8}, {72, 72}), "");
        info->Count = TextAt("Count", inner, {0.5f, 0}, {0, 8}, {100, 28}, 20, TextAnchor::MiddleCenter);
        info->Button = holder->AddComponent<engine::ui::Button>();
    }
}

/// The shared number input: four step buttons around the value; a tap on the value opens the
/// number pad.
void BuildNumberInput(GameObject* parent)
{
    GameObject* o = Placed("NumberInput", parent, {0.5f, 0}, {0, 128}, {560, 64});
    auto* input = o->AddComponent<UIWorkshopNumberInput>();
    // The input stays hidden until its component opens it. As with the mode panels, the component
    // is on the outer object and stays active.
    GameObject* window = Hide(Stretched("Window", o));
    input->Window = window;
    // The handlers hold this reference instead of a plain pointer. Each asks for the object when
    // it fires and does nothing if the input no longer exists.
    engine::Ref<UIWorkshopNumberInput> ref(input);
    // The three arrays are read with the same index, and that index is also what OnPress receives:
    // 0 for "<<", 1 for "<", 2 for ">" and 3 for ">>". Reordering one of them means reordering all
    // three, and the numbers in OnPress as well.
    const char* labels[] = {"<<", "<", ">", ">>"};
    const float places[] = {-230, -160, 160, 230};
    const char* names[] = {"Button_MaxMinus", "Button_Minus", "Button_Plus", "Button_MaxPlus"};
    for (int kind = 0; kind < 4; ++kind)
    {
        GameObject* step = Placed(names[kind], window, {0.5f, 0.5f}, {places[kind], 0}, {64, 52});
        ButtonFace(step, Theme::Slate);
        Caption(step, labels[kind], 22);
        // No click listener is added here; presses reach the input through the trigger below.
        step->AddComponent<engine::ui::Button>();
        auto* trigger = step->AddComponent<engine::ui::EventTrigger>();
        // Press and release are reported separately instead of as one click, so the input can tell
        // how long a button is held down.
        trigger->AddListener(engine::ui::EventTriggerType::PointerDown, [ref, kind](const engine::PointerEvent&) {
            if (auto* i = ref.Get())
                i->OnPress(kind);
        });
        // The release passes no kind, so the input itself has to remember which button was
        // pressed.
        trigger->AddListener(engine::ui::EventTriggerType::PointerUp, [ref](const engine::PointerEvent&) {
            if (auto* i = ref.Get())
                i->OnRelease();
        });
    }
    GameObject* value = Placed("Value", window, {0.5f, 0.5f}, {0, 0}, {220, 52});
    Fill(value, Theme::InnerPanel, true);
    input->Value = ui_template::Label(value, "Text", 24, TextAnchor::MiddleCenter);
    value->AddComponent<engine::ui::Button>()->OnClick().AddListener([ref] {
        if (auto* i = ref.Get())
            i->OnClickValue();
    });
    input->MinValue = TextAt("MinValue", window, {0.5f, 0}, {-160, -22}, {140, 22}, 16, TextAnchor::MiddleCenter);
    input->MaxValue = TextAt("MaxValue", window, {0.5f, 0}, {160, -22}, {140, 22}, 16, TextAnchor::MiddleCenter);
}

template <class B> B* CommandButton(const char* name, GameObject* parent, Vector2 position, Vector2 size,
                                    engine::Color color, const std::string& text)
{
    // The anchor is the lower right corner, so x positions are negative and grow in size towards
    // the left.
    auto* button = ButtonAt<B>(name, parent, {1, 0}, position, size, color);
    Caption(&button->GameObject(), text, 20);
    return button;
}

void BuildProductionMode(GameObject* tab)
{
    GameObject* panel = Placed("ProductionMode", tab, {1, 0.5f}, {-10, 0}, {840, 580});
    auto* mode = panel->AddComponent<UIRecruit_ProductionMode>();
    // Hidden at the start, because the slot mode in the same place is shown first.
    GameObject* window = Hide(Stretched("Window", panel));
    PanelFace(window, Theme::Panel, true);
    mode->Window = window;

    GameObject* recipe = Placed("Recipe", window, {0, 1}, {0, -10}, {560, 150});
    // The three material slots are created before the affiliation slot, all in the same Recipe
    // row.
    for (int i = 0; i < 3; ++i)
        BuildMaterialSlot(recipe, i);
    BuildAffiliationSlot(recipe);

    // AffiliationWindow and MaterialWindow share this area and both start hidden. The mode has to
    // show one at a time, or they would cover each other.
    GameObject* pick = Placed("Pick", window, {0, 1}, {10, -170}, {580, 140});
    GameObject* affiliations = Hide(Stretched("AffiliationWindow", pick));
    BuildAffiliationInfos(affiliations);
    mode->AffiliationWindow = affiliations;
    GameObject* materials = Hide(Stretched("MaterialWindow", pick));
    auto* materialInfo = materials->AddComponent<UIRecruitMaterialInfo_Material>();
    // The cell may be null when its template is missing, so ItemSlot can be empty.
    materialInfo->ItemSlot = RewardCell("ItemSlot", materials, {0, 0.5f}, {20, 0}, 110);
    mode->MaterialWindow = materials;

    mode->SelectedItemName = TextAt("SelectedItemName", window, {0.5f, 0}, {-110, 236}, {330, 32}, 22);
    mode->SelectedValueRange =
        TextAt("SelectedValueRange", window, {0.5f, 0}, {150, 236}, {300, 32}, 18, TextAnchor::MiddleRight);
    GameObject* notice = Hide(Placed("NoticeWindow", window, {0.5f, 0}, {0, 196}, {600, 36}));
    Fill(notice, Theme::RecruitNotice);
    mode->Notice = ui_template::Label(notice, "Text", 18, TextAnchor::MiddleCenter);
    mode->NoticeWindow = notice;
    BuildNumberInput(window);

    auto* produce = ButtonAt<UIRecruit_Button_Production>("Button_Production", window, {1, 0}, {-20, 20}, {240, 80}, Theme::PrimaryButton);
    TextAt("Title", &produce->GameObject(), {0.5f, 1}, {0, -6}, {220, 36}, 24, TextAnchor::MiddleCenter)
        ->SetText(Text("ui_recruit_start"));
    produce->Value = TextAt("Value", &produce->GameObject(), {0.5f, 0}, {0, 4}, {200, 24}, 18, TextAnchor::MiddleCenter);
    // Unlike the veil on the free button, this one starts visible, so the button looks disabled
    // until its component has checked the recipe. It comes after Title and Value and therefore
    // dims them too.
    produce->Disable = Layer("Disable", &produce->GameObject(), Theme::Dim);
    // The offsets continue from the production button with gaps of 20: -20 - 240 - 20 = -280 for
    // this button, and -280 - 160 - 20 = -460 for the history button.
    CommandButton<UIRecruit_Button_Random>("Button_Random", window, {-280, 20}, {160, 56}, Theme::Slate,
                                           Text("ui_recruit_random"));
    CommandButton<UIRecruit_Button_RecentHistory>("Button_RecentHistory", window, {-460, 20}, {160, 56}, Theme::Slate,
                                                  Text("ui_recruit_history"));
    auto* close = ButtonAt<UIRecruit_Button_Close>("Button_Close", window, {1, 1}, {-10, -10}, {48, 48}, Theme::Slate);
    Caption(&close->GameObject(), "X", 24);
}

void BuildLeftInfo(GameObject* tab)
{
    GameObject* panel = Placed("LeftInfo", tab, {0, 0.5f}, {10, 0}, {370, 580});
    PanelFace(panel, Theme::Panel);
    auto* info = panel->AddComponent<UIRecruit_LeftInfo>();
    Picture(Placed("Norne", panel, {0.5f, 0.5f}, {0, 60}, {220, 300}), "Sprites/character_silhouette");
    // Empty is the view shown at the start. Production begins hidden and has its text in the same
    // place, so the two must not be visible together.
    GameObject* empty = Stretched("Empty", panel);
    engine::ui::Text* hint = TextAt("Text", empty, {0.5f, 0}, {0, 90}, {340, 60}, 20, TextAnchor::MiddleCenter);
    hint->SetText(Text("ui_recruit_empty_hint"));
    info->Empty = empty;
    info->EmptyHint = hint->GameObject().Parent();
    GameObject* production = Hide(Stretched("Production", panel));
    TextAt("Text", production, {0.5f, 0}, {0, 90}, {340, 60}, 20, TextAnchor::MiddleCenter)
        ->SetText(Text("ui_recruit_production_hint"));
    info->Production = production;
    // Notice, StartFx and EmptyNorne are short-lived or conditional extras on top of the two
    // views. They start hidden and are handed to the component, which decides when they appear.
    GameObject* notice = Hide(Placed("Notice", panel, {0.5f, 0}, {0, 150}, {340, 40}));
    Caption(notice, Text("ui_valkyrieproduction_notice_2"), 16);
    info->Notice = notice;
    GameObject* fx = Hide(Placed("StartFx", panel, {0.5f, 0.5f}, {0, 60}, {300, 300}));
    Picture(fx, "Sprites/frame_selection");
    info->StartFx = fx;
    GameObject* busy = Hide(Placed("EmptyNorne", panel, {0.5f, 1}, {0, -20}, {340, 40}));
    Caption(busy, Text("ui_recruit_busy"), 18);
    info->EmptyNorne = busy;
}

void BuildProductionTab(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIRecruitWindow>();
    BuildLeftInfo(&root);
    BuildSlotMode(&root);
    // The slot mode has already created the reveal, so the production panel built here would lie
    // over it. That is why the reveal is moved to the end afterwards and not simply left where it
    // was created.
    BuildProductionMode(&root);
    // The reveal covers the whole tab: it goes last.
    if (auto* mode = root.GetComponentInChildren<UIRecruit_SlotMode>())
        if (auto* production = mode->CharacterProduction.Get())
            production->GameObject().SetAsLastSibling();
}

// The latest list ----------------------------------------------------------------------------

void BuildLatestListSlot(GameObject& root)
{
    // The row has a fixed size of 960 by 100 and is anchored to the upper left corner. The list
    // that holds it is 980 wide, so the row fits inside.
    RectTransform& rt = RectTransform::Of(root);
    rt.SetAnchors({0, 1}, {0, 1});
    rt.SetSizeDelta({960, 100});
    Fill(&root, Theme::InnerPanel, true);
    auto* slot = root.AddComponent<UIRecruitLatestListSlot>();
    GameObject* card = engine::Templates::Instantiate("UI/CommonUI/UICommonCharacterSlot", &root);
    // Without the card template the row is still built, only with CharacterSlot left empty.
    if (card != nullptr)
    {
        RectTransform& c = RectTransform::Of(*card);
        // Anchor and pivot both sit at the middle of the left edge, so the position of 10 is the
        // distance from the row's edge to the card's edge.
        c.SetAnchors({0, 0.5f}, {0, 0.5f});
        c.SetPivot({0, 0.5f});
        c.SetAnchoredPosition({10, 0});
        c.SetSizeDelta({84, 84});
        slot->CharacterSlot = card->GetComponent<UICommonCharacterSlot>();
    }
    slot->InfoText = TextAt("InfoText", &root, {0, 0.5f}, {110, 0}, {240, 40}, 22);
    auto* faction = Placed("FactionMaterialButton", &root, {0, 0.5f}, {370, 0}, {80, 80});
    ButtonFace(faction, Theme::Slate);
    slot->FactionMaterialIcon = Picture(Placed("FactionMaterialIcon", faction, {0.5f, 0.5f}, {0, 8}, {60, 60}), "");
    slot->FactionMaterial = TextAt("FactionMaterial", faction, {0.5f, 0}, {0, 2}, {80, 22}, 18, TextAnchor::MiddleCenter);
    slot->FactionMaterialButton = faction->AddComponent<engine::ui::Button>();
    // As in the number input, the click handler asks this reference for the row and does nothing
    // once the row has been destroyed.
    engine::Ref<UIRecruitLatestListSlot> ref(slot);
    slot->FactionMaterialButton->OnClick().AddListener([ref] {
        if (auto* s = ref.Get())
            s->OnClickFactionMaterial();
    });
    // Both arrays hold pointers to the fields, so the loop below writes directly into the three
    // cells and the three counts of the slot.
    engine::Ref<UICommonRewardSlot>* cells[] = {&slot->BaseMaterial1Slot, &slot->BaseMaterial2Slot, &slot->BaseMaterial3Slot};
    engine::Ref<engine::ui::Text>* counts[] = {&slot->BaseMaterial1, &slot->BaseMaterial2, &slot->BaseMaterial3};
    for (int i = 0; i < 3; ++i)
    {
        // Columns start at 480, 640 and 800. A count begins 76 after its cell, leaving 6 beside
        // the 70 wide cell, and the last one ends at 800 + 76 + 80 = 956, just inside the row
        // width of 960.
        const float x = 480 + 160.0f * static_cast<float>(i);
        const std::string cell = "BaseMaterial" + std::to_string(i + 1) + "Slot";
        const std::string count = "BaseMaterial" + std::to_string(i + 1);
        *cells[i] = RewardCell(cell.c_str(), &root, {0, 0.5f}, {x, 0}, 70);
        *counts[i] = TextAt(count.c_str(), &root, {0, 0.5f}, {x + 76, 0}, {80, 30}, 20);
    }
    // The whole row is a button that chooses the entry. The faction button inside it has its own
    // handler and shows the item instead.
    slot->Button = root.AddComponent<engine::ui::Button>();
}

void BuildLatestList(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    root.AddComponent<UIRecruitLatestListWindow>();
    // The dimmed background is added before the frame, so it covers the screen behind the popup
    // but not the list.
    Fill(&root, Theme::Dim, true);
    GameObject* frame = ui_template::Frame("Frame", &root, {0.5f, 0.5f}, {0, 0}, {1020, 600});
    TextAt("Title", frame, {0.5f, 1}, {0, -14}, {600, 40}, 26, TextAnchor::MiddleCenter)->SetText(Text("ui_recruit_history"));
    // The list receives the name of the row template and creates rows from it when entries arrive,
    // so none are built here.
    ui_template::VerticalListView<UIRecruitLatestList>("List", frame, {0.5f, 1}, {0, -64}, {980, 520}, LatestListSlotTemplate,
                                                       5);
    auto* close = ButtonAt<UIRecruitLatestList_Button_Close>("Button_Close", frame, {1, 1}, {-10, -10}, {48, 48}, Theme::Slate);
    Caption(&close->GameObject(), "X", 24);
}
} // namespace

// Only stores the builders under their names; nothing is created yet. It has to run before the
// first of these templates is instantiated.
void RegisterRecruitTemplates()
{
    engine::Templates::Register("UI/UIRecruit_new", BuildRecruitMain);
    // The names of the tab contents are put together from constants of UIRecruitTapHost, so
    // renaming a tab window there changes the registration with it.
    engine::Templates::Register(std::string("UI/SubUI/") + UIRecruitTapHost::TapWindow1Name, BuildProductionTab);
    // The content of the second tab is built by the grinder templates; only its name is bound
    // here.
    engine::Templates::Register(std::string("UI/SubUI/") + UIRecruitTapHost::TapWindow2Name,
                                BuildGrinderTabContent);
    engine::Templates::Register("UI/UIRecruitLatestList", BuildLatestList);
    // The row needs its own entry, because the list looks it up by name and not through the
    // popup's builder.
    engine::Templates::Register(LatestListSlotTemplate, BuildLatestListSlot);
}
