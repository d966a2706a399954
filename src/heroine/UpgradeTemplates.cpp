// The awakening and rebirth tabs of the heroine info window, their information popups and
// their result screens.

#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/skeleton/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "heroine/HeroineTemplates.h"
#include "heroine/UICharacterInfoTapHost.h"
#include "heroine/UICharacterInfo_Upgrade.h"
#include "heroine/UICharacterInfo_UpgradeParts.h"
#include "heroine/UICharacterInfo_Upgrade_AwakeResultValkyrieInfo.h"
#include "heroine/UICharacterInfo_Upgrade_AwakeResult_Button_Close.h"
#include "heroine/UICharacterInfo_Upgrade_AwakeResult_StatInfo.h"
#include "heroine/UICharacterInfo_Upgrade_Awaken.h"
#include "heroine/UICharacterInfo_Upgrade_AwakenInfo.h"
#include "heroine/UICharacterInfo_Upgrade_AwakenInfo_Button_Close.h"
#include "heroine/UICharacterInfo_Upgrade_Awaken_Button_Info.h"
#include "heroine/UICharacterInfo_Upgrade_Button_Awaken.h"
#include "heroine/UICharacterInfo_Upgrade_Button_Rebirth.h"
#include "heroine/UICharacterInfo_Upgrade_Rebirth.h"
#include "heroine/UICharacterInfo_Upgrade_RebirthInfo.h"
#include "heroine/UICharacterInfo_Upgrade_RebirthInfo_Button_Close.h"
#include "heroine/UICharacterInfo_Upgrade_RebirthResultValkyrieInfo.h"
#include "heroine/UICharacterInfo_Upgrade_RebirthResult_Button_Close.h"
#include "heroine/UICharacterInfo_Upgrade_RebirthResult_Info.h"
#include "heroine/UICharacterInfo_Upgrade_RebirthResult_PlayFxSound.h"
#include "heroine/UICharacterInfo_Upgrade_RebirthStat.h"
#include "heroine/UICharacterInfo_Upgrade_Rebirth_Button_Info.h"
#include "ui/UICommonCharacterSlot.h"
#include "ui/UICommonIllustImage.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIMaterialImage.h"
#include "ui/UIMaterialString.h"
#include "ui/UIWindowBase.h"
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
using ui_template::Picture;
using ui_template::Placed;
using ui_template::Stretched;
using namespace kit;

// Number of star states, "star1" to "star6", that StarAnimator builds for both result screens.
constexpr int StarSteps = 6;
// Shared by the two information popups and the ability lines of the awakening result. The layouts
// are sized for five: in the 460 high popup a sixth row would start at -370 and end at -416,
// running into the close button, whose top is 76 above the bottom edge, at -384. The stat lists of
// the rebirth screens have their own loops of five and do not follow this value.
constexpr int InfoRows = 5;

// Places a heroine card made from the common slot template and returns its slot component. Returns
// null when the template gives no object, and callers store the result unchecked, so a card field
// of a tab can be null. That template must therefore be available before a tab is built.
UICommonCharacterSlot* CardAt(const char* name, GameObject* parent, Vector2 anchor, Vector2 position)
{
    GameObject* card = engine::Templates::Instantiate("UI/CommonUI/UICommonCharacterSlot", parent);
    if (card == nullptr)
        return nullptr;
    card->SetName(name);
    RectTransform& rect = RectTransform::Of(*card);
    // Both anchors and the pivot take the same point, so the position is the distance between
    // matching corners. With {0, 1} and {30, -30} the card's top left corner sits 30 right of and
    // 30 below the parent's top left corner.
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetAnchoredPosition(position);
    // Set last and for each card alike, so the size does not depend on the one the template was
    // built with.
    rect.SetSizeDelta({150, 150});
    return card->GetComponent<UICommonCharacterSlot>();
}

