/*
 * Builds the arena lobby and the grade reward board in code, as trees of placed objects whose
 * components get references to the parts they will drive. Registration at the end ties each
 * builder to a template name; a builder gets an empty root, adds the window parts to it and calls
 * smaller builders for the panels. Data is not read here: icons start without a sprite, values
 * without text, and state-dependent parts start inactive until their component shows them.
 * Positions are fixed numbers, so neighbouring panels, rows and slots depend on each other's
 * sizes.
 */
#include "pvp/PvPTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "ui/kit/WidgetParts.h"
#include "pvp/UIPvP_Button_History.h"
#include "pvp/UIPvP_Button_PvPShop.h"
#include "pvp/UIPvP_Button_Ranking.h"
#include "pvp/UIPvP_Button_ReflashButton.h"
#include "pvp/UIPvP_Button_SeasonBuff.h"
#include "pvp/UIPvP_Button_SeasonEnd.h"
#include "pvp/UIPvP_Button_TeamSetting.h"
#include "pvp/UIPvP_Button_WeeklyRewardInfo.h"
#include "pvp/UIPvP_TeamInfo.h"
#include "pvp/UIPvP_WeeklyReward_List.h"
#include "pvp/UIPvP_WeeklyReward_List_Item.h"
#include "pvp/UIPvPInfo.h"
#include "pvp/UIPvPInfoTeam.h"
#include "pvp/UIPvPWindow.h"
#include "pvp/UIPvP_Enemy_Info.h"
#include "pvp/UIPvPEnemySlot.h"
#include "pvp/UIPvPEnemySlot_Button_FightButton.h"
#include "pvp/UIPvPEnemySlot_Button_SweepButton.h"
#include "pvp/UIPvPOpponents.h"
#include "ui/kit/ListTemplateParts.h"
#include "ui/kit/PopupTemplateParts.h"
#include "ui/UICommonCharacterSlot.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIProgressBarBase.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/UIWindowBackButton.h"
#include "ui/UIWindowBase.h"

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

// Used both by the board's list, which looks its rows up by this name, and by the registration
// below; the two must stay the same or the list finds no row.
constexpr const char* RewardRowTemplate = "UI/CommonUI/UIPvP_WeeklyReward_List_Item";

// Instantiates a shared widget and forces it to `size`, unlike ScaledWidget, which keeps the
// widget's own layout and scales it. Gives null when the template is missing, so callers must
// accept an empty result.
template <class C> C* CommonWidget(const char* templateName, GameObject* parent, Vector2 anchor, Vector2 position,
                                   Vector2 size)
{
    GameObject* o = engine::Templates::Instantiate(templateName, parent);
    if (o == nullptr)
        return nullptr;
    RectTransform& rect = RectTransform::Of(*o);
    // Both anchors and the pivot sit on one point, so `position` is the offset of that same corner
    // of the widget from the parent's, and `size` is its full size rather than a margin.
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return o->GetComponent<C>();
}

/// A reward slot `size` across: the common slot's own 110 units drawn scaled down, so that its
/// icon and count stay inside it.
UICommonRewardSlot* RewardSlot(GameObject* parent, Vector2 position, float size)
{
    // The factor is the wanted width over the slot's own: 54 gives about 0.49 and 76 about 0.69.
    // The anchor is the parent's left edge at half height, so a y of 0 centres the slot
    // vertically.
    GameObject* o = pvp_template::ScaledWidget("UI/CommonUI/UICommonRewardSlot", parent, {0, 0.5f}, position,
                                               size / 110.0f);
    return o != nullptr ? o->GetComponent<UICommonRewardSlot>() : nullptr;
}

// The standing panel ----------------------------------------------------------------------------

