// The skill tab of the heroine info window.

#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/TextManager.h"
#include "heroine/HeroineTemplates.h"
#include "heroine/UICharacterInfoTapHost.h"
#include "heroine/UICharacterInfo_Skill.h"
#include "heroine/UICharacterInfo_Skill_Active.h"
#include "heroine/UICharacterInfo_Skill_ActiveSkillSlot.h"
#include "heroine/UICharacterInfo_Skill_ActiveStat.h"
#include "heroine/UICharacterInfo_Skill_Button_ActiveSkill.h"
#include "heroine/UICharacterInfo_Skill_Button_LeaderSkill.h"
#include "heroine/UICharacterInfo_Skill_Button_PassiveSkill.h"
#include "heroine/UICharacterInfo_Skill_Button_SkillTraining.h"
#include "heroine/UICharacterInfo_Skill_Leader.h"
#include "heroine/UICharacterInfo_Skill_MyMaterial.h"
#include "heroine/UICharacterInfo_Skill_NeedMaterial.h"
#include "heroine/UICharacterInfo_Skill_Passive.h"
#include "heroine/UICharacterInfo_Skill_Popup.h"
#include "heroine/UICharacterInfo_Skill_Popup_Explain.h"
#include "heroine/UICharacterInfo_Skill_Popup_NeedMaterial.h"
#include "heroine/UICharacterInfo_Skill_Popup_Rank.h"
#include "heroine/UICharacterInfo_Skill_Popup_UpgradeButton.h"
#include "heroine/UICharacterInfo_Skill_SkillName.h"
#include "heroine/UICharacterInfo_Skill_SkillSlot.h"
#include "heroine/UICharacterInfo_Skill_UpgradeButton.h"
#include "heroine/UILabSkillTrainingComplete.h"
#include "ui/UIButtonExit.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIMaterialImage.h"
#include "ui/UIMaterialString.h"
#include "ui/UIWindowBase.h"
#include "ui/kit/PopupTemplateParts.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/kit/WidgetParts.h"