/// The star clips "star1" to "star6" of a result screen: each lights the stars reached.
engine::skeleton::Animator* StarAnimator(GameObject* parent, Vector2 position)
{
    GameObject* stars = Stars(parent, {0.5f, 1}, position, 40);
    stars->SetName("StarAnimator");
    // Switched on explicitly, so the group is shown whatever state Stars leaves it in.
    stars->SetActive(true);
    auto* animator = stars->AddComponent<engine::skeleton::Animator>();
    // A resting state beside the star states. No trigger is added for it here, so only the star
    // states have one.
    animator->AddState("Idle", engine::skeleton::AnimationClip{"Idle", 0.0f, false, {}});
    for (int level = 1; level <= StarSteps; ++level)
    {
        // State, clip and trigger all share this one string, so level 3 is reached through the
        // trigger "star3". Code that fires a trigger must build the name the same way, counting
        // from 1 and not going past StarSteps.
        const std::string name = "star" + std::to_string(level);
        animator->AddState(name, engine::skeleton::AnimationClip{name, 1.0f, false, {}});
        animator->AddTrigger(name, name);
    }
    // Unscaled time keeps the star clips at their own pace when the game's time scale is changed.
    animator->SetUnscaledTime(true);
    return animator;
}

/// A full-screen popup with a dimmed backdrop and a framed window of `size`.
GameObject* PopupFrame(GameObject& root, Vector2 size)
{
    // The root covers the screen and carries the window component and the dim colour, while only
    // the frame takes `size`. The frame is what is returned: callers hang their widgets on it but
    // add their info component to the root.
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, Theme::Dim, true);
    return Frame("Frame", &root, {0.5f, 0.5f}, {0, 0}, size);
}

// `Close` is the button component of one particular window, so each window keeps its own closing
// behaviour while size and look stay common. It has to be named at the call, since no argument
// lets the compiler deduce it.
template <class Close> void CloseButton(GameObject* frame, Vector2 anchor, Vector2 position, const std::string& label)
{
    auto* close = ButtonAt<Close>("Button_Close", frame, anchor, position, {180, 56});
    Look("Look", &close->GameObject(), Theme::Slate, label, 20);
}

/// Rows of two texts (the ability or bonus per step) with their reached and unreached marks.
template <class Info> void InfoRowsOf(Info* info, GameObject* frame)
{
    // Works for any `Info` that has the lists Enables, Disables, AwakeInfos1 and AwakeInfos2. Each
    // pass appends one entry to all four, so index i means the same row in each of them. Calling
    // this twice on one component would append a second set of rows.
    for (int i = 0; i < InfoRows; ++i)
    {
        const std::string name = "Row" + std::to_string(i + 1);
        // Rows are 46 high at a pitch of 52, which leaves a gap of 6. The first starts at -110,
        // below the title at -72, and the fifth at -110 - 208 = -318.
        GameObject* row = Placed(name.c_str(), frame, {0, 1}, {20, -110.0f - 52.0f * i}, {520, 46});
        // The two marks fill the same area of the row, and neither is hidden here. Showing the
        // right one is left to the info component, which gets both through its lists.
        GameObject* enable = Stretched("Enable", row);
        Fill(enable, Theme::InnerPanel);
        GameObject* disable = Stretched("Disable", row);
        Fill(disable, Theme::Track);
        info->Enables.emplace_back(enable);
        info->Disables.emplace_back(disable);
        // The step number hangs on the row itself, so it stays visible whichever mark is switched
        // off. The two texts below are children of their marks and disappear with them.
        TextAt("Step", row, {0, 0.5f}, {10, 0}, {60, 40}, 18)->SetText(std::to_string(i + 1));
        info->AwakeInfos1.emplace_back(TextAt("Info1", enable, {0, 0.5f}, {70, 0}, {440, 40}, 17));
        info->AwakeInfos2.emplace_back(TextAt("Info2", disable, {0, 0.5f}, {70, 0}, {440, 40}, 17));
        // `back()` is the text added just above; only the unreached version gets the locked
        // colour.
        info->AwakeInfos2.back()->SetColor(Theme::AwakenStepLocked);
    }
}