void BuildStanding(GameObject& root)
{
    // The component sits on the holder and the visible parts under `Window`, so the window can be
    // switched off while the component's own object stays active.
    GameObject* holder = Placed("UIPvPInfo", &root, {0, 1}, {20, -76}, {380, 330});
    auto* info = holder->AddComponent<UIPvPInfo>();
    GameObject* window = Stretched("Window", holder);
    info->Window = window;

    auto* team = ButtonAt<UIPvPInfoTeam>("UIPvPInfoTeam", window, {0, 1}, {0, 0}, {380, 330});
    GameObject* panel = Frame("Panel", &team->GameObject(), {0, 1}, {0, 0}, {380, 330});
    team->Window = panel;
    team->RankGradeIcon = Picture(Placed("RankGradeIcon", panel, {0, 1}, {14, -14}, {96, 96}), "");
    team->RankGrade = TextAt("RankGrade", panel, {0, 1}, {124, -14}, {240, 32}, 24);
    TextAt("RankTitle", panel, {0, 1}, {124, -52}, {80, 26}, 16)->SetText(Text("ui_pvp_rank"));
    team->Rank = TextAt("Rank", panel, {0, 1}, {204, -52}, {160, 26}, 18);
    Picture(Placed("PowerIcon", panel, {0, 1}, {124, -84}, {24, 24}), "Sprites/icon_power");
    team->Power = TextAt("Power", panel, {0, 1}, {154, -82}, {210, 28}, 18);

    team->PvPPoint = TextAt("PvPPoint", panel, {0, 1}, {14, -120}, {352, 26}, 17, TextAnchor::MiddleRight);
    GameObject* bar = Placed("PointBar", panel, {0, 1}, {14, -150}, {352, 14});
    Fill(bar, Theme::Track);
    GameObject* fill = Stretched("Fill", bar);
    Fill(fill, Theme::PointsBar);
    // The bar is a scrollbar used for display only: the fill is its handle, it takes no input, and
    // it starts at 0 until the points are known.
    auto* scrollbar = bar->AddComponent<engine::ui::Scrollbar>();
    scrollbar->SetHandleRect(&RectTransform::Of(*fill));
    scrollbar->SetInteractable(false);
    scrollbar->SetValue(0.0f);
    team->PointBar = bar->AddComponent<UIProgressBarBase>();

    TextAt("RewardTitle", panel, {0, 1}, {14, -172}, {352, 24}, 15)->SetText(Text("ui_pvp_grade_reward"));
    GameObject* rewards = Placed("MyRewards", panel, {0, 1}, {14, -198}, {352, 56});
    for (int i = 0; i < 6; ++i)
    {
        // Slots stand 58 apart, 54 wide with a gap of 4: the sixth starts at 290 and ends at 344,
        // inside the holder's 352. A seventh would start at 348 and run out of it.
        UICommonRewardSlot* slot = RewardSlot(rewards, {58.0f * static_cast<float>(i), 0}, 54);
        // Drawn at half size, the counts of these small slots take a larger font to stay
        // legible; a "15,000" still fits its own slot.
        if (engine::ui::Text* count = slot ? slot->Count.Get() : nullptr)
            count->SetFontSize(26);
        // Added even when the template was missing, so that an index in `MyRewards` still matches
        // the place on the panel; readers must allow for an empty entry.
        team->MyRewards.emplace_back(slot);
    }

    team->RemainTime = TextAt("RemainTime", panel, {0, 0}, {14, 14}, {352, 28}, 16);
    auto* seasonEnd = LabelButton<UIPvP_Button_SeasonEnd>("SeasonEndButton", panel, {1, 0}, {-10, 50}, {150, 40},
                                                          Theme::Fight, Text("ui_pvp_season_end"), 16);
    // Hidden from the start; the panel's component gets the object itself, not the button
    // component, to switch it on.
    team->SeasonEndButton = Inactive(&seasonEnd->GameObject());
}

// The team summary ------------------------------------------------------------------------------

void BuildTeamRow(GameObject* panel, const char* title, float y, std::vector<engine::Ref<UICommonCharacterSlot>>& slots,
                  engine::Ref<engine::ui::Text>& power)
{
    // `title` is both the object's name and the text key of the caption. `y` is the top of the
    // row, measured downwards from the panel's top as a negative number, and the slots hang 28
    // below it. `slots` and `power` are filled for the caller.
    TextAt(title, panel, {0, 1}, {14, y}, {200, 24}, 16)->SetText(Text(title));
    Picture(Placed("PowerIcon", panel, {0, 1}, {220, y}, {22, 22}), "Sprites/icon_power");
    power = TextAt("Power", panel, {0, 1}, {246, y}, {120, 24}, 16);
    for (int i = 0; i < 4; ++i)
        slots.emplace_back(CommonWidget<UICommonCharacterSlot>("UI/CommonUI/UICommonCharacterSlot", panel, {0, 1},
                                                               {14.0f + 88.0f * static_cast<float>(i), y - 28},
                                                               {80, 80}));
}

void BuildTeamSummary(GameObject& root)
{
    // The top at -418 follows from the standing panel above: it starts at -76, is 330 high and
    // leaves a gap of 12. A change to that panel's height has to move this one too.
    GameObject* panel = Frame("UIPvP_TeamInfo", &root, {0, 1}, {20, -418}, {380, 222});
    auto* info = panel->AddComponent<UIPvP_TeamInfo>();
    BuildTeamRow(panel, "ui_pvp_attack_team", -6, info->AttackTeam, info->AttactTeamPower);
    // The second row starts where the first ends: -6 less 28 for the caption and 80 for the slots
    // is -114. By the same sum this row ends at -222, exactly the panel's height.
    BuildTeamRow(panel, "ui_pvp_defense_team", -114, info->DefenseTeam, info->DefenseTeamPower);
}

