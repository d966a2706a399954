/*
 * Builds the summon screen, its popups, slots and effects in code, and registers each builder
 * under the path by which the template is instantiated. A builder receives a bare root, adds the
 * component that runs it, creates the children and stores them in that component's fields, which
 * is how the scripts reach their parts. Some builders instantiate other templates, so those paths
 * must be registered by the time the outer one is built. The order in which children are made
 * matters: a later sibling lies over an earlier one and gets its taps first.
 */
#include "shop/GachaTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/skeleton/Animator.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/kit/WidgetParts.h"
#include "resources/BundleAsset.h"
#include "shop/Gacha.h"
#include "shop/UIGacha.h"
#include "shop/UIGachaPercentage.h"
#include "shop/UIGachaPercentage_Slot.h"
#include "shop/UIGachaReward.h"
#include "shop/UIGachaReward_Slot.h"
#include "shop/UIGacha_CustomPopup.h"
#include "shop/UIGacha_CustomPopup_Button_Close.h"
#include "shop/UIGacha_Item.h"
#include "shop/UIGacha_List.h"
#include "shop/UIGacha_Production.h"
#include "ui/kit/PopupTemplateParts.h"
#include "ui/UICommonCharacterSlot.h"
#include "ui/UICommonGachaCharacterProduction.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIProgressBarBase.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/UIWindowBase.h"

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

// This one path serves the registration, the reveal popup's slots and the cards of the custom
// picker. A change to the card's template shows in both popups.
constexpr const char* SlotTemplate = "UI/CommonUI/UIGachaReward_Slot";
constexpr engine::Color RevealBackdrop = Theme::SummonReveal;
constexpr const char* ItemTemplate = "UI/CommonUI/UIGacha_Item";
constexpr const char* PercentSlotTemplate = "UI/CommonUI/UIGachaPercentage_Slot";
// All four banner clips share this length, so a hide and a show started together also end
// together.
constexpr float BannerClip = 0.3f;
constexpr const char* ProductionSkeleton = "UISkeletons/Gacha_2_SkeletonData";
constexpr engine::Color UrColor = Theme::SummonUr;
constexpr engine::Color SsrColor = Theme::SummonSsr;
constexpr engine::Color SrColor = Theme::SummonSr;

// Makes a coloured block centred on its parent and leaves it switched off, so it stays unseen
// until the component holding the pointer turns it on.
GameObject* Effect(const char* name, GameObject* parent, Vector2 position, Vector2 size, engine::Color color)
{
    GameObject* o = Placed(name, parent, {0.5f, 0.5f}, position, size);
    Fill(o, color);
    o->SetActive(false);
    return o;
}