// Awakening tab ---------------------------------------------------------------------------------

void BuildAwakenTab(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    auto* tab = root.AddComponent<UICharacterInfo_Upgrade>();
    tab->AwakenSprites = Numbered("mark_awaken_", AwakenSteps);

    // Everything that applies while a further awakening is possible hangs under this group, and
    // the final state under MaxAwaken, so the tab can swap the two with one switch each.
    GameObject* awaken = Stretched("Awaken", &root);
    tab->Awaken = awaken;
    tab->CharacterSlot1 = CardAt("CharacterSlot1", awaken, {0, 1}, {30, -30});
    tab->AwakenBadge = Picture(Placed("AwakenBadge", awaken, {0, 1}, {150, -30}, {40, 40}), "");

    GameObject* panel = Frame("AwakenCost", awaken, {0, 1}, {210, -30}, {420, 300});
    auto* cost = panel->AddComponent<UICharacterInfo_Upgrade_Awaken>();
    TextAt("MaxLevelTitle", panel, {0, 1}, {16, -10}, {380, 30}, 18)->SetText(Text("ui_awaken_max_level"));
    cost->PrevLevel = TextAt("PrevLevel", panel, {0, 1}, {16, -46}, {150, 40}, 26);
    TextAt("Arrow", panel, {0, 1}, {170, -46}, {60, 40}, 26, TextAnchor::MiddleCenter)->SetText("->");
    cost->NextLevel = TextAt("NextLevel", panel, {0, 1}, {240, -46}, {150, 40}, 26);
    cost->NextLevel->SetColor(Theme::PrimaryButton);
    cost->AwakenNotice = TextAt("AwakenNotice", panel, {0, 1}, {16, -96}, {390, 60}, 17);
    GameObject* materials = Placed("Materials", panel, {0, 0}, {10, 20}, {400, 110});
    // Slot and count of a material are appended together, so both lists must be read with the same
    // index. Cells are 96 wide at a pitch of 100: the fourth starts at 300 and ends at 396, just
    // inside the 400 wide parent.
    for (int i = 0; i < 4; ++i)
    {
        const std::string name = "Material" + std::to_string(i + 1);
        GameObject* cell = Placed(name.c_str(), materials, {0, 0.5f}, {100.0f * i, 0}, {96, 110});
        cost->MaterialSlots.emplace_back(RewardAt(cell, {20, 16}));
        cost->MaterialValues.emplace_back(AmountAt("Count", cell, {10, -38}));
    }

    // No colour is passed for the button itself, because its faces belong to the child groups
    // Normal and MaxLevelNotcie. Both, and the Disable cover, fill the same body, so which of them
    // are active decides how the button looks.
    auto* button = ButtonAt<UICharacterInfo_Upgrade_Button_Awaken>("Button_Awaken", awaken, {1, 0}, {-30, 30},
                                                                     {260, 100});
    GameObject* body = &button->GameObject();
    button->Normal = Stretched("Normal", body);
    // GoldBack keeps the result of SteadyCostLook for the face of the Normal group, so the
    // component can reach the background behind the gold cost.
    button->GoldBack = SteadyCostLook(ButtonFace(button->Normal.Get(), Theme::PrimaryButton, false));
    TextAt("Label", button->Normal.Get(), {0.5f, 1}, {0, -8}, {240, 40}, 24, TextAnchor::MiddleCenter)
        ->SetText(Text("ui_awaken_button"));
    Picture(Placed("GoldIcon", button->Normal.Get(), {0, 0}, {40, 14}, {32, 32}), "Sprites/icon_gold");
    button->GoldValue = AmountAt("GoldValue", button->Normal.Get(), {80, -20});
    button->Disable = Stretched("Disable", body);
    Fill(button->Disable.Get(), Theme::Dim);
    // The button starts in its normal look: this cover and the level notice below are built in
    // full and then hidden, until the component shows them.
    button->Disable->SetActive(false);
    button->MaxLevelNotcie = Stretched("MaxLevelNotcie", body);
    ButtonFace(button->MaxLevelNotcie.Get(), Theme::Slate, false);
    TextAt("Text", button->MaxLevelNotcie.Get(), {0.5f, 0.5f}, {0, 0}, {240, 90}, 18, TextAnchor::MiddleCenter)
        ->SetText(Text("ui_awaken_need_max_level"));
    button->MaxLevelNotcie->SetActive(false);

    // Attached to the root and not to the Awaken group, so the information popup can still be
    // opened when the heroine is fully awakened and that group is hidden.
    auto* info = ButtonAt<UICharacterInfo_Upgrade_Awaken_Button_Info>("Button_Info", &root, {0, 0}, {30, 30},
                                                                      {180, 56});
    Look("Look", &info->GameObject(), Theme::Slate, Text("ui_awaken_info"));

    GameObject* max = Stretched("MaxAwaken", &root);
    tab->MaxAwaken = max;
    tab->CharacterSlot2 = CardAt("CharacterSlot2", max, {0.5f, 1}, {0, -60});
    TextAt("MaxText", max, {0.5f, 1}, {0, -240}, {600, 60}, 26, TextAnchor::MiddleCenter)
        ->SetText(Text("ui_awaken_max"));
    // Both groups start shown, so that the widgets in them hear the first heroine; the root
    // then hides the one that does not apply.
}