// The opponents ---------------------------------------------------------------------------------

void BuildCard(UIPvPCardBase* card, GameObject* o)
{
    // Fills only the parts that the card's base class holds, so it works for any card derived from
    // it; the caller adds the parts of its own type. The guild name has a group of its own so that
    // its line can be hidden as a whole.
    card->GuildNameGroup = Placed("GuildNameGroup", o, {0, 1}, {0, -34}, {250, 24});
    card->GuildName = TextAt("GuildName", card->GuildNameGroup.Get(), {0, 1}, {0, 0}, {250, 24}, 15);
    card->Name = TextAt("Name", o, {0, 1}, {0, 0}, {250, 32}, 20);
    card->Level = TextAt("Level", o, {1, 1}, {0, 0}, {70, 32}, 16, TextAnchor::MiddleRight);
    Picture(Placed("PowerIcon", o, {0, 1}, {0, -64}, {22, 22}), "Sprites/icon_power");
    card->TotalPowers = TextAt("TotalPowers", o, {0, 1}, {26, -62}, {150, 26}, 18);
    for (int k = 0; k < 3; ++k)
    {
        const std::string name = "TeamPower" + std::to_string(k);
        GameObject* group = Placed(name.c_str(), o, {0, 1}, {0, -92.0f - 22.0f * static_cast<float>(k)}, {250, 22});
        // The two lists run in parallel: entry k of `TeamPowers` is the line's object, to show or
        // hide, and entry k of `TeamPowerTexts` is the text inside it. Both must grow together.
        card->TeamPowers.emplace_back(group);
        card->TeamPowerTexts.emplace_back(TextAt("Text", group, {0, 1}, {0, 0}, {250, 22}, 14));
    }
}

void BuildEnemySlot(GameObject* parent, int index)
{
    const std::string name = "UIPvPEnemySlot" + std::to_string(index);
    // Each slot is 272 wide with a gap of 12, so they start at 0, 284 and 568, and the third ends
    // at 840 within the 844 of the lobby's holder.
    GameObject* holder = Placed(name.c_str(), parent, {0, 1}, {284.0f * static_cast<float>(index), 0}, {272, 500});
    auto* slot = holder->AddComponent<UIPvPEnemySlot>();
    // The slot's zero-based place in the row, the only thing that tells the otherwise equal slots
    // apart when they are built.
    slot->Index = index;
    GameObject* window = Frame("Window", holder, {0, 1}, {0, 0}, {272, 500});
    slot->Window = window;
    GameObject* illustArea = Placed("IllustArea", window, {0.5f, 1}, {0, -6}, {260, 270});
    Fill(illustArea, Theme::InnerPanel);
    Fill(Stretched("IllustMask", illustArea), engine::Color::Clear());
    slot->Illust = Picture(Stretched("Illust", illustArea), "");
    // It overlaps the corner of the picture area, so it is created after that area, as a later
    // sibling.
    slot->RankGradeIcon = Picture(Placed("RankGradeIcon", window, {0, 1}, {8, -8}, {64, 64}), "");

    GameObject* cardObject = Placed("PvPUserInfo", window, {0, 1}, {10, -284}, {252, 150});
    auto* card = cardObject->AddComponent<UIPvP_Enemy_Info>();
    BuildCard(card, cardObject);
    card->Point = TextAt("Point", cardObject, {1, 1}, {0, -62}, {100, 26}, 18, TextAnchor::MiddleRight);
    card->GradeText = TextAt("GradeText", cardObject, {1, 1}, {0, -34}, {120, 24}, 15, TextAnchor::MiddleRight);
    slot->PvPUserInfo = card;

    // Fight and sweep take the same place and size, and both end up inactive below, so the slot
    // should show at most one of them at a time.
    auto* fight = LabelButton<UIPvPEnemySlot_Button_FightButton>("FightButton", window, {0.5f, 0}, {0, 10}, {240, 52},
                                                                 Theme::Fight, Text("ui_pvp_fight"), 20);
    auto* sweep = LabelButton<UIPvPEnemySlot_Button_SweepButton>("SweepButton", window, {0.5f, 0}, {0, 10}, {240, 52},
                                                                 Theme::Sweep, Text("ui_pvp_sweep"), 20);
    // The casts are needed because a braced list must have one element type, and the two buttons
    // are different classes with a common base.
    for (UIPvPEnemySlot_Button* button : {static_cast<UIPvPEnemySlot_Button*>(fight),
                                          static_cast<UIPvPEnemySlot_Button*>(sweep)})
    {
        button->Slot = slot;
        // Each button gets its own cover as a child, so the cover appears and vanishes with its
        // button. The size repeats the button's own 240 by 52.
        button->Disable = pvp_template::FoughtCover(button->GameObject(), {240, 52});
    }
    slot->FightButton = Inactive(&fight->GameObject());
    slot->SweepButton = Inactive(&sweep->GameObject());
}

