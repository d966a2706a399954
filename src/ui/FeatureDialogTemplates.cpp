/*
 * Builds the object trees of the reward and feature dialogs in code. Each Build function receives
 * a root object, hangs a frame, labels, buttons and cells under it, adds the dialog's component
 * and stores pointers to the finished widgets in that component's fields. MakeFrame, ScrolledGrid,
 * RewardCell and CostDialog supply the pieces that several dialogs have in common.
 * RegisterFeatureDialogTemplates hands the builders to engine::Templates without running them, so
 * whatever they look up, such as localized texts and the reward cell's template, has to be
 * available when a dialog is instantiated.
 */
#include "ui/FeatureDialogTemplates.h"

#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "game/TextManager.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/PopupController.h"
#include "ui/PopupDialog_Charge.h"
#include "ui/PopupDialog_FreeGacha.h"
#include "ui/PopupDialog_GreetingChange.h"
#include "ui/PopupDialog_GrindResult.h"
#include "ui/PopupDialog_ImmediatelyComplete.h"
#include "ui/PopupDialog_Reward.h"
#include "ui/PopupDialog_SkillDetailView.h"
#include "ui/PopupDialog_SkillDetailView_SkillSlot.h"
#include "ui/PopupDialog_SkillTrainingComplete.h"
#include "ui/PopupDialog_ValkyrieProductionComplete.h"
#include "ui/UILabSkillTrainingCompleteSlot.h"
#include "ui/kit/Helpers.h"
#include "ui/kit/PopupTemplateParts.h"
#include "ui/UICommonGlobal_Buttons.h"
#include "ui/UICommonRewardSlot.h"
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

// Used in two ways: RewardCell instantiates it during the build, and some dialogs receive the path
// itself together with an empty container for the cells.
constexpr const char* RewardSlotTemplate = "UI/CommonUI/UICommonRewardSlot";

// Makes one reward cell under `parent`. The result is null when the template can't be
// instantiated, and the builders store it as it is, so the dialog field or list entry it fills is
// then null too.
UICommonRewardSlot* RewardCell(GameObject* parent, const char* name, Vector2 anchor, Vector2 position)
{
    GameObject* cell = engine::Templates::Instantiate(RewardSlotTemplate, parent);
    if (cell == nullptr)
        return nullptr;
    cell->SetName(name);
    RectTransform& rt = RectTransform::Of(*cell);
    // Both anchors and the pivot share one point, so the cell does not stretch with its parent and
    // `position` is the offset between matching points. With {0.5, 0.5} and {-60, -50} the cell's
    // centre lies 60 left of and 50 below the parent's centre.
    rt.SetAnchors(anchor, anchor);
    rt.SetPivot(anchor);
    rt.SetAnchoredPosition(position);
    return cell->GetComponent<UICommonRewardSlot>();
}

// A frame with a title bar, and the body text below it.
struct Frame
{
    // Parent for the widgets a builder adds itself.
    GameObject* frame;
    engine::ui::Text* title;
    // Body text. It exists in each frame, so a builder without a message has to switch its object
    // off.
    engine::ui::Text* text;
};

Frame MakeFrame(GameObject& root, Vector2 size)
{
    // DialogFrame reports the title window as well, but Frame does not keep it because the
    // builders work only with the title's text.
    GameObject* titleWindow = nullptr;
    engine::ui::Text* title = nullptr;
    engine::ui::Text* text = nullptr;
    GameObject* frame = DialogFrame(root, &titleWindow, &title, &text, size);
    return {frame, title, text};
}

// A scrolled vertical grid under `frame`: the view of `size` and its content.
RectTransform* ScrolledGrid(GameObject* frame, Vector2 position, Vector2 size, int columns, Vector2 cell,
                            engine::ui::ScrollRect** scroll)
{
    // The view carries the shade, the mask and the scroll rect, while the cells go under its child
    // "Items". Keeping the two apart lets the content move while the clipping area stays in place.
    GameObject* view = Placed("ScrollView", frame, {0.5f, 0.5f}, position, size);
    view->AddComponent<engine::ui::Image>()->SetColor(Theme::Shade(0.2f));
    view->AddComponent<engine::ui::Mask>();
    GameObject* items = Placed("Items", view, {0.5f, 1.0f}, {0, 0}, {size.x, size.y});
    auto* grid = items->AddComponent<engine::ui::GridLayoutGroup>();
    grid->SetCellSize(cell);
    // With the columns fixed, extra cells start new rows instead of widening the grid, which suits
    // a view whose horizontal scrolling is turned off.
    grid->SetConstraint(engine::ui::GridConstraint::FixedColumnCount);
    grid->SetConstraintCount(columns);
    grid->SetChildAlignment(TextAnchor::UpperCenter);
    *scroll = view->AddComponent<engine::ui::ScrollRect>();
    (*scroll)->SetHorizontal(false);
    (*scroll)->SetContent(&RectTransform::Of(*items));
    (*scroll)->SetViewport(&RectTransform::Of(*view));
    // Returns the content, not the view: cells must be parented here to be laid out and scrolled.
    return &RectTransform::Of(*items);
}