void BuildAwakenInfo(GameObject& root)
{
    // The frame belongs to the popup's looks; the component goes on the root, next to the window
    // component that PopupFrame added.
    GameObject* frame = PopupFrame(root, {560, 460});
    auto* info = root.AddComponent<UICharacterInfo_Upgrade_AwakenInfo>();
    info->GradeMarkSprites = Numbered("mark_grade_", Grades);
    info->AwakenSprites = Numbered("mark_awaken_", AwakenSteps);
    info->GradeIcon = Picture(Placed("GradeIcon", frame, {0, 1}, {20, -20}, {48, 48}), "");
    info->AwakeMark = Picture(Placed("AwakeMark", frame, {0, 1}, {76, -20}, {48, 48}), "");
    info->ValkyrieName = TextAt("ValkyrieName", frame, {0, 1}, {136, -20}, {400, 48}, 24);
    TextAt("Title", frame, {0, 1}, {20, -72}, {520, 30}, 18)->SetText(Text("ui_awaken_info"));
    InfoRowsOf(info, frame);
    CloseButton<UICharacterInfo_Upgrade_AwakenInfo_Button_Close>(frame, {0.5f, 0}, {-90, 20}, Text("ui_ok"));
}

void BuildAwakenResult(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, Theme::Backdrop, true);
    auto* result = root.AddComponent<UICharacterInfo_Upgrade_AwakeResultValkyrieInfo>();
    // The picture is anchored to the left edge and the panel to the right edge, so on a wider
    // screen the space between them grows and neither changes size.
    GameObject* illust = Placed("Illust", &root, {0, 0.5f}, {60, 0}, {480, 640});
    result->Illust = UICommonIllustImage::AddTo(*illust);
    GameObject* panel = Frame("Panel", &root, {1, 0.5f}, {-60, 0}, {600, 560});
    TextAt("Title", panel, {0.5f, 1}, {0, -16}, {560, 44}, 30, TextAnchor::MiddleCenter)
        ->SetText(Text("ui_awaken_complete"));
    result->ValkyrieName = TextAt("ValkyrieName", panel, {0.5f, 1}, {0, -66}, {560, 40}, 26, TextAnchor::MiddleCenter);
    result->AwakeSprites = Numbered("mark_awaken_", AwakenSteps);
    result->AwakeMark = Picture(Placed("AwakeMark", panel, {0.5f, 1}, {0, -116}, {64, 64}), "");
    result->AwakeAnimator = StarAnimator(panel, {0, -190});
    // These are single lines without reached and unreached marks, so only AwakeInfos1 is filled.
    // They start at -246 and step by 34, which puts the fifth at -382, above the power line near
    // the panel's bottom.
    for (int i = 0; i < InfoRows; ++i)
    {
        const std::string name = "AwakeInfo" + std::to_string(i + 1);
        engine::ui::Text* line = TextAt(name.c_str(), panel, {0.5f, 1}, {0, -246.0f - 34.0f * i}, {540, 32}, 17);
        result->AwakeInfos1.emplace_back(line);
    }
    // The power total has its own component on the panel, separate from the result component on
    // the root that fills name, picture and stars.
    auto* power = panel->AddComponent<UICharacterInfo_Upgrade_AwakeResult_StatInfo>();
    TextAt("PowerTitle", panel, {0, 0}, {30, 90}, {200, 40}, 20)->SetText(Text("ui_power"));
    power->TotalPower = TextAt("TotalPower", panel, {0, 0}, {230, 90}, {300, 40}, 26);
    power->TotalPower->SetColor(Theme::PrimaryButton);
    CloseButton<UICharacterInfo_Upgrade_AwakeResult_Button_Close>(panel, {0.5f, 0}, {-90, 20}, Text("ui_ok"));
}