// The summon screen: the carousel and the screen's panel in "UI", the production holder
// over them and the heroine introduction on top.
void BuildGacha(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    auto* gacha = root.AddComponent<UIGacha>();
    // The last argument makes the backdrop take taps, so they do not fall through to whatever lies
    // behind the window.
    Fill(&root, Theme::Backdrop, true);
    GameObject* ui = Stretched("UI", &root);
    // The screen's own panel sits under this child, while the production and the introduction hang
    // on the root beside it. That way the panel can be switched off during a production without
    // hiding the production too.
    gacha->UI = ui;
    TextAt("Title", ui, {0, 1}, {140, -36}, {400, 48}, 30)->SetText(Text("ui_gacha_title"));

    // The carousel takes swipes over the whole screen: it lies under the back button, which is
    // made after it so that a tap on "<" reaches the button.
    GameObject* listObject = Stretched("UIGacha_List", ui);
    // Invisible, yet needed: the fill gives the list a surface on which swipes can land.
    Fill(listObject, engine::Color::Clear(), true);
    auto* list = listObject->AddComponent<UIGacha_List>();
    list->ItemObject = ItemTemplate;
    list->ItemParent = Placed("ItemParent", listObject, {0.5f, 0.5f}, {0, -10}, {1100, 580});
    // Both arrows start hidden. Centred 600 from the middle and 60 wide, they cover 570 to 630 on
    // their side and so stay clear of the 1100-wide item panel, which ends at 550.
    const auto arrow = [&](const char* name, float x, const char* label)
    {
        GameObject* o = Placed(name, listObject, {0.5f, 0.5f}, {x, 0}, {60, 120});
        ButtonFace(o, Theme::Slate);
        ui_template::Label(o, "Text", 36, TextAnchor::MiddleCenter)->SetText(label);
        o->SetActive(false);
        return o;
    };
    GameObject* pre = arrow("Button_Pre", -600, "<");
    list->Pre = pre;
    list->Button_Pre = pre->AddComponent<engine::ui::Button>();
    GameObject* next = arrow("Button_Next", 600, ">");
    list->Next = next;
    list->Button_Next = next->AddComponent<engine::ui::Button>();
    BackButton(*ui);

    GameObject* holder = Stretched("UIGacha_Production", &root);
    auto* production = holder->AddComponent<UIGacha_Production>();
    // Links the holder back to its window, which it cannot work out from its own fields.
    production->Window = gacha;
    GameObject* skip = Placed("Skip", holder, {1, 1}, {-100, -40}, {160, 56});
    ButtonFace(skip, Theme::Slate);
    ui_template::Label(skip, "Text", 22, TextAnchor::MiddleCenter)->SetText("SKIP");
    production->Skip = skip;
    production->ButtonSkip = skip->AddComponent<engine::ui::Button>();
    skip->SetActive(false);

    GameObject* intro = engine::Templates::Instantiate("UI/CommonUI/UICommonGachaCharacterProduction", &root);
    // If the template yields nothing, GachaReward stays unset and the rest of the window is still
    // complete. Being the last child of the root, the introduction covers both the screen and the
    // production while it is active.
    if (intro != nullptr)
    {
        gacha->GachaReward = intro->GetComponent<UICommonGachaCharacterProduction>();
        intro->SetActive(false);
    }
}

// The production: the skeleton with its ten lines, the opening and ending effects. Built at
// a hundredth of the screen, as the holder scales the copy a hundred times.
void BuildProduction(GameObject& root)
{
    RectTransform& rect = RectTransform::Of(root);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // 1280 x 720 divided by 100. This has to match the scale given to the body below.
    rect.SetSizeDelta({12.8f, 7.2f});
    auto* gacha = root.AddComponent<Gacha>();
    GameObject* body = Placed("Body", &root, {0.5f, 0.5f}, {0, 0}, {1280, 720});
    // The body is laid out in full screen units and shrunk as a whole, so the sizes below can be
    // read as pixels. The start effect is 900 wide here, counts as 9 in the root, and is 900 again
    // once the holder has scaled the copy by 100.
    body->Transform().SetLocalScale({0.01f, 0.01f, 1});
    Fill(Stretched("Back", body), Theme::WithAlpha(Theme::SummonVeil, 0.92f), true);
    GameObject* figure = Placed("Skeleton", body, {0.5f, 0.5f}, {0, 0}, {720, 400});
    auto* skeleton = figure->AddComponent<engine::skeleton::SkeletonGraphic>();
    skeleton->Initialize(ProductionSkeleton);
    // The figure is for show, so it is kept out of tap handling and the veil behind it takes the
    // taps.
    skeleton->SetRaycastTarget(false);
    gacha->Effect_Start = Effect("Effect_Start", body, {0, 0}, {900, 40}, Theme::WithAlpha(engine::Color::White(), 0.35f));
    // The three endings rise by grade from the SR glow to the UR glow, each 100 larger and
    // slightly denser than the one before. Swapping two of the fields would show the wrong glow
    // for a result.
    gacha->Effect_End_1 =
        Effect("Effect_End_1", body, {0, 0}, {600, 600}, Theme::WithAlpha(Theme::SummonGlowSr, 0.25f));
    gacha->Effect_End_2 =
        Effect("Effect_End_2", body, {0, 0}, {700, 700}, Theme::WithAlpha(Theme::SummonGlowSsr, 0.3f));
    gacha->Effect_End_3 =
        Effect("Effect_End_3", body, {0, 0}, {800, 800}, Theme::WithAlpha(Theme::SummonGlowUr, 0.35f));
}