// The buttons -----------------------------------------------------------------------------------

void BuildButtons(GameObject& root)
{
    GameObject* row = Placed("Buttons", &root, {0, 0}, {160, 20}, {1100, 56});
    float x = 0;
    // Hands out the x of the next button and moves on by its width plus 10: 200 gives 0, the
    // following 150 gives 210, then 370. Calls must follow the order on screen, and the width
    // passed must equal the button's. The last button ends at 1070 of the row's 1100.
    const auto next = [&x](float width) {
        const float at = x;
        x += width + 10;
        return Vector2{at, 0};
    };
    auto* refresh = ButtonAt<UIPvP_Button_ReflashButton>("UIPvP_Button_ReflashButton", row, {0, 0.5f}, next(200),
                                                         {200, 56}, Theme::Slate);
    GameObject* refreshObject = &refresh->GameObject();
    TextAt("Title", refreshObject, {0, 1}, {10, -2}, {180, 26}, 17)->SetText(Text("ui_pvp_refresh"));
    // `Free` and `Gold` lie on the same spot under the title and both start hidden; showing both
    // would print one over the other.
    refresh->Free = Inactive(Placed("Free", refreshObject, {0, 0}, {10, 2}, {180, 26}));
    TextAt("Text", refresh->Free.Get(), {0, 0}, {0, 0}, {180, 26}, 16)->SetText(Text("ui_free"));
    refresh->Gold = Inactive(Placed("Gold", refreshObject, {0, 0}, {10, 2}, {180, 26}));
    Picture(Placed("GoldIcon", refresh->Gold.Get(), {0, 0.5f}, {0, 0}, {22, 22}), "Sprites/icon_gold");
    refresh->GoldValue = TextAt("GoldValue", refresh->Gold.Get(), {0, 0.5f}, {28, 0}, {150, 26}, 16);
    // Created after the labels and stretched over the whole button, so that it dims them as well
    // once shown.
    refresh->Disable = Inactive(Stretched("Disable", refreshObject));
    Fill(refresh->Disable.Get(), Theme::Dim, true);

    LabelButton<UIPvP_Button_TeamSetting>("UIPvP_Button_TeamSetting", row, {0, 0.5f}, next(150), {150, 56},
                                          Theme::Blue, Text("ui_pvp_team_setting"));
    LabelButton<UIPvP_Button_Ranking>("UIPvP_Button_Ranking", row, {0, 0.5f}, next(120), {120, 56}, Theme::Slate,
                                      Text("ui_pvp_ranking"));
    LabelButton<UIPvP_Button_History>("UIPvP_Button_History", row, {0, 0.5f}, next(120), {120, 56}, Theme::Slate,
                                      Text("ui_pvp_history"));
    LabelButton<UIPvP_Button_PvPShop>("UIPvP_Button_PvPShop", row, {0, 0.5f}, next(120), {120, 56}, Theme::Slate,
                                      Text("ui_pvp_shop"));
    LabelButton<UIPvP_Button_SeasonBuff>("UIPvP_Button_SeasonBuff", row, {0, 0.5f}, next(140), {140, 56}, Theme::Slate,
                                         Text("ui_pvp_season_buff"));
    LabelButton<UIPvP_Button_WeeklyRewardInfo>("UIPvP_Button_WeeklyRewardInfo", row, {0, 0.5f}, next(160),
                                               {160, 56}, Theme::Slate, Text("ui_pvp_grade_reward"));
}

void BuildLobby(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, Theme::Backdrop, true);
    root.AddComponent<UIPvPWindow>();
    GameObject* title = Frame("Title", &root, {0, 1}, {20, -12}, {360, 52});
    TextAt("TitleText", title, {0.5f, 0.5f}, {0, 0}, {340, 48}, 26, TextAnchor::MiddleCenter)
        ->SetText(Text("ui_pvp_title"));
    BuildStanding(root);
    BuildTeamSummary(root);
    // The column starts at 420, 20 to the right of the left panels, which span 20 to 400, and
    // shares its top of -76 with the standing panel.
    GameObject* enemies = Placed("Enemies", &root, {0, 1}, {420, -76}, {844, 500});
    for (int i = 0; i < 3; ++i)
        BuildEnemySlot(enemies, i);
    BuildButtons(root);
    BackButton(root);
}