// Rebirth tab -----------------------------------------------------------------------------------

UICharacterInfo_Upgrade_RebirthStat* StatLine(GameObject* parent, int index, float y)
{
    // `index` counts from 0 while the object names count from 1, so index 0 becomes "Stat1". The
    // same row serves the rebirth tab and the rebirth result.
    const std::string name = "Stat" + std::to_string(index + 1);
    GameObject* row = Placed(name.c_str(), parent, {0, 1}, {10, y}, {580, 38});
    Fill(row, Theme::InnerPanel);
    auto* line = row->AddComponent<UICharacterInfo_Upgrade_RebirthStat>();
    // Each row holds the full list of icon paths. The list counts from 0 and the file names from
    // 1, so the path ending in 3 is at position 2.
    for (int stat = 1; stat <= 10; ++stat)
        line->StatIcons.push_back("Sprites/icon_stat_" + std::to_string(stat));
    line->StatIcon = Picture(Placed("StatIcon", row, {0, 0.5f}, {6, 0}, {30, 30}), "");
    line->StatName = TextAt("StatName", row, {0, 0.5f}, {44, 0}, {200, 34}, 18);
    // Old and new value are right aligned in columns of equal width, so their digits line up from
    // row to row. The old value ends at 250 + 130 = 380, just before the arrow at 384.
    line->PrevStatValue = TextAt("PrevStatValue", row, {0, 0.5f}, {250, 0}, {130, 34}, 18, TextAnchor::MiddleRight);
    TextAt("Arrow", row, {0, 0.5f}, {384, 0}, {50, 34}, 18, TextAnchor::MiddleCenter)->SetText("->");
    line->NextStatValue = TextAt("NextStatValue", row, {0, 0.5f}, {436, 0}, {130, 34}, 18, TextAnchor::MiddleRight);
    line->NextStatValue->SetColor(Theme::PrimaryButton);
    return line;
}