// Layers lie in the order in which they are made: frame, illustration, token, grade mark, intro
// flash, then the effects. Moving a line changes what covers what. The illustration and the token
// share one centre, so the token lies over the illustration if both are shown.
void BuildRewardSlot(GameObject& root)
{
    RectTransform::Of(root).SetSizeDelta({200, 280});
    auto* slot = root.AddComponent<UIGachaReward_Slot>();
    slot->Image_Frame = Fill(Stretched("Image_Frame", &root), engine::Color::White());
    // The frames and the grade marks below are asked for with the same Grades count. Keep the two
    // in step, so that one grade fits both lists.
    slot->Sprites_Frame = Numbered("frame_grade_", Grades);
    slot->Image_Illust =
        Fill(Placed("Image_Illust", &root, {0.5f, 0.5f}, {0, 10}, {180, 240}), engine::Color::White());
    slot->Image_Token =
        Fill(Placed("Image_Token", &root, {0.5f, 0.5f}, {0, 10}, {150, 150}), engine::Color::White());
    slot->Image_Grade =
        Fill(Placed("Image_Grade", &root, {0.5f, 0}, {0, 24}, {100, 40}), engine::Color::White());
    // The grade star on its plate, which keeps it readable over the card's art.
    slot->Sprites_Grade = Numbered("mark_grade_plate_", Grades);
    GameObject* intro = Stretched("Animation_GachaIntro", &root);
    Fill(intro, Theme::WithAlpha(engine::Color::White(), 0.15f));
    auto* animator = intro->AddComponent<engine::skeleton::Animator>();
    // The state's name comes from the slot class, so this builder and the slot's own code cannot
    // drift apart over its spelling.
    animator->AddState(UIGachaReward_Slot::IntroState,
                       engine::skeleton::AnimationClip{UIGachaReward_Slot::IntroState, 0.4f, false, {}});
    slot->Animation_GachaIntro = animator;
    // FX_R is given the SR colour. The three bars have the same place and size, so when more than
    // one is on, the last one made hides the others.
    slot->FX_R = Effect("FX_R", &root, {0, -120}, {190, 8}, SrColor);
    slot->FX_SSR = Effect("FX_SSR", &root, {0, -120}, {190, 8}, SsrColor);
    slot->FX_UR = Effect("FX_UR", &root, {0, -120}, {190, 8}, UrColor);
    // Makes FX_Once0 to FX_Once2 on one strip near the top of the card. They are half transparent
    // and add up when shown together: one covers 50 %, two 75 % and three 87.5 %.
    for (int i = 0; i < 3; ++i)
    {
        const std::string name = "FX_Once" + std::to_string(i);
        slot->FX_Once.emplace_back(
            Effect(name.c_str(), &root, {0, 130}, {190, 6}, Theme::WithAlpha(engine::Color::White(), 0.5f)));
    }
}