// The grade reward board ------------------------------------------------------------------------

void BuildRewardRow(GameObject& root)
{
    auto* item = root.AddComponent<UIPvP_WeeklyReward_List_Item>();
    // Must run before the caption is set, because it is what creates `TMP_Section`; it leaves that
    // text blank, so that each board using the row can word it itself.
    pvp_template::BuildGradeRow(root, *item);
    item->TMP_Section->SetText(Text("ui_pvp_grade_reward_section"));
}

void BuildWeeklyCompensation(GameObject& root)
{
    GameObject* frame = pvp_template::BuildGradeBoard(root, Text("ui_pvp_grade_reward"));
    // The list hangs 60 below the frame's top, under the title, and its 540 units end 20 above the
    // bottom of the 620 high frame. Its 482 leave room for rows 460 wide.
    ui_template::VerticalListView<UIPvP_WeeklyReward_List>("UIPvP_WeeklyReward_List", frame, {0.5f, 1}, {0, -60},
                                                           {482, 540}, RewardRowTemplate, 5);
}

} // namespace

namespace pvp_template
{

// The caller has already put `item` on the root; this only builds the parts and links them to it.
void BuildGradeRow(GameObject& root, UIPvP_WeeklyReward_List_Item& item)
{
    RectTransform::Of(root).SetAnchors({0, 1}, {0, 1});
    RectTransform::Of(root).SetSizeDelta({460, 100});
    item.Button = root.AddComponent<engine::ui::Button>();
    Fill(&root, Theme::InnerPanel, true);
    item.Image_Icon = Picture(Placed("Image_Icon", &root, {0, 0.5f}, {10, 0}, {80, 80}), "");
    item.TMP_Name = TextAt("TMP_Name", &root, {0, 0.5f}, {100, 14}, {180, 32}, 20);
    item.TMP_Section = TextAt("TMP_Section", &root, {0, 0.5f}, {100, -18}, {180, 26}, 14);
    // Either slot is empty if the common template is missing. They span 290 to 366 and 374 to 450,
    // to the right of the texts, which end at 280, and inside the row's 460.
    item.Slot1 = RewardSlot(&root, {290, 0}, 76);
    item.Slot2 = RewardSlot(&root, {374, 0}, 76);
}

// `size` only lays out the label; the cover itself stretches with the button.
GameObject* FoughtCover(GameObject& button, Vector2 size)
{
    GameObject* cover = Inactive(Stretched("Disable", &button));
    // A button in the fight colour darkened as the dim cover would, but opaque.
    ButtonFace(cover, Theme::FoughtCover);
    TextAt("Text", cover, {0.5f, 0.5f}, {0, 0}, size, 18, TextAnchor::MiddleCenter)->SetText(Text("ui_pvp_fought"));
    return cover;
}

GameObject* BuildGradeBoard(GameObject& root, const std::string& title)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, Theme::Dim, true);
    GameObject* frame = Frame("Frame", &root, {0.5f, 0.5f}, {0, 0}, {560, 620});
    // `title` is finished text, not a text key: callers translate it before the call.
    TextAt("Title", frame, {0.5f, 1}, {0, -8}, {460, 44}, 26, TextAnchor::MiddleCenter)->SetText(title);
    GameObject* close = Placed("CloseButton", frame, {1, 1}, {-8, -8}, {44, 44});
    ButtonFace(close, Theme::Slate);
    ui_template::Label(close, "Text", 22, TextAnchor::MiddleCenter)->SetText("X");
    close->AddComponent<engine::ui::Button>();
    // The closing is left to this component, so no board has to wire up the button itself.
    close->AddComponent<UIWindowBackButton>();
    return frame;
}

} // namespace pvp_template

// One call covers the lobby, the reward board and its row, and also runs the three other
// registrations for the battle, group arena and record templates.
void RegisterPvPTemplates()
{
    engine::Templates::Register("UI/UIPvP_01", BuildLobby);
    engine::Templates::Register("UI/UIPvP_WeeklyCompensation", BuildWeeklyCompensation);
    engine::Templates::Register(RewardRowTemplate, BuildRewardRow);
    RegisterPvPBattleTemplates();
    RegisterPvP3vs3Templates();
    RegisterPvPRecordTemplates();
}
