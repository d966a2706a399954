/*
 * Builds the object trees of the small popups in code and registers each builder under its
 * template name. A builder gets the root object, adds the popup's component to it, creates the
 * children with the shared part helpers and stores them in the component's fields, so a renamed or
 * removed child has to be followed up here. The special reward popup also instantiates another
 * template, the common reward slot, while it is being built. Captions are either read from
 * TextManager during the build or left to a UIString component on the label.
 */
#include "ui/SmallPopupTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "game/TextManager.h"
#include "engine/Templates.h"
#include "engine/skeleton/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/kit/PopupTemplateParts.h"
#include "ui/UIAnimationEvents.h"
#include "ui/UIButtonExit.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIContentsOpen.h"
#include "ui/UIContentsUnlock.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "ui/UICharacterInfo_Equipment_Slot.h"
#include "ui/UIEnhanceDirection.h"
#include "ui/UIEvaluation.h"
#include "ui/UIWorkshopAffiliationRune.h"
#include "ui/UINumberPad.h"
#include "ui/UINumberPad_Buttons.h"
#include "ui/UIRewardInfo.h"
#include "ui/UISpecialReward.h"
#include "ui/UIString.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/UIWindowBase.h"
#include "ui/kit/Theme.h"

namespace
{

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using namespace ui_template;

// Used in two ways: the special reward popup instantiates it during its build, while the reward
// information popup only receives the name.
constexpr const char* RewardSlotTemplate = "UI/CommonUI/UICommonRewardSlot";

// Stretches the root over its parent, makes it a window and returns a centred frame for the
// content. The root gets no graphic here, so a popup that has to cover the screen behind it adds
// its own fill to the root.
GameObject* Window(GameObject& root, Vector2 size)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    GameObject* frame = Placed("Frame", &root, {0.5f, 0.5f}, {0, 0}, size);
    Panel(frame, FrameColor);
    return frame;
}

// Makes a 96 by 72 key, placed from the middle of the parent, and returns the component given as
// template argument, which decides what the key does. The caption may be empty: the digit keys
// pass "" and hand their label to the component instead.
template <class B> B* Key(GameObject* parent, const char* name, Vector2 position, const char* caption)
{
    GameObject* o = Placed(name, parent, {0.5f, 0.5f}, position, {96, 72});
    ButtonFace(o, TitleColor);
    o->AddComponent<engine::ui::Button>();
    engine::ui::Text* label = Label(o, "Text", 30, TextAnchor::MiddleCenter);
    label->SetText(caption);
    return o->AddComponent<B>();
}

void BuildNumberPad(GameObject& root)
{
    GameObject* frame = Window(root, {420, 560});
    auto* pad = root.AddComponent<UINumberPad>();
    pad->Name = Label(Placed("Name", frame, {0.5f, 1}, {0, -16}, {380, 40}), "Text", 24, TextAnchor::MiddleCenter);
    GameObject* number = Placed("Number", frame, {0.5f, 1}, {0, -64}, {380, 56});
    Panel(number, Theme::EntryField);
    pad->Number = Label(number, "Text", 34, TextAnchor::MiddleRight);
    // Keeps the entered text from being read as markup.
    pad->Number->SetRichText(false);
    for (int digit = 0; digit <= 9; ++digit)
    {
        // 1 to 9 in three rows, 0 below the middle column.
        const int cell = digit == 0 ? 10 : digit - 1;
        // Digit 5 is cell 4, which is column 1 of row 1 and lands at (0, 8). Digit 0 is cell 10,
        // column 1 of row 3, and lands at (0, -156), between Reset and Delete.
        const Vector2 position{-106.0f + 106.0f * static_cast<float>(cell % 3),
                               90.0f - 82.0f * static_cast<float>(cell / 3)};
        auto* key = Key<UINumberPad_Click_Number>(frame, ("Number_" + std::to_string(digit)).c_str(), position, "");
        key->Number = digit;
        // Key created this label with an empty caption; the component needs the pointer to show
        // its digit.
        key->NumberText = key->GameObject().GetComponentInChildren<engine::ui::Text>();
    }
    // Reset and Delete share the row of the 0 at y -156. Close and Enter lie one further step of
    // 82 below, at -238, with Enter centred between the middle column at 0 and the right one at
    // 106.
    Key<UINumberPad_Click_Reset>(frame, "Reset", {-106, -156}, "C");
    Key<UINumberPad_Click_Delete>(frame, "Delete", {106, -156}, "<");
    Key<UINumberPad_Click_Close>(frame, "Close", {-106, -238}, "X");
    Key<UINumberPad_Click_Enter>(frame, "Enter", {53, -238}, TextManager::Instance().GetText("ui_ok").c_str());
}