// The reveal popup: ten slots in two rows of five and the exit button.
void BuildReward(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    auto* reward = root.AddComponent<UIGachaReward>();
    // Opaque: the introduction widget stays under the popup until it closes, and its skip
    // buttons must not show through (the backdrop also takes every tap meant for them).
    Fill(&root, RevealBackdrop, true);
    GameObject* frame = ui_template::Frame("Frame", &root, {0.5f, 0.5f}, {0, 20}, {1200, 640});
    GameObject* items = Placed("Items", frame, {0.5f, 0.5f}, {0, 20}, {1140, 580});
    auto* grid = items->AddComponent<engine::ui::GridLayoutGroup>();
    // Five cells of 200 with four gaps of 20 are 1080 wide, within the 1140 of the box. Two rows
    // of 280 with one gap come to 580, exactly its height, so a taller cell or a wider gap would
    // spill out of the box.
    grid->SetCellSize({200, 280});
    grid->SetSpacing({20, 20});
    grid->SetConstraint(engine::ui::GridConstraint::FixedColumnCount);
    grid->SetConstraintCount(5);
    grid->SetChildAlignment(TextAnchor::MiddleCenter);
    reward->Items = items;
    // The popup is given the path and not finished slots, so the number of cards is not fixed by
    // this builder.
    reward->Slot = SlotTemplate;
    const ui_template::ButtonParts exit = ui_template::PushButton("Button_Exit", &root, {0, 20}, Theme::PrimaryButton);
    exit.label->SetText(Text("ui_ok"));
    reward->Button_Exit = exit.button;
}

// A labelled button group of `size` at `position` (anchored at the panel's centre).
GameObject* Group(const char* name, GameObject* parent, Vector2 position, Vector2 size, engine::Color color,
                  engine::ui::Button** button)
{
    // Hands back two things: the object as the result, for showing and hiding, and its button
    // through the last parameter. The text is left to the caller.
    GameObject* o = Placed(name, parent, {0.5f, 0.5f}, position, size);
    ButtonFace(o, color);
    *button = o->AddComponent<engine::ui::Button>();
    return o;
}

// Puts the common reward slot on a button as a price icon at 40 % of its size. The result is null
// when the template yields no object or the object has no such component, so an item's cost slot
// may be null too.
UICommonRewardSlot* CostIcon(GameObject* parent, Vector2 position)
{
    GameObject* o = engine::Templates::Instantiate("UI/CommonUI/UICommonRewardSlot", parent);
    if (o == nullptr)
        return nullptr;
    RectTransform& rect = RectTransform::Of(*o);
    // Anchor and pivot both move to the middle of the left edge. The position then counts from the
    // button's left side, and shrinking the slot keeps that edge in place; with {50, -22} the icon
    // begins 50 from the left whatever the scale is.
    rect.SetAnchors({0, 0.5f}, {0, 0.5f});
    rect.SetPivot({0, 0.5f});
    rect.SetAnchoredPosition(position);
    o->Transform().SetLocalScale({0.4f, 0.4f, 1});
    return o->GetComponent<UICommonRewardSlot>();
}