void BuildReward(GameObject& root)
{
    const Frame f = MakeFrame(root, {620, 520});
    engine::ui::ScrollRect* scroll = nullptr;
    // The view's height is the dialog's own MinShowLine times LineSpace, so changing either
    // constant resizes the visible area without an edit here. The frame's height of 520 is fixed,
    // however, and has to leave room for the result.
    RectTransform* items =
        ScrolledGrid(f.frame, {0, 0}, {540, PopupDialog_Reward::MinShowLine * PopupDialog_Reward::LineSpace},
                     PopupDialog_Reward::ColCount, {102, 102}, &scroll);
    // This dialog shows its rewards instead of a message, and the unused body text would otherwise
    // share the frame with the grid.
    f.text->GameObject().SetActive(false);
    const ButtonParts yes = PushButton("YesButton", f.frame, {0, 24}, YesColor);
    auto* dialog = root.AddComponent<PopupDialog_Reward>();
    dialog->Title = f.title;
    dialog->YesButton = yes.button;
    dialog->CloseButton = CloseButton(f.frame);
    dialog->ScrollView = scroll;
    // No cells are built here. The dialog gets the template's path and the grid to put them under,
    // so their number can vary with the reward.
    dialog->ItemObject = RewardSlotTemplate;
    dialog->Items = items;
    // Looked up on each build, so the label has the text that TextManager returns at that moment.
    yes.label->SetText(TextManager::Instance().GetText("ui_ok"));
}

// Title, text, the cost cell and its amount, and yes and no buttons.
struct CostParts
{
    Frame f;
    // The same object as f.frame.
    GameObject* frame;
    engine::ui::Text* value;
    // Null when the reward cell's template could not be instantiated.
    UICommonRewardSlot* cell;
    ButtonParts yes, no;
};

// Shared layout of the charge and immediate completion dialogs. It sets no texts, so the title,
// message, amount and button labels are all left to the component that receives them.
CostParts CostDialog(GameObject& root)
{
    const Frame f = MakeFrame(root, {640, 400});
    // Raises the message to make room for the cost row at y -50. When the text has a parent, that
    // holder is moved so the text keeps its place inside it; otherwise the text object itself is
    // moved.
    RectTransform::Of(f.text->GameObject().Parent() ? *f.text->GameObject().Parent() : f.text->GameObject())
        .SetAnchoredPosition({0, 60});
    // The cell and the amount form one row: both are at y -50, 60 to the left and 60 to the right
    // of the frame's centre.
    UICommonRewardSlot* cell = RewardCell(f.frame, "ItemInfo", {0.5f, 0.5f}, {-60, -50});
    engine::ui::Text* value =
        Label(Placed("Value", f.frame, {0.5f, 0.5f}, {60, -50}, {120, 40}), "Text", 28, TextAnchor::MiddleLeft);
    const ButtonParts no = PushButton("NoButton", f.frame, {-120, 24}, NoColor);
    const ButtonParts yes = PushButton("YesButton", f.frame, {120, 24}, YesColor);
    return {f, f.frame, value, cell, yes, no};
}

void BuildCharge(GameObject& root)
{
    const CostParts c = CostDialog(root);
    auto* dialog = root.AddComponent<PopupDialog_Charge>();
    dialog->Title = c.f.title;
    dialog->Text = c.f.text;
    dialog->Value = c.value;
    dialog->YesText = c.yes.label;
    dialog->NoText = c.no.label;
    dialog->ItemInfo = c.cell;
    dialog->YesButton = c.yes.button;
    dialog->NoButton = c.no.button;
}