// The review prompt: a dimmed backdrop that takes the taps meant for the screen below (a tap
// on the summon screen's "<" closed the prompt instead of the screen), the request and its
// two buttons, each saying what it does.
void BuildEvaluation(GameObject& root)
{
    GameObject* frame = Window(root, {560, 320});
    // The fill goes on the root, which Window stretched over the parent, so it also covers the
    // area around the frame.
    Fill(&root, Theme::Dim, true);
    // The label object is named after its text key and its UIString gets no SetName. The button
    // labels below come from PushButton, so their keys are handed over explicitly.
    Label(Placed("Text", frame, {0.5f, 1}, {0, -30}, {500, 160}), "ui_evaluation_text", 24, TextAnchor::MiddleCenter)
        ->GameObject()
        .AddComponent<UIString>();
    auto* evaluation = root.AddComponent<UIEvaluation>();
    const ButtonParts exit = PushButton("Button_Exit", frame, {-120, 24}, NoColor);
    exit.label->GameObject().AddComponent<UIString>()->SetName("ui_evaluation_later");
    evaluation->Button_Exit = exit.button;
    const ButtonParts review = PushButton("Button_Eavaluation", frame, {120, 24}, YesColor);
    review.label->GameObject().AddComponent<UIString>()->SetName("ui_evaluation_review");
    evaluation->Button_Eavaluation = review.button;
}

// The special rewards: a dimmed backdrop that takes the taps meant for the screen below, the
// frame with its title bar, the cells, and the button that closes the popup.
void BuildSpecialReward(GameObject& root)
{
    constexpr int Cells = 5;
    GameObject* frame = Window(root, {640, 360});
    Fill(&root, Theme::Dim, true);
    GameObject* titleWindow = TitleBar(frame, 640);
    Label(titleWindow, "ui_reward", 30, TextAnchor::MiddleCenter)->GameObject().AddComponent<UIString>();
    const ButtonParts close = PushButton("Button_Close", frame, {0, 20}, YesColor);
    close.label->SetText(TextManager::Instance().GetText("ui_ok"));
    close.button->GameObject().AddComponent<UIButtonExit>();
    auto* popup = root.AddComponent<UISpecialReward>();
    for (int i = 0; i < Cells; ++i)
    {
        // A slot that cannot be created is skipped, so RewardSlots may hold fewer than five
        // entries. The others keep their places, because name and position follow the loop index
        // and not the size of the list.
        GameObject* cell = engine::Templates::Instantiate(RewardSlotTemplate, frame);
        if (cell == nullptr)
            continue;
        cell->SetName("RewardSlot_" + std::to_string(i));
        // Five cells 120 apart give x from -240 to 240, a row centred in the 640 wide frame.
        RectTransform::Of(*cell).SetAnchoredPosition({-240.0f + 120.0f * static_cast<float>(i), 0});
        popup->RewardSlots.emplace_back(cell->GetComponent<UICommonRewardSlot>());
    }
    // The opening clip; its last event starts the reveal.
    auto* animator = frame->AddComponent<engine::skeleton::Animator>();
    // The event time equals the clip's length; when the duration changes, both numbers have to
    // change together.
    animator->AddState("Show", engine::skeleton::AnimationClip{
                                   "Show", 0.3f, false, {engine::skeleton::ClipEvent{0.3f, "EndedShowAnimation"}}});
    // The clip runs in real time, so a slowed or stopped game time does not hold back the event
    // that the reveal waits for.
    animator->SetUnscaledTime(true);
    BindUIAnimationEvents(*animator);
}