// One banner's panel: the art on the left, the banner's notes, odds, help and custom pick on
// the right, the video, single and ten summons along the bottom.
void BuildItem(GameObject& root)
{
    RectTransform& rect = RectTransform::Of(root);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta({1100, 580});
    auto* item = root.AddComponent<UIGacha_Item>();
    GameObject* frame = ui_template::Frame("Frame", &root, {0.5f, 0.5f}, {0, 0}, {1100, 580});
    // Reserves an area of 760 x 420 and draws nothing itself. A banner art object put in here
    // takes on that size, because BuildBannerArt stretches its root to the parent.
    item->Image_Banner = Placed("Image_Banner", frame, {0, 1}, {20, -20}, {760, 420});
    GameObject* notes = Placed("Notes", frame, {1, 1}, {-20, -20}, {300, 200});
    item->TMP_EnableDate =
        TextAt("TMP_EnableDate", notes, {0.5f, 1}, {0, -20}, {300, 32}, 18, TextAnchor::MiddleCenter);
    item->TMP_SSRGachaLeftCount =
        TextAt("TMP_SSRGachaLeftCount", notes, {0.5f, 1}, {0, -56}, {300, 32}, 20, TextAnchor::MiddleCenter);
    item->TMP_DiscoutLeftTime =
        TextAt("TMP_DiscoutLeftTime", notes, {0.5f, 1}, {0, -90}, {300, 28}, 16, TextAnchor::MiddleCenter);
    // One variable receives the button of each group in turn. It has to be stored in the item
    // before the next Group call overwrites it.
    engine::ui::Button* button = nullptr;
    GameObject* percentage = Group("Percentage", notes, {-75, -40}, {140, 48}, Theme::Slate, &button);
    ui_template::Label(percentage, "Text", 18, TextAnchor::MiddleCenter)
        ->SetText(Text("ui_gacha_percentage"));
    item->Percentage = percentage;
    item->Button_Percentage = button;
    GameObject* help = Group("Help", notes, {75, -40}, {140, 48}, Theme::Slate, &button);
    ui_template::Label(help, "Text", 18, TextAnchor::MiddleCenter)->SetText(Text("ui_help"));
    item->Help = help;
    item->Button_Help = button;

    GameObject* custom = Placed("CustomCharacterInfo", frame, {1, 1}, {-20, -230}, {300, 200});
    Fill(custom, Theme::InnerPanel);
    item->CustomCharacterInfo = custom;
    GameObject* character = engine::Templates::Instantiate("UI/CommonUI/UICommonCharacterSlot", custom);
    // Without the character slot the panel still gets its name, bar and value, and
    // CustomSelectionCharacter stays unset.
    if (character != nullptr)
    {
        RectTransform& slot = RectTransform::Of(*character);
        slot.SetAnchors({0, 1}, {0, 1});
        slot.SetPivot({0, 1});
        slot.SetAnchoredPosition({12, -12});
        item->CustomSelectionCharacter = character->GetComponent<UICommonCharacterSlot>();
    }
    item->CustomSelectionCharacterName = TextAt("CustomSelectionCharacterName", custom, {1, 1}, {-80, -40},
                                                {150, 40}, 22, TextAnchor::MiddleCenter);
    GameObject* bar = Placed("CustomProgressBar", custom, {0.5f, 0}, {0, 40}, {270, 16});
    Fill(bar, Theme::Track);
    GameObject* barFill = Stretched("Fill", bar);
    Fill(barFill, Theme::PrimaryButton);
    auto* scrollbar = bar->AddComponent<engine::ui::Scrollbar>();
    // The fill doubles as the scrollbar's handle, which makes the bar a progress display. Input is
    // switched off in the next line so that a player cannot drag the progress.
    scrollbar->SetHandleRect(&RectTransform::Of(*barFill));
    scrollbar->SetInteractable(false);
    item->CustomProgressBar = bar->AddComponent<UIProgressBarBase>();
    item->CustomProgressValue =
        TextAt("CustomProgressValue", custom, {0.5f, 0}, {0, 12}, {270, 26}, 18, TextAnchor::MiddleCenter);
    // The custom panel and the two custom buttons below start hidden, so a banner that makes no
    // use of them needs no extra step to be rid of them.
    custom->SetActive(false);
    GameObject* select = Group("CustomSelection", frame, {378, -40}, {260, 72}, Theme::PrimaryButton, &button);
    ui_template::Label(select, "Text", 22, TextAnchor::MiddleCenter)->SetText(Text("ui_custom_select"));
    item->CustomSelection = select;
    item->Button_CustomSelection = button;
    select->SetActive(false);
    GameObject* reselect = Group("CustomReselection", frame, {378, -160}, {260, 56}, Theme::Slate, &button);
    ui_template::Label(reselect, "Text", 20, TextAnchor::MiddleCenter)->SetText(Text("ui_custom_reselect"));
    item->CustomReselection = reselect;
    item->Button_CustomReselection = button;
    reselect->SetActive(false);

    // The bottom row: video, single and ten summons.
    // The label sits in the upper half, the cool-down's time under it, both readable while
    // the cover dims the button.
    GameObject* free = Group("Free", frame, {-300, -230}, {220, 90}, Theme::Slate, &button);
    TextAt("Label", free, {0.5f, 1}, {0, -8}, {210, 34}, 22, TextAnchor::MiddleCenter)->SetText(Text("ui_gacha_free"));
    item->Free = free;
    item->Button_Ad = button;
    GameObject* adOff = Stretched("AdOff", free);
    Fill(adOff, Theme::Dim, true);
    // The time is a child of the cover and not of the button, so hiding AdOff removes the dimming
    // and the time together.
    item->TMP_AdTime = TextAt("TMP_AdTime", adOff, {0.5f, 0}, {0, 8}, {200, 34}, 22, TextAnchor::MiddleCenter);
    item->AdOff = adOff;
    adOff->SetActive(false);
    // Lays out one paid summon button, with the label along the top and the icon and price under
    // it. The parts come back through pointers because the single and the ten-summon keep them in
    // different fields; the icon can be null, as CostIcon allows.
    const auto summon = [&](const char* name, float x, engine::Color color, engine::ui::Text** label,
                            engine::ui::Text** cost, UICommonRewardSlot** icon, engine::ui::Button** b)
    {
        GameObject* o = Group(name, frame, {x, -228}, {240, 100}, color, b);
        *label = TextAt("TMP_Label", o, {0.5f, 1}, {0, -10}, {220, 32}, 22, TextAnchor::MiddleCenter);
        *icon = CostIcon(o, {50, -22});
        *cost = TextAt("TMP_Cost", o, {0.5f, 0}, {40, 12}, {110, 32}, 22, TextAnchor::MiddleLeft);
        return o;
    };
    engine::ui::Text* label = nullptr;
    engine::ui::Text* cost = nullptr;
    UICommonRewardSlot* icon = nullptr;
    // The second call below writes to the same four variables. The single summon's parts must all
    // be stored before it, or both buttons' fields would end up pointing at the ten-summon's
    // parts.
    item->Single = summon("Single", -40, Theme::Slate, &label, &cost, &icon, &button);
    item->TMP_Single = label;
    item->TMP_SingleCost = cost;
    item->SingleCostItemSlot = icon;
    item->Button_Single = button;
    GameObject* multy = summon("Multy", 240, Theme::PrimaryButton, &label, &cost, &icon, &button);
    item->Multy = multy;
    item->TMP_Multy = label;
    item->TMP_MultyCost = cost;
    item->MultyCostItemSlot = icon;
    item->Button_Multy = button;
    // The running summon sale's ten-summon price, named as such beside the number (a bare red
    // number over the button's own price explained nothing).
    GameObject* discount = Placed("DisCount", multy, {0.5f, 1}, {0, 26}, {240, 36});
    Fill(discount, Theme::BadgeSale);
    TextAt("Label", discount, {0, 0.5f}, {10, 0}, {130, 32}, 16, TextAnchor::MiddleLeft)
        ->SetText(Text("ui_event_name_gacha_costdown"));
    item->TMP_DiscountCost =
        TextAt("TMP_DiscountCost", discount, {1, 0.5f}, {-10, 0}, {90, 32}, 22, TextAnchor::MiddleRight);
    item->DisCount = discount;
    // Hidden until a sale is to be shown. As a child of the ten-summon button, the badge also
    // disappears whenever that button is hidden.
    discount->SetActive(false);
}