namespace
{

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using ui_template::Fill;
using ui_template::Frame;
using ui_template::Label;
using ui_template::Picture;
using ui_template::Placed;
using ui_template::Stretched;
using namespace kit;

// This count sizes the scroll content and drives the loop that creates the value lines, so
// changing it here keeps both in step. A skill with more values than this has no line to show the
// rest in.
constexpr int ValueLines = 6;
// The value lines stop short of the passive skill's slot beside them, so they never cover it.
constexpr float ValueLineWidth = 510;

/// The card view: the trainable skills as cards, the owned materials and the upgrade button.
void BuildSkillCards(GameObject& root)
{
    // The row starts 396 below the top of the tab, 6 below the end of the value list (180 + 210 =
    // 390). It is a plain child of the tab root, so moving or resizing that list means moving this
    // row by hand.
    GameObject* row = Placed("SkillCards", &root, {0, 1}, {20, -396}, {620, 74});
    Fill(row, Theme::InnerPanel);
    for (int index = 0; index < 3; ++index)
    {
        // The object name is zero-based, like SkillIndex below. The string lives for one pass of
        // the loop, which keeps the pointer from c_str() valid for the call that uses it.
        const std::string name = "SkillSlot" + std::to_string(index);
        // Cards are 66 wide and step by 70, which leaves 4 between them: they start at 6, 76 and
        // 146. The last one ends at 212, just before the skill name at 220, so a fourth card would
        // run into the name.
        auto* card = ButtonAt<UICharacterInfo_Skill_SkillSlot>(
            name.c_str(), row, {0, 0.5f}, {6.0f + 70.0f * static_cast<float>(index), 0}, {66, 66}, Theme::Slate);
        // The index ties the card to a skill. The large slots of the tab and the rank buttons of
        // the upgrade popup use the same range, 0 to 2, so the three sets must keep the same
        // order.
        card->SkillIndex = index;
        GameObject* body = &card->GameObject();
        card->SkillImg = Picture(Stretched("SkillImg", body), "");
        // Both grade frames stretch over the whole card and both start active. The component keeps
        // a reference to each object, so either can be switched without touching the icon under
        // them.
        card->SkillFrame = Stretched("SkillFrame", body);
        Picture(card->SkillFrame.Get(), "Sprites/frame_grade_3");
        card->AwakenFrame = Stretched("AwakenFrame", body);
        Picture(card->AwakenFrame.Get(), "Sprites/frame_grade_5");
        for (int rank = 0; rank < 3; ++rank)
        {
            const std::string icon = "SmallSkillImg" + std::to_string(rank + 1);
            // The list is filled from left to right, so element 0 is the leftmost icon even though
            // its object is named SmallSkillImg1. The icons start at 2, 22 and 42 and end at 60,
            // inside the 66 wide card.
            card->SmallSkillImg.emplace_back(
                Picture(Placed(icon.c_str(), body, {0, 1}, {2.0f + 20.0f * static_cast<float>(rank), -2}, {18, 18}), ""));
        }
        card->Lv = TextAt("Lv", body, {0.5f, 0}, {0, 0}, {66, 20}, 14, TextAnchor::MiddleCenter);
        card->Selected = Stretched("Selected", body);
        Picture(card->Selected.Get(), "Sprites/frame_selection");
        // No card starts out highlighted. The frame has to be switched on once a selection is
        // known.
        card->Selected->SetActive(false);
    }
    GameObject* nameObject = Placed("SkillName", row, {0, 0.5f}, {220, 0}, {140, 60});
    // The component and the label's holder are the same object, and the component only receives
    // the text it writes to.
    nameObject->AddComponent<UICharacterInfo_Skill_SkillName>()->SkillName =
        Label(nameObject, "Text", 16, TextAnchor::MiddleLeft);
    GameObject* owned = Placed("MyMaterial", row, {0, 0.5f}, {366, 0}, {140, 66});
    auto* material = owned->AddComponent<UICharacterInfo_Skill_MyMaterial>();
    // Ready and MaxLevel fill the same area as alternatives: three material amounts, or one fixed
    // MAX label. The amounts hang under Ready, so a single switch shows or hides all three.
    material->Ready = Stretched("Ready", owned);
    material->Material1 = TextAt("Material1", material->Ready.Get(), {0, 1}, {0, 0}, {140, 22}, 14);
    material->Material2 = TextAt("Material2", material->Ready.Get(), {0, 1}, {0, -22}, {140, 22}, 14);
    material->Material3 = TextAt("Material3", material->Ready.Get(), {0, 1}, {0, -44}, {140, 22}, 14);
    material->MaxLevel = Stretched("MaxLevel", owned);
    Label(material->MaxLevel.Get(), "Text", 18, TextAnchor::MiddleCenter)->SetText("MAX");
    // Both alternatives start hidden, so the area stays blank until one is switched on. Turning
    // one on without turning the other off would print MAX over the amounts.
    material->Ready->SetActive(false);
    material->MaxLevel->SetActive(false);
    auto* upgrade = ButtonAt<UICharacterInfo_Skill_UpgradeButton>("UpgradeButton", row, {1, 0.5f}, {-104, 0},
                                                                   {100, 60}, Theme::PrimaryButton);
    Label(&upgrade->GameObject(), "Text", 18, TextAnchor::MiddleCenter)->SetText(Text("ui_skill_upgrade"));
}

// Builds the whole tab under the given root, with each component wired to its widgets as they are
// created. Every index and reference set here belongs to a child component; the
// UICharacterInfo_Skill on the root gets none, so it has to reach the parts another way.
void BuildSkillTab(GameObject& root)
{
    // The root takes its parent's size while its children keep fixed sizes at its corners. The
    // upper group reaches 470 down (396 + 74) and the cost panel reaches 130 up (20 + 110), so a
    // parent lower than 600 makes them overlap.
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UICharacterInfo_Skill>();

    // The trainable slots: two active skills and the awakening skill.
    for (int index = 0; index < 3; ++index)
    {
        const std::string name = "ActiveSkillSlot" + std::to_string(index);
        // The slots are 100 wide and step by 110, starting at 20, 130 and 240. The last ends at
        // 340, which leaves 20 before the leader skill at 360.
        auto* slot = ButtonAt<UICharacterInfo_Skill_ActiveSkillSlot>(
            name.c_str(), &root, {0, 1}, {20.0f + 110.0f * static_cast<float>(index), -20}, {100, 100}, Theme::InnerPanel);
        slot->SkillIndex = index;
        GameObject* body = &slot->GameObject();
        slot->Selection = Stretched("Selection", body);
        Picture(slot->Selection.Get(), "Sprites/frame_selection");
        // As with the cards, no slot is highlighted until a selection is made.
        slot->Selection->SetActive(false);
        slot->SkillIcon = Picture(Placed("SkillIcon", body, {0.5f, 1}, {0, -6}, {64, 64}), "");
        slot->SkillLevel = TextAt("SkillLevel", body, {0.5f, 0}, {0, 2}, {96, 26}, 18, TextAnchor::MiddleCenter);
    }

    // The leader and passive skills beside them.
    auto* leaderButton = ButtonAt<UICharacterInfo_Skill_Button_LeaderSkill>("LeaderSkill", &root, {0, 1}, {360, -20},
                                                                              {280, 100}, Theme::InnerPanel);
    // The display component sits on the button's own object, so the click area and the leader
    // skill's text share one object and one lifetime.
    auto* leader = leaderButton->GameObject().AddComponent<UICharacterInfo_Skill_Leader>();
    leader->Normal = Stretched("Normal", &leaderButton->GameObject());
    leader->SkillName = TextAt("SkillName", leader->Normal.Get(), {0, 1}, {10, -6}, {260, 28}, 18);
    leader->SkillExplanation = TextAt("SkillExplanation", leader->Normal.Get(), {0, 1}, {10, -36}, {260, 60}, 14);
    // Lock is created after Normal and covers the same area, so its shade lies over the name and
    // explanation while both are active. Neither is switched off here, so the template starts with
    // both on.
    leader->Lock = Stretched("Lock", &leaderButton->GameObject());
    Fill(leader->Lock.Get(), Theme::Shade(0.55f));
    leader->SkillLockNotice = TextAt("SkillLockNotice", leader->Lock.Get(), {0.5f, 0.5f}, {0, 0}, {260, 80}, 16,
                                     TextAnchor::MiddleCenter);
    auto* passiveButton = ButtonAt<UICharacterInfo_Skill_Button_PassiveSkill>("PassiveSkill", &root, {0, 1},
                                                                                {540, -130}, {100, 100}, Theme::InnerPanel);
    // The passive skill follows the leader's pattern of a Normal and a Lock layer on the button's
    // object. Its lock text is fixed here, so the component gets no reference to it, unlike the
    // leader's SkillLockNotice.
    auto* passive = passiveButton->GameObject().AddComponent<UICharacterInfo_Skill_Passive>();
    passive->Normal = Stretched("Normal", &passiveButton->GameObject());
    passive->SkillIcon = Picture(Placed("SkillIcon", passive->Normal.Get(), {0.5f, 0.5f}, {0, 0}, {72, 72}), "");
    passive->Lock = Stretched("Lock", &passiveButton->GameObject());
    Fill(passive->Lock.Get(), Theme::Shade(0.55f));
    TextAt("LockMark", passive->Lock.Get(), {0.5f, 0.5f}, {0, 0}, {96, 40}, 16, TextAnchor::MiddleCenter)
        ->SetText(Text("ui_skill_lock"));

    // The selected skill's name and its value lines at this level and the next.
    auto* name = ButtonAt<UICharacterInfo_Skill_Button_ActiveSkill>("ActiveSkill", &root, {0, 1}, {20, -130},
                                                                     {510, 40}, Theme::Slate);
    name->SkillName = TextAt("SkillName", &name->GameObject(), {0, 0.5f}, {12, 0}, {480, 36}, 20);
    // The window is 210 high while six lines at a step of 46 need 276, so 66 of the content is
    // always out of sight and reached by vertical scrolling.
    GameObject* view = Placed("StatScroll", &root, {0, 1}, {20, -180}, {ValueLineWidth, 210});
    view->AddComponent<engine::ui::Mask>();
    Fill(view, engine::Color::Clear(), true);
    auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
    scroll->SetHorizontal(false);
    GameObject* content = GameObject::Create("Content", view);
    RectTransform& rect = RectTransform::Of(*content);
    // Both anchors and the pivot sit in the top left corner. With the anchors together, the size
    // delta is the real size, and the content extends downwards from the top of the window, which
    // is what the negative line offsets below rely on.
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta({ValueLineWidth, 46.0f * ValueLines});
    scroll->SetContent(&rect);
    scroll->SetViewport(&RectTransform::Of(*view));
    // This component shares the object with the scroll rect and gets a reference to it, so it can
    // move the list. The lines are not handed to it; each carries its own StatIndex instead.
    auto* active = view->AddComponent<UICharacterInfo_Skill_Active>();
    active->StatScroll = scroll;
    for (int index = 0; index < ValueLines; ++index)
    {
        const std::string lineName = "ActiveStat" + std::to_string(index);
        GameObject* holder = Placed(lineName.c_str(), content, {0, 1}, {0, -46.0f * static_cast<float>(index)},
                                    {ValueLineWidth, 42});
        auto* stat = holder->AddComponent<UICharacterInfo_Skill_ActiveStat>();
        stat->StatIndex = index;
        // The visible part sits in a child so that hiding it leaves the holder, and the stat
        // component on it, active. Switching off the holder instead would take the component down
        // with it.
        GameObject* window = Stretched("Window", holder);
        Fill(window, Theme::InnerPanel);
        stat->Window = window;
        stat->StatName = TextAt("StatName", window, {0, 0.5f}, {12, 0}, {200, 36}, 18);
        stat->PreStatValue = TextAt("PreStatValue", window, {0, 0.5f}, {216, 0}, {120, 36}, 18);
        // The arrow and the next value are objects of their own, so a line can show just the
        // current value, with both switched off. The columns end at 212, 336, 366 and 500, inside
        // the 510 of the line.
        stat->Next = Placed("Next", window, {0, 0.5f}, {336, 0}, {30, 36});
        Label(stat->Next.Get(), "Text", 18, TextAnchor::MiddleCenter)->SetText(">");
        stat->NextStat = Placed("NextStat", window, {0, 0.5f}, {370, 0}, {130, 36});
        stat->NextStatValue = Label(stat->NextStat.Get(), "Text", 18, TextAnchor::MiddleLeft);
        stat->NextStatValue->SetColor(Theme::PrimaryButton);
        window->SetActive(false);
    }

    BuildSkillCards(root);

    // The cost of the next level and the training button.
    GameObject* costs = Placed("NeedMaterial", &root, {0, 0}, {20, 20}, {410, 110});
    Fill(costs, Theme::InnerPanel);
    auto* need = costs->AddComponent<UICharacterInfo_Skill_NeedMaterial>();
    // Ready and MaxLevel are alternatives over the same panel and both start hidden, as in the
    // card row, so exactly one should be switched on at a time.
    need->Ready = Stretched("Ready", costs);
    need->NeedMaterial1_Icon = RewardAt(need->Ready.Get(), {10, 0});
    need->NeedMaterial1_Amount = AmountAt("NeedMaterial1_Amount", need->Ready.Get(), {72, 0});
    // The second material is grouped so that its icon and amount can be hidden together, for a
    // cost with one material. Inside the group the amount keeps the same distance from its icon as
    // in the first pair: 72 - 10 = 62.
    need->NeedMaterial2Window = Placed("NeedMaterial2Window", need->Ready.Get(), {0, 0.5f}, {200, 0}, {160, 60});
    need->NeedMaterial2_Icon = RewardAt(need->NeedMaterial2Window.Get(), {0, 0});
    need->NeedMaterial2_Amount = AmountAt("NeedMaterial2_Amount", need->NeedMaterial2Window.Get(), {62, 0});
    need->MaxLevel = Stretched("MaxLevel", costs);
    Label(need->MaxLevel.Get(), "Text", 26, TextAnchor::MiddleCenter)->SetText("MAX");
    need->Ready->SetActive(false);
    need->MaxLevel->SetActive(false);

    auto* training = ButtonAt<UICharacterInfo_Skill_Button_SkillTraining>("Button_SkillTraining", &root, {1, 0},
                                                                            {-20, 20}, {180, 110});
    // The face is a child created before the icon, the amount and the title, so they are drawn
    // over it. Creating it later would cover them.
    GameObject* back = Stretched("GoldButtonBack", &training->GameObject());
    training->GoldButtonBack = SteadyCostLook(ButtonFace(back, Theme::PrimaryButton, false));
    Picture(Placed("GoldIcon", &training->GameObject(), {0, 0.5f}, {14, -20}, {32, 32}), "Sprites/icon_gold");
    GameObject* gold = Placed("GoldValue", &training->GameObject(), {0, 0.5f}, {52, -20}, {120, 32});
    // GoldValue refers to a UIMaterialString added to the label's object, not to the text itself,
    // so the amount is to be set through that component.
    training->GoldValue = Label(gold, "Text", 20, TextAnchor::MiddleLeft)->GameObject().AddComponent<UIMaterialString>();
    Label(Placed("Title", &training->GameObject(), {0.5f, 1}, {0, -10}, {170, 40}), "Text", 22,
          TextAnchor::MiddleCenter)
        ->SetText(Text("ui_skill_training"));
}

// Upgrade popup -----------------------------------------------------------------------------------

engine::ui::Text* AmountLine(const char* name, GameObject* parent, Vector2 position, const char* icon)
{
    // One cost row: an icon that is fixed at build time and an amount. Only the amount's text is
    // returned, as that is the part the popup's component changes later. Rows are 36 high and
    // callers step them by 44.
    GameObject* line = Placed(name, parent, {0, 1}, position, {220, 36});
    Picture(Placed("Icon", line, {0, 0.5f}, {0, 0}, {32, 32}), icon);
    return TextAt("Amount", line, {0, 0.5f}, {40, 0}, {250, 32}, 18);
}

// Builds a shaded full-size window with a centred frame. The work is split over small components:
// the skill's heading on the frame, then one each for the rank buttons, the explanation, the costs
// and the confirm button.
void BuildUpgradePopup(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, Theme::Shade(0.55f), true);
    GameObject* frame = Frame("Frame", &root, {0.5f, 0.5f}, {0, 0}, {760, 520});
    auto* head = frame->AddComponent<UICharacterInfo_Skill_Popup>();
    // The default and awakening frames share one rectangle, as do the two skill type labels below.
    // All four start active, so one of each pair has to be switched off for the heading to read
    // properly.
    head->DefaultFrame = Placed("DefaultFrame", frame, {0, 1}, {16, -16}, {120, 120});
    Fill(head->DefaultFrame.Get(), Theme::Slate);
    head->AwakenFrame = Placed("AwakenFrame", frame, {0, 1}, {16, -16}, {120, 120});
    Fill(head->AwakenFrame.Get(), Theme::PrimaryButton);
    // The picture is inset by 10 on each side of the 120 frame (26 - 16 = 10, and 100 + 20 = 120),
    // so the frame's colour shows as a border. It is created after both frames so that neither
    // covers it.
    head->SkillImg = Picture(Placed("SkillImg", frame, {0, 1}, {26, -26}, {100, 100}), "");
    head->DefaultSkill = Placed("DefaultSkill", frame, {0, 1}, {150, -16}, {160, 24});
    Label(head->DefaultSkill.Get(), "Text", 16, TextAnchor::MiddleLeft)->SetText(Text("ui_skilltype_normal"));
    head->AwakenSkill = Placed("AwakenSkill", frame, {0, 1}, {150, -16}, {160, 24});
    Label(head->AwakenSkill.Get(), "Text", 16, TextAnchor::MiddleLeft)->SetText(Text("ui_skilltype_awaken"));
    head->SkillName = TextAt("SkillName", frame, {0, 1}, {150, -44}, {400, 36}, 24);
    // The old level and the arrow are separate objects and can be hidden, leaving AfterSkillLv
    // alone. That text hangs directly from the frame, so it is not affected by them.
    head->BeforeLvObj = Placed("BeforeLvObj", frame, {0, 1}, {150, -88}, {100, 36});
    head->BeforeSkillLv = Label(head->BeforeLvObj.Get(), "Text", 22, TextAnchor::MiddleLeft);
    head->LvArrow = Placed("LvArrow", frame, {0, 1}, {250, -88}, {40, 36});
    Label(head->LvArrow.Get(), "Text", 22, TextAnchor::MiddleCenter)->SetText(">");
    head->AfterSkillLv = TextAt("AfterSkillLv", frame, {0, 1}, {300, -88}, {120, 36}, 22);
    head->AfterSkillLv->SetColor(Theme::PrimaryButton);