// Builds a masked view with a grid of cells inside it that the scroll rectangle moves. The grid
// starts empty; UIRewardInfo fills it and receives the grid, the scroll rectangle and the items
// object to adapt them to the number of rewards.
void BuildRewardInfo(GameObject& root)
{
    GameObject* frame = Window(root, {760, 460});
    auto* info = root.AddComponent<UIRewardInfo>();
    GameObject* title = Placed("Title", frame, {0.5f, 1}, {0, -10}, {700, 44});
    Label(title, "Text", 28, TextAnchor::MiddleCenter);
    info->Title = title->AddComponent<UIString>();
    GameObject* view = Placed("ScrollView", frame, {0.5f, 0.5f}, {0, -20}, {700, 345});
    view->AddComponent<engine::ui::Image>()->SetColor(Theme::Shade(0.2f));
    view->AddComponent<engine::ui::Mask>();
    // Hangs from the top edge of the view and starts at the same size. The height holds three rows
    // of cells: 3 × 110 + 2 × 5 = 340 of 345.
    GameObject* items = Placed("Items", view, {0.5f, 1}, {0, 0}, {700, 345});
    auto* grid = items->AddComponent<engine::ui::GridLayoutGroup>();
    grid->SetCellSize({110, 110});
    grid->SetSpacing({5, 5});
    grid->SetConstraint(engine::ui::GridConstraint::FixedColumnCount);
    grid->SetConstraintCount(UIRewardInfo::CountPerLine);
    auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
    // Only sideways movement is ruled out here. Whether the list scrolls vertically depends on the
    // number of rewards, so UIRewardInfo switches that when it shows them.
    scroll->SetHorizontal(false);
    scroll->SetContent(&RectTransform::Of(*items));
    scroll->SetViewport(&RectTransform::Of(*view));
    // Stores the name and not an object, since the number of cells is known only when rewards are
    // shown.
    info->Slot = RewardSlotTemplate;
    info->Items = &RectTransform::Of(*items);
    info->ScrollView = scroll;
    info->GridLayoutGroup = grid;
}

// Builds a 110 by 110 cell with frame, icon and level label and returns it hidden. The grade
// sprites are stored from grade 1 upwards, so grade 1 is at index 0 and grade 5 at index 4.
UICharacterInfo_Equipment_Slot* EquipmentCell(GameObject* parent, const char* name, Vector2 position)
{
    GameObject* o = Placed(name, parent, {0.5f, 0.5f}, position, {110, 110});
    Panel(o, TitleColor);
    auto* slot = o->AddComponent<UICharacterInfo_Equipment_Slot>();
    // The piece's grade frame follows its level, as on the equipment screens.
    for (int grade = 1; grade <= 5; ++grade)
        slot->SlotEquipmentGradeImages.push_back("Sprites/frame_grade_" + std::to_string(grade));
    slot->Frame = Stretched("Frame", o)->AddComponent<engine::ui::Image>();
    slot->Icon = Placed("Icon", o, {0.5f, 0.5f}, {0, 0}, {90, 90})->AddComponent<engine::ui::Image>();
    slot->Level = Label(Placed("Level", o, {1, 0}, {-4, 4}, {60, 24}), "Text", 18, TextAnchor::LowerRight);
    // The rune cell is placed on the same spot as this one, so both start hidden and whoever shows
    // an item has to activate the fitting cell.
    o->SetActive(false);
    return slot;
}

// The counterpart of EquipmentCell for runes: same size and also hidden at first, but without a
// background panel, level label or grade sprites.
UIWorkshopAffiliationRune* RuneCell(GameObject* parent, const char* name, Vector2 position)
{
    GameObject* o = Placed(name, parent, {0.5f, 0.5f}, position, {110, 110});
    auto* rune = o->AddComponent<UIWorkshopAffiliationRune>();
    rune->Frame = Stretched("Frame", o)->AddComponent<engine::ui::Image>();
    rune->Icon = Placed("Icon", o, {0.5f, 0.5f}, {0, 0}, {80, 80})->AddComponent<engine::ui::Image>();
    o->SetActive(false);
    return rune;
}