// A banner's art: its picture and the carousel's four clips.
void BuildBannerArt(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    // One template serves all banner pictures: the asset being built names its sprite as a
    // parameter. When no asset is being built, Picture is given an empty name.
    const ObjectAsset* asset = ObjectAsset::Building();
    Picture(&root, asset != nullptr ? std::string(asset->Parameter("sprite")) : std::string());
    auto* animator = root.AddComponent<engine::skeleton::Animator>();
    // The state names come from UIGacha_Item, and each clip carries the name of its state. A state
    // missing from this list could not be played on the art.
    for (const char* state : {UIGacha_Item::ShowNext, UIGacha_Item::ShowPrevious, UIGacha_Item::HideNext,
                              UIGacha_Item::HidePrevious})
        animator->AddState(state, engine::skeleton::AnimationClip{state, BannerClip, false, {}});
    // Unscaled time keeps the banners moving while the game's own time is slowed or stopped.
    animator->SetUnscaledTime(true);
}

// The odds popup: four grade rows and the heroine lines below them.
void BuildPercentage(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    auto* popup = root.AddComponent<UIGachaPercentage>();
    Fill(&root, Theme::Dim, true);
    GameObject* frame = ui_template::Frame("Frame", &root, {0.5f, 0.5f}, {0, 0}, {760, 620});
    TextAt("Title", frame, {0.5f, 1}, {0, -30}, {600, 40}, 28, TextAnchor::MiddleCenter)
        ->SetText(Text("ui_gacha_percentage"));
    // The centres are -270 + 180 x i, that is -270, -90, 90 and 270. Cells of 170 leave gaps of
    // 10, and the row spans 710 of the frame's 760.
    for (int i = 0; i < 4; ++i)
    {
        const std::string name = "Grade" + std::to_string(i);
        GameObject* row = Placed(name.c_str(), frame, {0.5f, 1},
                                 {-270.0f + 180.0f * static_cast<float>(i), -90}, {170, 70});
        Fill(row, Theme::InnerPanel);
        auto* grade = row->AddComponent<UIGachaPercentage_Grade>();
        grade->TMP_Grade =
            TextAt("TMP_Grade", row, {0.5f, 1}, {0, -6}, {160, 28}, 18, TextAnchor::MiddleCenter);
        grade->TMP_Percent =
            TextAt("TMP_Percent", row, {0.5f, 0}, {0, 6}, {160, 28}, 20, TextAnchor::MiddleCenter);
        // The list follows the cells from left to right, so an index in Grades is also a position
        // on the screen.
        popup->Grades.emplace_back(grade);
    }
    GameObject* items = Placed("Items", frame, {0.5f, 1}, {0, -250}, {700, 440});
    auto* layout = items->AddComponent<engine::ui::VerticalLayoutGroup>();
    layout->SetSpacing(4);
    layout->SetChildAlignment(TextAnchor::UpperCenter);
    popup->Items = items;
    popup->Slot = PercentSlotTemplate;
    // The listener keeps a Ref and not the bare pointer, and asks it again at each click. If the
    // popup has gone in the meantime, the click does nothing.
    ui_template::CloseButton(frame)->OnClick().AddListener(
        [self = engine::Ref<UIGachaPercentage>(popup)]
        {
            if (auto* s = self.Get())
                s->SendMessage(MessageID::Call_UI_Pop);
        });
}