    for (int index = 0; index < 3; ++index)
    {
        const std::string name = "Rank" + std::to_string(index);
        auto* rank = ButtonAt<UICharacterInfo_Skill_Popup_Rank>(
            name.c_str(), frame, {0, 1}, {16.0f + 64.0f * static_cast<float>(index), -150}, {60, 60}, Theme::InnerPanel);
        rank->SkillIndex = index;
        rank->SkillTypeImg = Picture(Placed("SkillTypeImg", &rank->GameObject(), {0.5f, 0.5f}, {0, 0}, {44, 44}), "");
        rank->Selected = Stretched("Selected", &rank->GameObject());
        Picture(rank->Selected.Get(), "Sprites/frame_selection");
        // Unlike the cards of the tab, the first rank starts highlighted. Code that opens the
        // popup on another rank must clear this one as well as set its own.
        rank->Selected->SetActive(index == 0);
    }
    GameObject* explain = Placed("Explain", frame, {0, 1}, {16, -220}, {728, 150});
    Fill(explain, Theme::InnerPanel);
    auto* text = explain->AddComponent<UICharacterInfo_Skill_Popup_Explain>();
    // The two columns hold the text before and after the upgrade: 10 to 360 and 370 to 720 in a
    // panel 728 wide. Wrapping keeps a long line from running into the other column.
    text->Before = TextAt("Before", explain, {0, 1}, {10, -6}, {350, 138}, 16, TextAnchor::UpperLeft);
    text->Before->SetWrap(true);
    text->After = TextAt("After", explain, {0, 1}, {370, -6}, {350, 138}, 16, TextAnchor::UpperLeft);
    text->After->SetWrap(true);
    text->After->SetColor(Theme::PrimaryButton);