// The enhancement production: the skeleton's two layers, the item during the animation, and
// the result panel with its close button.
void BuildEnhanceDirection(GameObject& root)
{
    constexpr const char* Skeleton = "UISkeletons/fx_ui_enhance_direction_SkeletonData";
    // Window is not used because this popup has no standing frame: its only panel is the result
    // popup, which starts hidden.
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    auto* direction = root.AddComponent<UIEnhanceDirection>();
    // Both layers load the same skeleton data and differ here only in their names. They let taps
    // through and stay hidden until activated.
    const auto layer = [&](const char* name)
    {
        GameObject* o = Placed(name, &root, {0.5f, 0.5f}, {0, 0}, {720, 400});
        auto* figure = o->AddComponent<engine::skeleton::SkeletonGraphic>();
        figure->Initialize(Skeleton);
        figure->SetRaycastTarget(false);
        o->SetActive(false);
        return figure;
    };
    direction->Back = layer("Back");
    direction->Front = layer("Front");
    // There are two pairs of cells: this one on the root is for the animation, and the pair inside
    // the popup is for the result. Both need to be filled for the item.
    direction->DirectionEquipmentSlot = EquipmentCell(&root, "DirectionEquipmentSlot", {0, 0});
    direction->DirectionAffiliationRune = RuneCell(&root, "DirectionAffiliationRune", {0, 0});

    GameObject* popup = Placed("Popup", &root, {0.5f, 0.5f}, {0, 0}, {560, 360});
    Panel(popup, FrameColor);
    direction->Popup = popup;
    direction->EquipmentSlot = EquipmentCell(popup, "EquipmentSlot", {0, 60});
    direction->AffiliationRune = RuneCell(popup, "AffiliationRune", {0, 60});
    direction->ItemName = Label(Placed("ItemName", popup, {0.5f, 0.5f}, {0, -20}, {520, 36}), "Text", 24,
                                TextAnchor::MiddleCenter);
    direction->ResultText = Label(Placed("ResultText", popup, {0.5f, 0.5f}, {0, -64}, {520, 36}), "Text", 26,
                                  TextAnchor::MiddleCenter);
    // The success and the failure bar occupy the same place at the top of the popup, so both start
    // hidden and only the one matching the result should be activated.
    const auto fx = [&](const char* name, engine::Color color)
    {
        GameObject* o = Placed(name, popup, {0.5f, 1}, {0, -8}, {520, 24});
        Panel(o, color)->SetRaycastTarget(false);
        o->SetActive(false);
        return o;
    };
    direction->SucceedFx = fx("SucceedFx", Theme::SuccessGlow);
    direction->FailFx = fx("FailFx", Theme::FailGlow);
    const ButtonParts close = PushButton("Button_Close", popup, {0, 20}, YesColor);
    close.label->SetText(TextManager::Instance().GetText("ui_ok"));
    close.button->GameObject().AddComponent<UIEnhanceDirection_Button_Close>();
    // Activating the popup later does not reveal everything in it: its two cells and two bars
    // carry their own inactive state and have to be switched on separately.
    popup->SetActive(false);
}

// The content-unlocked window: its unlock clip of 1.5 real seconds over a dimmed screen,
// announcing the opening, then it closes itself.
void BuildContentsUnlock(GameObject& root)
{
    GameObject* frame = Window(root, {640, 240});
    Fill(&root, Theme::Dim, true);
    GameObject* clip = Stretched("UnlockAnimator", frame);
    Panel(clip, TitleColor)->SetRaycastTarget(false);
    Label(clip, "ui_contents_unlock", 34, TextAnchor::MiddleCenter)->GameObject().AddComponent<UIString>();
    auto* animator = clip->AddComponent<engine::skeleton::Animator>();
    // This clip carries no event, unlike the opening clip of the special rewards, so its end is
    // not announced; UIContentsUnlock is given the animator instead.
    animator->AddState("Unlock", engine::skeleton::AnimationClip{"Unlock", 1.5f, false, {}});
    animator->SetUnscaledTime(true);
    root.AddComponent<UIContentsUnlock>()->UnlockAnimator = animator;
}

// The content-opened window: a title, its content panels (hidden) and the close button.
void BuildContentsOpen(GameObject& root)
{
    GameObject* frame = Window(root, {760, 420});
    auto* open = root.AddComponent<UIContentsOpen>();
    GameObject* title = Placed("Title", frame, {0.5f, 1}, {0, -10}, {700, 44});
    open->Title = Label(title, "Text", 28, TextAnchor::MiddleCenter);
    GameObject* contents = Stretched("Contents", frame);
    // Contents is a list, but this template puts a single panel without children into it.
    open->Contents.emplace_back(contents);
    const ButtonParts close = PushButton("Button_Close", frame, {0, 20}, YesColor);
    close.label->SetText(TextManager::Instance().GetText("ui_ok"));
    close.button->GameObject().AddComponent<UIContentsOpen_Button_Close>();
}

} // namespace

// The names are the keys callers pass to Templates::Instantiate, so a changed name has to be
// changed there too. The builders are local to this source file and can be reached only through
// this registration.
void RegisterSmallPopupTemplates()
{
    engine::Templates::Register("UI/UINumberPad", BuildNumberPad);
    engine::Templates::Register("UI/UIEvaluation", BuildEvaluation);
    engine::Templates::Register("UI/UISpecialReward", BuildSpecialReward);
    engine::Templates::Register("UI/UIRewardInfo", BuildRewardInfo);
    engine::Templates::Register("UI/UIEnhanceDirection", BuildEnhanceDirection);
    engine::Templates::Register("UI/UIContentsUnlock", BuildContentsUnlock);
    engine::Templates::Register("UI/UIContentsOpen", BuildContentsOpen);
}