// Differs from BuildCharge only in the component and in the field that takes the cost cell,
// ItemSlot instead of ItemInfo. A layout change belongs in CostDialog, where it reaches both.
void BuildImmediatelyComplete(GameObject& root)
{
    const CostParts c = CostDialog(root);
    auto* dialog = root.AddComponent<PopupDialog_ImmediatelyComplete>();
    dialog->Title = c.f.title;
    dialog->Text = c.f.text;
    dialog->Value = c.value;
    dialog->YesText = c.yes.label;
    dialog->NoText = c.no.label;
    dialog->ItemSlot = c.cell;
    dialog->YesButton = c.yes.button;
    dialog->NoButton = c.no.button;
}

void BuildGreetingChange(GameObject& root)
{
    const Frame f = MakeFrame(root, {640, 360});
    // This dialog has no title. The frame's body text serves as its notice above the input, and
    // the component gets no pointer to the title.
    f.title->GameObject().SetActive(false);
    GameObject* field = Placed("Input", f.frame, {0.5f, 0.5f}, {0, -30}, {560, 56});
    Panel(field, Theme::EntryField);
    auto* input = field->AddComponent<engine::ui::InputField>();
    engine::ui::Text* inputText = Label(field, "Text", 24, TextAnchor::MiddleLeft);
    // A greeting is the player's own text: never read as markup.
    inputText->SetRichText(false);
    // The input edits through this label, so the label has to exist before it is attached.
    input->SetTextComponent(inputText);
    const ButtonParts no = PushButton("NoButton", f.frame, {-120, 24}, NoColor);
    const ButtonParts yes = PushButton("YesButton", f.frame, {120, 24}, YesColor);
    auto* dialog = root.AddComponent<PopupDialog_GreetingChange>();
    dialog->Notice = f.text;
    dialog->Input = input;
    dialog->YesText = yes.label;
    dialog->NoText = no.label;
    dialog->YesButton = yes.button;
    dialog->NoButton = no.button;
}

void BuildGrindResult(GameObject& root)
{
    // Ten cells in rows of five make two rows. At 102 units a cell they need 510 by 204, which
    // fits the 560 by 230 area; a third row would need 306 and run out of it.
    constexpr int Cells = 10;
    const Frame f = MakeFrame(root, {640, 400});
    f.text->GameObject().SetActive(false);
    GameObject* slots = Placed("Slots", f.frame, {0.5f, 0.5f}, {0, 10}, {560, 230});
    auto* grid = slots->AddComponent<engine::ui::GridLayoutGroup>();
    grid->SetCellSize({102, 102});
    grid->SetConstraint(engine::ui::GridConstraint::FixedColumnCount);
    grid->SetConstraintCount(5);
    // Added before the other widgets are finished because the loop below fills its Items list
    // directly.
    auto* dialog = root.AddComponent<PopupDialog_GrindResult>();
    // Items gets one entry per pass, in the order Slot_0 to Slot_9. A cell that could not be made
    // stays in the list as null, so the indexes still match the slots. The grid arranges the
    // cells, which is why they all get the same position.
    for (int i = 0; i < Cells; ++i)
        dialog->Items.emplace_back(RewardCell(slots, ("Slot_" + std::to_string(i)).c_str(), {0, 1}, {0, 0}));
    dialog->Slots = slots;
    const ButtonParts yes = PushButton("YesButton", f.frame, {0, 24}, YesColor);
    yes.label->SetText(TextManager::Instance().GetText("ui_ok"));
    dialog->YesButton = yes.button;
}

// One rank slot: the explanation at two levels with the arrow between, the card mark and
// the condition button.
void SkillSlot(GameObject* group, int index, bool twoLevels)
{
    // Slots are 90 apart and 84 high, which leaves a gap of 6. Slot 2 sits at -180, and three
    // slots take 2 * 90 + 84 = 264 of the group's 300 units; a fourth would need 354.
    GameObject* o = Placed(("Slot_" + std::to_string(index)).c_str(), group, {0.5f, 1.0f}, {0, -90.0f * index},
                           {700, 84});
    auto* slot = o->AddComponent<PopupDialog_SkillDetailView_SkillSlot>();
    auto* mark = Placed("CardMark", o, {0, 0.5f}, {4, 0}, {48, 48})->AddComponent<engine::ui::Image>();
    slot->CardMark = mark;
    slot->LeftSkillInfo = Label(Placed("LeftSkillInfo", o, {0, 0.5f}, {60, 0}, {290, 80}), "Text", 18,
                                TextAnchor::MiddleLeft);
    // A slot with a single level gets neither the arrow nor the right text, so NextIcon and
    // RightSkillInfo keep their initial values and code using them has to allow for that.
    if (twoLevels)
    {
        GameObject* next = Placed("NextIcon", o, {0.5f, 0.5f}, {60, 0}, {24, 24});
        Label(next, "Text", 20, TextAnchor::MiddleCenter)->SetText(">");
        slot->NextIcon = next;
        // Clear of the condition button in the slot's top-right corner.
        slot->RightSkillInfo = Label(Placed("RightSkillInfo", o, {1, 0.5f}, {-40, 0}, {236, 80}), "Text", 18,
                                     TextAnchor::MiddleLeft);
    }
    GameObject* condition = Placed("Button_Condition", o, {1, 1}, {0, 0}, {32, 32});
    ButtonFace(condition, NoColor);
    condition->AddComponent<engine::ui::Button>();
    // The slot keeps the state component, not the plain Button that was added to the same object
    // just before.
    slot->Button_Condition = condition->AddComponent<UICommonAbnormalStateButton>();
}