    GameObject* costs = Placed("NeedMaterial", frame, {0, 1}, {16, -380}, {460, 124});
    auto* need = costs->AddComponent<UICharacterInfo_Skill_Popup_NeedMaterial>();
    // Three material rows take the left column, at 0, -44 and -88, and exactly fill the panel's
    // height (88 + 36 = 124). Gold goes in a second column at 236, 16 past the 220 wide rows.
    need->NeedMaterial1_Amount = AmountLine("NeedMaterial1", costs, {0, 0}, "Sprites/icon_item");
    need->NeedMaterial2_Amount = AmountLine("NeedMaterial2", costs, {0, -44}, "Sprites/icon_item");
    need->NeedMaterial3_Amount = AmountLine("NeedMaterial3", costs, {0, -88}, "Sprites/icon_item");
    need->Gold = AmountLine("Gold", costs, {236, 0}, "Sprites/icon_gold");

    auto* confirm = ButtonAt<UICharacterInfo_Skill_Popup_UpgradeButton>("Button_Upgrade", frame, {1, 0}, {-216, 16},
                                                                          {200, 70}, Theme::PrimaryButton);
    Label(&confirm->GameObject(), "Text", 22, TextAnchor::MiddleCenter)->SetText(Text("ui_skill_upgrade"));
    // The shade is created after the label so that it darkens the text too, and it starts hidden.
    // It is a separate overlay: showing it changes the button's look but not the button component
    // itself.
    confirm->Dim = Stretched("Dim", &confirm->GameObject());
    Fill(confirm->Dim.Get(), Theme::Shade(0.55f), true);
    confirm->Dim->SetActive(false);
    auto* close = ButtonAt<UIButtonExit>("Button_Close", frame, {1, 1}, {-56, -8}, {48, 48}, Theme::Slate);
    Label(&close->GameObject(), "Text", 22, TextAnchor::MiddleCenter)->SetText("X");
}