void BuildRebirthTab(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    auto* tab = root.AddComponent<UICharacterInfo_Upgrade_Rebirth>();
    // Only the cards, the material and the rebirth button belong to Normal. The stats, the notice
    // and the information button hang on the root further down and stay when Normal gives way to
    // Max.
    GameObject* normal = Stretched("Normal", &root);
    tab->Normal = normal;
    tab->PreCharacter = CardAt("PreCharacter", normal, {0, 1}, {60, -20});
    TextAt("Arrow", normal, {0, 1}, {230, -70}, {80, 50}, 30, TextAnchor::MiddleCenter)->SetText("->");
    tab->NextCharacter = CardAt("NextCharacter", normal, {0, 1}, {320, -20});
    GameObject* material = Placed("Material", normal, {1, 1}, {-20, -30}, {130, 140});
    Fill(material, Theme::InnerPanel);
    tab->Material = RewardAt(material, {36, 16});
    tab->MaterialCount = AmountAt("MaterialCount", material, {36, -44});

    auto* button = ButtonAt<UICharacterInfo_Upgrade_Button_Rebirth>("Button_Rebirth", normal, {1, 0}, {-20, 20},
                                                                      {220, 80}, Theme::PrimaryButton);
    TextAt("Label", &button->GameObject(), {0.5f, 0.5f}, {0, 0}, {200, 60}, 24, TextAnchor::MiddleCenter)
        ->SetText(Text("ui_rebirth_button"));
    // The cover is a child of the button, stretched over all of it, and starts hidden so that the
    // button first appears usable.
    button->Disable = Stretched("Disable", &button->GameObject());
    Fill(button->Disable.Get(), Theme::Dim);
    button->Disable->SetActive(false);

    GameObject* max = Stretched("Max", &root);
    tab->Max = max;
    tab->MaxCharacter = CardAt("MaxCharacter", max, {0.5f, 1}, {0, -20});
    TextAt("MaxText", max, {0.5f, 1}, {0, -176}, {600, 40}, 22, TextAnchor::MiddleCenter)
        ->SetText(Text("ui_rebirth_max"));
    // Here the final group starts hidden and Normal shown, unlike the awakening tab, where both
    // groups start shown.
    max->SetActive(false);

    GameObject* stats = Placed("Stats", &root, {0, 1}, {20, -210}, {600, 220});
    // Rows are 38 high at a pitch of 42; the fifth starts 168 down and ends at 206, within the 220
    // high area. The order of the calls fixes the order in the list, so entry 0 is the top row.
    for (int i = 0; i < 5; ++i)
        tab->Stats.emplace_back(StatLine(stats, i, -42.0f * i));
    tab->RebirthNoticeBox = Placed("RebirthNoticeBox", &root, {0, 0}, {20, 110}, {380, 60});
    Fill(tab->RebirthNoticeBox.Get(), Theme::Slate);
    // The text is a child of the box, so hiding RebirthNoticeBox hides the notice with it.
    tab->RebirthNotice = TextAt("RebirthNotice", tab->RebirthNoticeBox.Get(), {0.5f, 0.5f}, {0, 0}, {360, 56}, 17);

    auto* info = ButtonAt<UICharacterInfo_Upgrade_Rebirth_Button_Info>("Button_Info", &root, {0, 0}, {20, 30},
                                                                       {180, 56});
    Look("Look", &info->GameObject(), Theme::Slate, Text("ui_rebirth_info"));
}

void BuildRebirthInfo(GameObject& root)
{
    GameObject* frame = PopupFrame(root, {560, 460});
    auto* info = root.AddComponent<UICharacterInfo_Upgrade_RebirthInfo>();
    info->GradeMarkSprites = Numbered("mark_grade_", Grades);
    info->GradeIcon = Picture(Placed("GradeIcon", frame, {0, 1}, {20, -20}, {48, 48}), "");
    // This popup shows the heroine's stars at the right edge where the awakening popup has an
    // awakening mark beside the grade icon.
    info->Stars = Stars(frame, {1, 1}, {-20, -30}, 28);
    info->ValkyrieName = TextAt("ValkyrieName", frame, {0, 1}, {76, -20}, {300, 48}, 24);
    TextAt("Title", frame, {0, 1}, {20, -72}, {520, 30}, 18)->SetText(Text("ui_rebirth_info"));
    InfoRowsOf(info, frame);
    CloseButton<UICharacterInfo_Upgrade_RebirthInfo_Button_Close>(frame, {0.5f, 0}, {-90, 20}, Text("ui_ok"));
}