void BuildSkillDetailView(GameObject& root)
{
    const Frame f = MakeFrame(root, {760, 520});
    f.text->GameObject().SetActive(false);
    auto* dialog = root.AddComponent<PopupDialog_SkillDetailView>();
    dialog->Title = f.title;
    dialog->SkillName = Label(Placed("SkillName", f.frame, {0.5f, 1}, {0, -70}, {700, 36}), "Text", 26,
                              TextAnchor::MiddleCenter);
    dialog->SkillLevel = Label(Placed("SkillLevel", f.frame, {1, 1}, {-20, -70}, {120, 36}), "Text", 20,
                               TextAnchor::MiddleRight);
    // All the groups take the same area below the skill's name and are left active here, so
    // showing more than one at a time would draw them over each other.
    const auto group = [&](const char* name, int slots, bool twoLevels)
    {
        GameObject* g = Placed(name, f.frame, {0.5f, 1}, {0, -112}, {720, 300});
        for (int i = 0; i < slots; ++i)
            SkillSlot(g, i, twoLevels);
        return g;
    };
    dialog->ActiveSkill = group("ActiveSkill", 3, true);
    dialog->AwakenSkill = group("AwakenSkill", 1, true);
    // Passive and leader skills have no second level to compare, hence the single-level slot.
    dialog->PassiveSkill = group("PassiveSkill", 1, false);
    dialog->LeaderSkill = group("LeaderSkill", 1, false);
    const ButtonParts ok = PushButton("OkButton", f.frame, {0, 24}, YesColor);
    ok.label->SetText(TextManager::Instance().GetText("ui_ok"));
    dialog->OkButton = ok.button;
}

void BuildValkyrieProductionComplete(GameObject& root)
{
    const Frame f = MakeFrame(root, {640, 400});
    f.text->GameObject().SetActive(false);
    // Starts empty, since the dialog receives the cell's path in SlotObject and this object as the
    // place for the cells. The grid below starts a new row after every fifth cell.
    GameObject* content = Placed("Content", f.frame, {0.5f, 0.5f}, {0, 10}, {560, 230});
    auto* grid = content->AddComponent<engine::ui::GridLayoutGroup>();
    grid->SetCellSize({102, 102});
    grid->SetConstraint(engine::ui::GridConstraint::FixedColumnCount);
    grid->SetConstraintCount(5);
    const ButtonParts ok = PushButton("OkButton", f.frame, {0, 24}, YesColor);
    auto* dialog = root.AddComponent<PopupDialog_ValkyrieProductionComplete>();
    dialog->Title = f.title;
    // Unlike the reward dialog's button, this label gets no text here; the component holds it
    // through OkText.
    dialog->OkText = ok.label;
    dialog->SlotObject = RewardSlotTemplate;
    dialog->Content = content;
    dialog->OkButton = ok.button;
}