// Complete popup ----------------------------------------------------------------------------------

void BuildCompletePopup(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, Theme::Shade(0.55f), true);
    GameObject* frame = Frame("Frame", &root, {0.5f, 0.5f}, {0, 0}, {460, 360});
    // Its close plays the hide clip, then leaves the navigation's popup stack.
    ui_template::ShowHideClips(root, frame->Parent());
    TextAt("Title", frame, {0.5f, 1}, {0, -10}, {420, 40}, 26, TextAnchor::MiddleCenter)->SetText(Text("ui_skill_training_complete"));
    // The component goes on the root, beside UIWindowBase, whereas the upgrade popup keeps its
    // main component on the frame. A lookup on the window's own object therefore finds this one
    // directly.
    auto* popup = root.AddComponent<UILabSkillTrainingComplete>();
    popup->Image_SkillIcon = Picture(Placed("Image_SkillIcon", frame, {0.5f, 1}, {0, -60}, {96, 96}), "");
    popup->TMP_SkillName = TextAt("TMP_SkillName", frame, {0.5f, 1}, {0, -164}, {420, 36}, 22, TextAnchor::MiddleCenter);
    popup->TMP_SkillLevel = TextAt("TMP_SkillLevel", frame, {0.5f, 1}, {0, -204}, {420, 36}, 24, TextAnchor::MiddleCenter);
    popup->TMP_SkillLevel->SetColor(Theme::PrimaryButton);
    GameObject* detail = Placed("Button_Detail", frame, {0.5f, 0}, {-110, 20}, {180, 56});
    ButtonFace(detail, Theme::Slate);
    Label(detail, "Text", 20, TextAnchor::MiddleCenter)->SetText(Text("ui_skill_detail"));
    // Both buttons are plain ones handed to the popup component, with no click handler attached
    // here, so the component has to connect them. They sit 110 to either side of the centre and
    // are 180 wide, which leaves 40 between them.
    popup->Button_Detail = detail->AddComponent<engine::ui::Button>();
    GameObject* close = Placed("Button_Close", frame, {0.5f, 0}, {110, 20}, {180, 56});
    ButtonFace(close, Theme::PrimaryButton);
    Label(close, "Text", 20, TextAnchor::MiddleCenter)->SetText(Text("ui_ok"));
    popup->Button_Close = close->AddComponent<engine::ui::Button>();
}

} // namespace

// The only function here visible to other source files; the builders are handed over as callbacks
// and do not run at this point. Two keys are put together from names held by the classes, so they
// follow a rename. The key of the upgrade popup is a literal and must match, letter for letter,
// the path used to open it.
void RegisterSkillTemplates()
{
    engine::Templates::Register(std::string("UI/SubUI/") + UICharacterInfoTapHost::TapWindow3Name, BuildSkillTab);
    engine::Templates::Register("UI/UIPopDialog_SkillDetailView_Reinforce", BuildUpgradePopup);
    engine::Templates::Register(std::string("UI/") + UILabSkillTrainingComplete::PopupName, BuildCompletePopup);
}