void BuildRebirthResult(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, Theme::Backdrop, true);
    auto* result = root.AddComponent<UICharacterInfo_Upgrade_RebirthResultValkyrieInfo>();
    // A component of its own on the root, whose pointer is not kept: nothing built here needs to
    // be wired into it.
    root.AddComponent<UICharacterInfo_Upgrade_RebirthResult_PlayFxSound>();
    GameObject* illust = Placed("Illust", &root, {0, 0.5f}, {60, 0}, {480, 640});
    result->Illust = UICommonIllustImage::AddTo(*illust);
    GameObject* panel = Frame("Panel", &root, {1, 0.5f}, {-40, 0}, {620, 600});
    TextAt("Title", panel, {0.5f, 1}, {0, -16}, {560, 44}, 30, TextAnchor::MiddleCenter)
        ->SetText(Text("ui_rebirth_complete"));
    result->ValkyrieName = TextAt("ValkyrieName", panel, {0.5f, 1}, {0, -66}, {560, 40}, 26, TextAnchor::MiddleCenter);
    result->RebirthAnimator = StarAnimator(panel, {0, -116});
    TextAt("PowerTitle", panel, {0, 1}, {30, -170}, {200, 40}, 20)->SetText(Text("ui_power"));
    result->Power = TextAt("Power", panel, {0, 1}, {230, -170}, {300, 40}, 26);
    result->Power->SetColor(Theme::PrimaryButton);
    GameObject* stats = Placed("Stats", panel, {0, 1}, {10, -220}, {600, 220});
    // Built by the same StatLine and with the same pitch as in the tab, so a change to the row
    // layout affects both screens.
    for (int i = 0; i < 5; ++i)
        result->Stats.emplace_back(StatLine(stats, i, -42.0f * i));
    // The notice component sits on the panel, not on the box it controls, so it stays active when
    // NoticeBox is switched off.
    auto* notice = panel->AddComponent<UICharacterInfo_Upgrade_RebirthResult_Info>();
    notice->NoticeBox = Placed("NoticeBox", panel, {0.5f, 0}, {0, 90}, {560, 50});
    Fill(notice->NoticeBox.Get(), Theme::Slate);
    notice->Notice1 = TextAt("Notice1", notice->NoticeBox.Get(), {0.5f, 0.5f}, {0, 0}, {540, 46}, 17);
    CloseButton<UICharacterInfo_Upgrade_RebirthResult_Button_Close>(panel, {0.5f, 0}, {-90, 20}, Text("ui_ok"));
}

} // namespace

// Ties each template path to the function that fills its root object. The builders are local to
// this file, so this is the only way to reach them, and it must run before any of these windows is
// created.
void RegisterUpgradeTemplates()
{
    // Tabs live under "UI/SubUI/", popups and result screens under "UI/". The names come from
    // constants of the classes, so a renamed window changes its path here too. Wrapping the prefix
    // in std::string makes + join the texts even when the constant is a plain character pointer.
    engine::Templates::Register(std::string("UI/SubUI/") + UICharacterInfoTapHost::TapWindow5Name, BuildAwakenTab);
    engine::Templates::Register(std::string("UI/SubUI/") + UICharacterInfoTapHost::TapWindow6Name, BuildRebirthTab);
    engine::Templates::Register(std::string("UI/") + UICharacterInfo_Upgrade_AwakenInfo::PopupName, BuildAwakenInfo);
    engine::Templates::Register(std::string("UI/") + UICharacterInfo_Upgrade_RebirthInfo::PopupName, BuildRebirthInfo);
    // The names of the result screens are held by the tab components and not by the result
    // components, unlike those of the information popups, which carry their own PopupName.
    engine::Templates::Register(std::string("UI/") + UICharacterInfo_Upgrade::ResultName, BuildAwakenResult);
    engine::Templates::Register(std::string("UI/") + UICharacterInfo_Upgrade_Rebirth::ResultName, BuildRebirthResult);
}