void BuildPercentageSlot(GameObject& root)
{
    RectTransform::Of(root).SetSizeDelta({680, 34});
    auto* slot = root.AddComponent<UIGachaPercentage_Slot>();
    Fill(&root, Theme::InnerPanel);
    // The component takes lists of names and percents. This line has a single column, so each list
    // gets one entry, and the two must stay equal in length if columns are added.
    slot->Names.emplace_back(TextAt("Name", &root, {0, 0.5f}, {230, 0}, {420, 30}, 18));
    slot->Percents.emplace_back(
        TextAt("Percent", &root, {1, 0.5f}, {-90, 0}, {160, 30}, 18, TextAnchor::MiddleRight));
    GameObject* pickup = Placed("Pickup", &root, {0, 0.5f}, {10, 0}, {14, 28});
    Fill(pickup, Theme::PrimaryButton);
    slot->Pickup = pickup;
    // The marker strip is off by default, so an ordinary line needs no further step.
    pickup->SetActive(false);
}

// The custom group picker: up to four group buttons, each drawing its heroine.
void BuildCustomPopup(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    auto* popup = root.AddComponent<UIGacha_CustomPopup>();
    Fill(&root, Theme::Dim, true);
    GameObject* frame = ui_template::Frame("Frame", &root, {0.5f, 0.5f}, {0, 0}, {1000, 520});
    TextAt("Title", frame, {0.5f, 1}, {0, -30}, {600, 40}, 28, TextAnchor::MiddleCenter)
        ->SetText(Text("ui_custom_select"));
    constexpr int Buttons = 4;
    for (int i = 0; i < Buttons; ++i)
    {
        const std::string name = "Character" + std::to_string(i);
        // Reuses the reveal popup's card as the face of a button. The card's own
        // UIGachaReward_Slot stays on the object, next to the picker's button component added
        // below.
        GameObject* o = engine::Templates::Instantiate(SlotTemplate, frame);
        o->SetName(name);
        RectTransform& slot = RectTransform::Of(*o);
        slot.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        // The centres are -345, -115, 115 and 345. Cards 200 wide leave gaps of 30, and the
        // outermost edge lies at 445, inside the frame's half width of 500. Another card would
        // need a new start and step.
        slot.SetAnchoredPosition({-345.0f + 230.0f * static_cast<float>(i), -20});
        // Transparent, but it gives the whole card a surface that takes taps for the button added
        // next.
        Fill(o, engine::Color::Clear(), true);
        auto* button = o->AddComponent<UIGacha_CustomPopup_Button_Slot>();
        button->Button = o->AddComponent<engine::ui::Button>();
        GameObject* window = Stretched("Window", o);
        Fill(window, Theme::WithAlpha(engine::Color::White(), 0.06f));
        button->Window = window;
        window->SetActive(false);
        // Made after the card's layers and the window highlight, so it dims all of them when it is
        // switched on.
        GameObject* disable = Stretched("Disable", o);
        Fill(disable, Theme::Dim);
        button->Disable = disable;
        disable->SetActive(false);
        // The entries run SR, SSR, UR, in that order, and share one strip just above the card: its
        // centre is at 150, while the card ends at 140.
        button->GradeFx.emplace_back(Effect("GradeFx0", o, {0, 150}, {190, 8}, SrColor));
        button->GradeFx.emplace_back(Effect("GradeFx1", o, {0, 150}, {190, 8}, SsrColor));
        button->GradeFx.emplace_back(Effect("GradeFx2", o, {0, 150}, {190, 8}, UrColor));
        button->ShineFx = Effect("ShineFx", o, {0, -150}, {190, 6}, Theme::WithAlpha(engine::Color::White(), 0.5f));
        // Cards start hidden, so with fewer than four groups the unused ones stay out of sight.
        o->SetActive(false);
        popup->Characters.emplace_back(button);
    }
    // The button brings its own component, so no listener is attached here, unlike the close
    // button of the odds popup.
    auto* close = kit::ButtonAt<UIGacha_CustomPopup_Button_Close>(
        "Button_Close", frame, {1, 1}, {-40, -40}, {56, 56}, Theme::Slate);
    ui_template::Label(&close->GameObject(), "Text", 28, TextAnchor::MiddleCenter)->SetText("X");
}
} // namespace

// Must run before any of these paths is instantiated. It hands over the builders and builds
// nothing itself, so the order of the lines is free even though BuildCustomPopup makes use of the
// reward slot's template.
void RegisterGachaTemplates()
{
    engine::Templates::Register("UI/UIGacha", BuildGacha);
    // A UI resource of the production holder, not a picture.
    engine::Templates::Register(std::string("UIResource/") + UIGacha_Production::ProductionName,
                                BuildProduction);
    engine::Templates::Register(SlotTemplate, BuildRewardSlot);
    engine::Templates::Register("UI/UIGachaReward", BuildReward);
    engine::Templates::Register(ItemTemplate, BuildItem);
    engine::Templates::Register("UI/GachaBannerArt", BuildBannerArt);
    engine::Templates::Register("UI/UIGachaPercentage", BuildPercentage);
    engine::Templates::Register(PercentSlotTemplate, BuildPercentageSlot);
    engine::Templates::Register("UI/UIGacha_Custom_Popup", BuildCustomPopup);
}