void BuildSkillTrainingComplete(GameObject& root)
{
    const Frame f = MakeFrame(root, {640, 420});
    f.text->GameObject().SetActive(false);
    GameObject* content = Placed("Content", f.frame, {0.5f, 0.5f}, {0, 10}, {600, 250});
    // One result slot per trainable skill: the two active skills and the awakening skill.
    for (int i = 0; i < 3; ++i)
    {
        const std::string name = "Slot" + std::to_string(i);
        // Rows are 84 apart and 78 high: they start at 0, -84 and -168, and the last ends at 246
        // of the 250 available. A fourth row would need a taller content area.
        GameObject* cell = Placed(name.c_str(), content, {0, 1}, {0, -84.0f * static_cast<float>(i)}, {600, 78});
        // The fill also takes taps, so the whole row can act as the Button added below.
        Fill(cell, Theme::InnerPanel, true);
        auto* slot = cell->AddComponent<UILabSkillTrainingCompleteSlot>();
        slot->Icon = Picture(Placed("Icon", cell, {0, 0.5f}, {8, 0}, {64, 64}), "");
        slot->Name = Label(Placed("Name", cell, {0, 0.5f}, {84, 0}, {280, 40}), "Text", 20, TextAnchor::MiddleLeft);
        // The columns follow one another from the left: before at 370 with width 90, arrow at 460
        // with width 40, after at 500 with width 90. They end at 590 in a row of 600, so widening
        // one means moving those to its right.
        slot->BeforeLevel =
            Label(Placed("BeforeLevel", cell, {0, 0.5f}, {370, 0}, {90, 40}), "Text", 20, TextAnchor::MiddleCenter);
        Label(Placed("Arrow", cell, {0, 0.5f}, {460, 0}, {40, 40}), "Text", 20, TextAnchor::MiddleCenter)->SetText(">");
        slot->AfterLevel =
            Label(Placed("AfterLevel", cell, {0, 0.5f}, {500, 0}, {90, 40}), "Text", 20, TextAnchor::MiddleCenter);
        slot->Button = cell->AddComponent<engine::ui::Button>();
        // Rows start hidden, so one that is never filled does not show as an empty panel. The
        // component is given only Content, and the rows are reached through it.
        cell->SetActive(false);
    }
    const ButtonParts ok = PushButton("OkButton", f.frame, {0, 24}, YesColor);
    auto* dialog = root.AddComponent<PopupDialog_SkillTrainingComplete>();
    dialog->Title = f.title;
    dialog->OkText = ok.label;
    dialog->Background = f.frame;
    dialog->Content = content;
    dialog->OkButton = ok.button;
}

void BuildFreeGacha(GameObject& root)
{
    // This popup is a window of its own, so its root is stretched and gets a UIWindowBase, which
    // the other builders here do not do.
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    const Frame f = MakeFrame(root, {560, 320});
    auto* popup = root.AddComponent<PopupDialog_FreeGacha>();
    const ButtonParts no = PushButton("Button_Cancel", f.frame, {-120, 24}, NoColor);
    const ButtonParts yes = PushButton("Button_Ok", f.frame, {120, 24}, YesColor);
    // The offer has no message of its own: its texts are the template's.
    f.title->SetText(kit::Text("ui_gacha_free2_title"));
    f.text->SetText(kit::Text("ui_gacha_free2_desc"));
    no.label->SetText(kit::Text("ui_cancel"));
    yes.label->SetText(kit::Text("ui_gacha_free"));
    // The listeners hold a Ref instead of the raw pointer and test it on each click, so a click
    // that comes after the component is gone does nothing.
    engine::Ref<PopupDialog_FreeGacha> self(popup);
    yes.button->OnClick().AddListener([self] { if (self) self->OnClick_Ok(); });
    no.button->OnClick().AddListener([self] { if (self) self->OnClick_Cancel(); });
}

// Puts the common folder in front of the name: "UIPopDialog_Charge" becomes
// "UI/SubUI/UIPopDialog_Charge". The view is turned into a std::string first so that the two can
// be joined.
void Register(std::string_view name, engine::Templates::Factory factory)
{
    engine::Templates::Register("UI/SubUI/" + std::string(name), std::move(factory));
}

} // namespace

// Must run before any of these dialogs is instantiated. The names come from PopupController's
// constants, so a renamed dialog stays in step with its registration.
void RegisterFeatureDialogTemplates()
{
    Register(PopupController::PopupObjectName_Dialog_Reward, BuildReward);
    Register(PopupController::PopupObjectName_Dialog_Charge, BuildCharge);
    Register(PopupController::PopupObjectName_Dialog_ImmediatelyComplete, BuildImmediatelyComplete);
    Register(PopupController::PopupObjectName_Dialog_GreetingChange, BuildGreetingChange);
    Register(PopupController::PopupObjectName_Dialog_GrindResult, BuildGrindResult);
    Register(PopupController::PopupObjectName_Dialog_SkillDetailView, BuildSkillDetailView);
    Register(PopupController::PopupObjectName_Dialog_ValkyrieProductionComplete, BuildValkyrieProductionComplete);
    Register(PopupController::PopupObjectName_Dialog_SkillTrainingComplete, BuildSkillTrainingComplete);
    // Registered directly because its path has no "SubUI" folder, which the helper above would
    // add.
    engine::Templates::Register("UI/UIPopDialog_FreeGacha", BuildFreeGacha);
}
