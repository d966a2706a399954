// The group arena's templates: the lobby "UIPvP3vs3" with its tabs, card, opponents, rewards
// and buttons; the settlement table; the ranker popup; and the team editor's 3v3 parts (the
// column of team buttons and the opponent's team panel), which the editor takes in by name.

#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "ui/kit/WidgetParts.h"
#include "pvp/PvPTemplates.h"
#include "pvp/UIPvP3vs3_Button_History.h"
#include "pvp/UIPvP3vs3_Button_InfoTap.h"
#include "pvp/UIPvP3vs3_Button_Ranking.h"
#include "pvp/UIPvP3vs3_Button_ReflashButton.h"
#include "pvp/UIPvP3vs3_Button_Shop.h"
#include "pvp/UIPvP3vs3_Button_TeamSetting.h"
#include "pvp/UIPvP3vs3_Button_WeeklyRewardInfo.h"
#include "pvp/UIPvP3vs3Info.h"
#include "pvp/UIPvP3vs3InfoTap.h"
#include "pvp/UIPvP3vs3InfoTeam.h"
#include "pvp/UIPvP3vs3Lobby.h"
#include "pvp/UIPvP3vs3Window.h"
#include "pvp/UIPvP3vs3_Ranking_Enemy_Button_Close.h"
#include "pvp/UIPvP3vs3_Ranking_EnemyRankInfo.h"
#include "pvp/UIPvP3vs3_Ranking_EnemyTeamInfo.h"
#include "pvp/UIPvP3vs3EnemySlot.h"
#include "pvp/UIPvP3vs3EnemySlot_Button_Fight.h"
#include "pvp/UIPvP3vs3TeamEnemyInfo.h"
#include "pvp/UIPvP3vs3UserInfo.h"
#include "pvp/UIPvP3vs3_WeeklyReward_List.h"
#include "pvp/UIPvP3vs3_WeeklyReward_List_Item.h"
#include "pvp/UIPvP3vs3InfoDailyReward.h"
#include "pvp/UIPvP3vs3InfoDailyRewardSlot.h"
#include "pvp/UIPvP3vs3InfoDailyRewardSlot_Button_Acquire.h"
#include "pvp/UIPvP3vs3InfoWeeklyReward.h"
#include "pvp/UIPvP3vs3InfoWeeklyReward_Button_Chest.h"
#include "pvp/UIPvP3vs3TeamSlot_Button_Team.h"
#include "pvp/UIPvP3vs3TeamSlotButtonController.h"
#include "pvp/UIPvPUserInfo.h"
#include "team/TeamTemplates.h"
#include "ui/kit/ListTemplateParts.h"
#include "ui/UICommonContentNotice.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UICommonTeamInfo.h"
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

// Builds the arena's screens as trees of named objects: each builder places the parts, adds the
// components and stores pointers to the parts in the components' fields. The top-level builders
// take a root and call smaller ones for tabs, cards, slots and rows. RegisterPvP3vs3Templates ties
// them to the names under which the screens are asked for. Texts and pictures that depend on the
// player or an opponent are left blank here, to be filled through those fields. Lists such as
// TeamInfos and RewardSlots are filled in display order, so the position in the list is the index
// of the team or step.
constexpr const char* SettlementRowTemplate = "UI/CommonUI/UIPvP3vs3_WeeklyReward_List_Item";

// Hands the same object back, so a part can be built, hidden and stored in one expression.
// Children can still be added to it afterwards.
GameObject* Inactive(GameObject* o)
{
    o->SetActive(false);
    return o;
}

// Makes a shared widget from its template and returns the component of type C on it. The result is
// null when the widget could not be made, so the caller's field may end up empty.
template <class C> C* CommonWidget(const char* templateName, GameObject* parent, Vector2 anchor, Vector2 position,
                                   float scale = 1.0f)
{
    GameObject* o = pvp_template::ScaledWidget(templateName, parent, anchor, position, scale);
    return o ? o->GetComponent<C>() : nullptr;
}

/// A reward slot `size` across: the slot's own 110 units scaled down, so that its parts keep
/// their places.
UICommonRewardSlot* RewardSlot(GameObject* parent, Vector2 anchor, Vector2 position, float size)
{
    // A size of 38 gives a scale of about 0.35, which the whole slot takes on together with its
    // contents.
    return CommonWidget<UICommonRewardSlot>("UI/CommonUI/UICommonRewardSlot", parent, anchor, position, size / 110.0f);
}

/// A progress bar of `width` at `position`: a dark track and a gold fill.
UIProgressBarBase* Bar(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size)
{
    return pvp_template::ProgressBar(name, parent, anchor, position, size);
}

// The information area ------------------------------------------------------------------------

void BuildTabButton(GameObject* parent, UIPvP3vs3InfoTap::Tap tap, float x, const char* key)
{
    // The object's name ends in the number of the enum value, so reordering the Tap enum renames
    // the buttons.
    const std::string name = "UIPvP3vs3_Button_InfoTap" + std::to_string(static_cast<int>(tap));
    auto* button = ButtonAt<UIPvP3vs3_Button_InfoTap>(name.c_str(), parent, {0, 1}, {x, 0}, {195, 44});
    button->TapType = tap;
    button->Off = &Picture(Stretched("Off", &button->GameObject()), "Sprites/ui_option_tab")->GameObject();
    button->On = Inactive(&Picture(Stretched("On", &button->GameObject()), "Sprites/ui_option_tab_on")->GameObject());
    // The text belongs to the button itself and not to Off or On, so one label serves both states
    // and stays when they are swapped.
    ui_template::Label(&button->GameObject(), "Text", 18, TextAnchor::MiddleCenter)->SetText(Text(key));
}

void BuildPlayerCard(GameObject* panel)
{
    GameObject* holder = Stretched("UIPvP3vs3InfoTeam", panel);
    auto* card = holder->AddComponent<UIPvP3vs3InfoTeam>();
    GameObject* window = Frame("Window", holder, {0, 1}, {0, 0}, {400, 508});
    // Frame returns the inner object that takes the children. The field gets its parent, so that
    // hiding the card hides the frame along with the contents.
    card->Window = window->Parent();
    card->RankGradeIcon = Picture(Placed("RankGradeIcon", window, {0, 1}, {12, -12}, {80, 80}), "");
    GameObject* portraitBack = Placed("PortraitBack", window, {0, 1}, {100, -12}, {80, 80});
    Fill(portraitBack, Theme::InnerPanel);
    card->Portrait = Picture(Stretched("Portrait", portraitBack), "");
    card->UserName = TextAt("UserName", window, {0, 1}, {192, -10}, {196, 30}, 20);
    TextAt("RankTitle", window, {0, 1}, {192, -42}, {70, 24}, 15)->SetText(Text("ui_pvp_rank"));
    card->Rank = TextAt("Rank", window, {0, 1}, {262, -42}, {126, 24}, 16);
    Picture(Placed("PowerIcon", window, {0, 1}, {192, -70}, {22, 22}), "Sprites/icon_power");
    card->Power = TextAt("Power", window, {0, 1}, {218, -68}, {170, 26}, 17);
    TextAt("PointTitle", window, {0, 1}, {12, -98}, {180, 24}, 15)->SetText(Text("ui_pvp3vs3_rating"));
    card->PvPPoint = TextAt("PvPPoint", window, {0, 1}, {192, -98}, {196, 24}, 17);
    for (int i = 0; i < 3; ++i)
    {
        // The rows start at -128, -224 and -320. Each is 92 high, which leaves a gap of 4, and the
        // last ends at -412, inside the window's 508.
        const float y = -128.0f - 96.0f * static_cast<float>(i);
        const std::string row = "Team" + std::to_string(i + 1);
        GameObject* line = Placed(row.c_str(), window, {0, 1}, {8, y}, {384, 92});
        Fill(line, Theme::InnerPanel);
        auto* title = TextAt("TeamNumber", line, {0, 1}, {6, -2}, {200, 20}, 14);
        std::string label = Text("ui_team_number");
        const size_t at = label.find("{0}");
        // Only the first {0} is replaced, by the team's number from 1. The check matters because a
        // translation without the mark would make replace throw; such a text is shown as it is.
        if (at != std::string::npos)
            label.replace(at, 3, std::to_string(i + 1));
        title->SetText(label);
        // Added in row order, so entry 0 is the row titled with number 1. The scale of 0.52 fits
        // the common team widget into the row under its title.
        card->TeamInfos.emplace_back(
            CommonWidget<UICommonTeamInfo>("UI/CommonUI/UICommonTeamInfo", line, {0, 0}, {2, 2}, 0.52f));
    }
}

// Builds the upper half of the reward tab: three steps side by side, each with its number of
// matches, three item slots and a claim button that has one face for each state.
void BuildDailyRewards(GameObject* panel)
{
    GameObject* holder = Placed("UIPvP3vs3InfoDailyReward", panel, {0, 1}, {0, 0}, {400, 250});
    PanelFace(holder, Theme::Panel);
    TextAt("Title", holder, {0, 1}, {10, -6}, {260, 28}, 18)->SetText(Text("ui_pvp3vs3_daily_reward"));
    auto* daily = holder->AddComponent<UIPvP3vs3InfoDailyReward>();
    daily->CheckCount = TextAt("CheckCount", holder, {1, 1}, {-10, -6}, {110, 28}, 18, TextAnchor::MiddleRight);
    for (int i = 0; i < 3; ++i)
    {
        const std::string name = "UIPvP3vs3InfoDailyRewardSlot" + std::to_string(i);
        // The steps stand at x 8, 138 and 268 and are 124 wide, so the last ends at 392 of the
        // panel's 400. A fourth step would not fit without narrowing the others.
        GameObject* step = Placed(name.c_str(), holder, {0, 1}, {8.0f + 130.0f * static_cast<float>(i), -40}, {124, 202});
        Fill(step, Theme::InnerPanel);
        auto* slot = step->AddComponent<UIPvP3vs3InfoDailyRewardSlot>();
        daily->RewardSlots.emplace_back(slot);
        TextAt("ChallengeTitle", step, {0.5f, 1}, {0, -4}, {118, 20}, 13, TextAnchor::MiddleCenter)
            ->SetText(Text("ui_pvp3vs3_matches"));
        slot->ChallengeNumber = TextAt("ChallengeNumber", step, {0.5f, 1}, {0, -24}, {118, 28}, 22, TextAnchor::MiddleCenter);
        // Three slots of 38 at x 4, 44 and 84 end at 122, just inside the step's 124.
        for (int k = 0; k < 3; ++k)
            slot->ItemSlots.emplace_back(
                RewardSlot(step, {0, 1}, {4.0f + 40.0f * static_cast<float>(k), -58}, 38));
        auto* acquire = ButtonAt<UIPvP3vs3InfoDailyRewardSlot_Button_Acquire>("UIPvP3vs3InfoDailyRewardSlot_Button_Acquire",
                                                                             step, {0.5f, 0}, {0, 8}, {112, 40});
        // The button gets a pointer back to its step, as the object tree alone does not tell it
        // which reward it claims.
        acquire->Slot = slot;
        const std::pair<const char*, engine::Color> faces[] = {
            {"ui_pvp3vs3_claim", Theme::PrimaryButton}, {"ui_pvp3vs3_not_reached", Theme::Slate}, {"ui_pvp3vs3_claimed", Theme::Track}};
        // The arrays faces, refs and names are read with the same index, so their order must
        // agree: entry 0 is the face for a reward that can be claimed, 1 for one not reached yet
        // and 2 for one already claimed.
        engine::Ref<GameObject>* refs[] = {&acquire->Enable, &acquire->Disable, &acquire->Acquired};
        const char* names[] = {"Enable", "Disable", "Acquired"};
        for (int f = 0; f < 3; ++f)
        {
            // All three faces fill the button and are left active here. Which of them shows is up
            // to whoever sets the button's state.
            GameObject* face = Stretched(names[f], &acquire->GameObject());
            ButtonFace(face, faces[f].second, false);
            ui_template::Label(face, "Text", 15, TextAnchor::MiddleCenter)->SetText(Text(faces[f].first));
            *refs[f] = face;
        }
    }
}

void BuildWeeklyRewards(GameObject* panel)
{
    // The daily panel above takes the first 250 units. Starting at -258 leaves a gap of 8, and 258
    // plus 250 is exactly the tab's height of 508.
    GameObject* holder = Placed("UIPvP3vs3InfoWeeklyReward", panel, {0, 1}, {0, -258}, {400, 250});
    auto* weekly = holder->AddComponent<UIPvP3vs3InfoWeeklyReward>();
    // The component sits on the holder and the visible parts sit under Window, so the panel can be
    // hidden without switching off the object that carries the component.
    GameObject* window = Stretched("Window", holder);
    PanelFace(window, Theme::Panel);
    weekly->Window = window;
    TextAt("Title", window, {0, 1}, {10, -6}, {260, 28}, 18)->SetText(Text("ui_pvp3vs3_weekly_reward"));
    weekly->PvPPoint = TextAt("PvPPoint", window, {1, 1}, {-10, -6}, {110, 28}, 18, TextAnchor::MiddleRight);
    // The chests stand along the bar's parent, centred on it, so that x 0 is its middle. The
    // last chest stands the icon's half width past the bar's end: the bar is narrow enough
    // that it keeps inside the panel.
    GameObject* track = Placed("BarArea", window, {0.5f, 0}, {0, 60}, {280, 16});
    weekly->PvPPointBar = Bar("PvPPointBar", track, {0.5f, 0.5f}, {0, 0}, {280, 16});
    // The same width and the same centring as the bar's area, so an x value means the same spot in
    // both and runs from -140 to 140.
    GameObject* chests = Placed("Chests", window, {0.5f, 0}, {0, 110}, {280, 80});
    for (int i = 0; i < 4; ++i)
    {
        const std::string name = "UIPvP3vs3InfoWeeklyReward_Button_Chest" + std::to_string(i);
        // All four chests are created on top of each other in the middle; nothing here spreads
        // them. Each is 56 wide, so one at x 140 reaches 168, still inside the panel's half width
        // of 200.
        auto* chest = ButtonAt<UIPvP3vs3InfoWeeklyReward_Button_Chest>(name.c_str(), chests, {0.5f, 0.5f}, {0, 0}, {56, 80});
        chest->ChestImage = Picture(Placed("ChestImage", &chest->GameObject(), {0.5f, 1}, {0, 0}, {52, 52}), "Sprites/pvp3_chest");
        chest->Score = TextAt("Score", &chest->GameObject(), {0.5f, 0}, {0, 0}, {56, 24}, 15, TextAnchor::MiddleCenter);
        weekly->Chests.emplace_back(chest);
    }
    TextAt("Hint", window, {0, 0}, {10, 14}, {380, 24}, 14)->SetText(Text("ui_pvp3vs3_weekly_hint"));
}

// Builds the left column: two tab buttons and, below them, one panel for each tab. Button and
// panel belong together through an equal TapType, so a new tab needs both, with the same value.
void BuildInfo(GameObject& root)
{
    GameObject* holder = Placed("UIPvP3vs3Info", &root, {0, 1}, {20, -76}, {400, 560});
    auto* info = holder->AddComponent<UIPvP3vs3Info>();
    GameObject* window = Stretched("Window", holder);
    info->Window = window;
    BuildTabButton(window, UIPvP3vs3InfoTap::Tap::Team, 0, "ui_pvp3vs3_tab_team");
    // The second button starts at 205 and is 195 wide, so the pair fills the column's 400 with a
    // gap of 10.
    BuildTabButton(window, UIPvP3vs3InfoTap::Tap::Achievement, 205, "ui_pvp3vs3_tab_reward");
    const std::pair<UIPvP3vs3InfoTap::Tap, const char*> tabs[] = {{UIPvP3vs3InfoTap::Tap::Team, "UIPvP3vs3InfoTap_Team"},
                                                                  {UIPvP3vs3InfoTap::Tap::Achievement, "UIPvP3vs3InfoTap_Reward"}};
    for (const auto& [tap, name] : tabs)
    {
        // Both tabs take the same place, 52 below the top, and their 508 fills the rest of the
        // column's 560. Both are left active here, so one has to be hidden through its Window
        // before they are shown.
        GameObject* tabHolder = Placed(name, window, {0, 1}, {0, -52}, {400, 508});
        auto* tab = tabHolder->AddComponent<UIPvP3vs3InfoTap>();
        tab->TapType = tap;
        GameObject* panel = Stretched("Window", tabHolder);
        tab->Window = panel;
        if (tap == UIPvP3vs3InfoTap::Tap::Team)
            BuildPlayerCard(panel);
        else
        {
            BuildDailyRewards(panel);
            BuildWeeklyRewards(panel);
        }
    }
}

// The opponents -------------------------------------------------------------------------------

void BuildEnemySlot(GameObject* parent, int index)
{
    const std::string name = "UIPvP3vs3EnemySlot" + std::to_string(index);
    // The slots stand at x 0, 280 and 560. With a width of 270 the third ends at 830, the full
    // width of the Enemies area.
    GameObject* holder = Placed(name.c_str(), parent, {0, 1}, {280.0f * static_cast<float>(index), 0}, {270, 480});
    auto* slot = holder->AddComponent<UIPvP3vs3EnemySlot>();
    // Counted from 0, like the name of the object. It tells the slot which of the opponents it
    // stands for.
    slot->Index = index;
    GameObject* window = Frame("Window", holder, {0, 1}, {0, 0}, {270, 480});
    slot->Window = window->Parent();
    GameObject* illustArea = Placed("IllustArea", window, {0.5f, 1}, {0, -6}, {258, 240});
    Fill(illustArea, Theme::InnerPanel);
    slot->Illust = Picture(Stretched("Illust", illustArea), "");
    slot->RankGradeIcon = Picture(Placed("RankGradeIcon", window, {0, 1}, {8, -8}, {60, 60}), "");

    GameObject* cardObject = Placed("PvPUserInfo", window, {0, 1}, {12, -254}, {246, 150});
    auto* card = cardObject->AddComponent<UIPvP3vs3UserInfo>();
    card->Name = TextAt("Name", cardObject, {0, 1}, {0, 0}, {180, 30}, 20);
    card->Level = TextAt("Level", cardObject, {1, 1}, {0, 0}, {60, 30}, 16, TextAnchor::MiddleRight);
    // The guild's name gets a group of its own, so that the whole line can be hidden for a player
    // without a guild.
    card->GuildNameGroup = Placed("GuildNameGroup", cardObject, {0, 1}, {0, -32}, {246, 24});
    card->GuildName = TextAt("GuildName", card->GuildNameGroup.Get(), {0, 1}, {0, 0}, {246, 24}, 15);
    Picture(Placed("PowerIcon", cardObject, {0, 1}, {0, -62}, {22, 22}), "Sprites/icon_power");
    card->Power = TextAt("Power", cardObject, {0, 1}, {26, -60}, {150, 26}, 18);
    card->Rank = TextAt("Rank", cardObject, {0, 1}, {0, -90}, {150, 24}, 16);
    card->Rating = TextAt("Rating", cardObject, {1, 1}, {0, -90}, {96, 24}, 16, TextAnchor::MiddleRight);
    slot->PvPUserInfo = card;

    auto* fight = LabelButton<UIPvP3vs3EnemySlot_Button_Fight>("FightButton", window, {0.5f, 0}, {0, 10}, {240, 52},
                                                               Theme::Fight, Text("ui_pvp_fight"), 20);
    // The button needs its slot to know whom to fight, and the slot keeps the button's object in
    // turn, so that each can reach the other.
    fight->Slot = slot;
    // The cover has the same size as the button and has to be changed together with it.
    fight->Disable = pvp_template::FoughtCover(fight->GameObject(), {240, 52});
    slot->FightButton = &fight->GameObject();
}

// The buttons ---------------------------------------------------------------------------------

void BuildButtons(GameObject& root)
{
    GameObject* row = Placed("Buttons", &root, {0, 0}, {440, 20}, {820, 56});
    float x = 0;
    // Returns the x for the next button and then moves on by its width plus 10. The six calls give
    // 0, 180, 320, 430, 540 and 640, and the last button ends at 810 of the row's 820. The width
    // passed in must equal the button's own, and the calls must stay in the order in which the
    // buttons stand.
    const auto next = [&x](float width) {
        const float at = x;
        x += width + 10;
        return Vector2{at, 0};
    };
    auto* refresh = ButtonAt<UIPvP3vs3_Button_ReflashButton>("UIPvP3vs3_Button_ReflashButton", row, {0, 0.5f},
                                                             next(170), {170, 56}, Theme::Slate);
    GameObject* refreshObject = &refresh->GameObject();
    TextAt("Title", refreshObject, {0, 1}, {10, -3}, {150, 24}, 16)->SetText(Text("ui_pvp_refresh"));
    refresh->Free = Placed("Free", refreshObject, {0, 0}, {10, 3}, {150, 22});
    TextAt("Text", refresh->Free.Get(), {0, 0}, {0, 0}, {150, 22}, 15)->SetText(Text("ui_free"));
    // Free and Gold take the same place, so only one of the two may be active. The button starts
    // with Free shown.
    refresh->Gold = Inactive(Placed("Gold", refreshObject, {0, 0}, {10, 3}, {150, 22}));
    Picture(Placed("GoldIcon", refresh->Gold.Get(), {0, 0.5f}, {0, 0}, {20, 20}), "Sprites/icon_gold");
    refresh->GoldValue = TextAt("GoldValue", refresh->Gold.Get(), {0, 0.5f}, {26, 0}, {120, 22}, 15);
    // Built after the other parts and stretched over the whole button, so that it dims the title
    // and the price together.
    refresh->Disable = Inactive(Stretched("Disable", refreshObject));
    Fill(refresh->Disable.Get(), Theme::Dim, true);

    LabelButton<UIPvP3vs3_Button_TeamSetting>("UIPvP3vs3_Button_TeamSetting", row, {0, 0.5f}, next(130), {130, 56},
                                              Theme::Blue, Text("ui_pvp_team_setting"));
    LabelButton<UIPvP3vs3_Button_Ranking>("UIPvP3vs3_Button_Ranking", row, {0, 0.5f}, next(100), {100, 56}, Theme::Slate,
                                          Text("ui_pvp_ranking"));
    LabelButton<UIPvP3vs3_Button_History>("UIPvP3vs3_Button_History", row, {0, 0.5f}, next(100), {100, 56}, Theme::Slate,
                                          Text("ui_pvp_history"));
    LabelButton<UIPvP3vs3_Button_Shop>("UIPvP3vs3_Button_Shop", row, {0, 0.5f}, next(90), {90, 56}, Theme::Slate,
                                       Text("ui_pvp_shop"));
    LabelButton<UIPvP3vs3_Button_WeeklyRewardInfo>("UIPvP3vs3_Button_WeeklyRewardInfo", row, {0, 0.5f}, next(170),
                                                   {170, 56}, Theme::Slate, Text("ui_pvp3vs3_weekly_table"), 16);
}

// Fills the whole screen. The left column runs from x 20 to 420, and the opponents and the row of
// buttons both start at 440. The column and the opponents begin at -76, which is 12 below the
// title's lower edge at -64.
void BuildLobby(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, Theme::Backdrop, true);
    root.AddComponent<UIPvP3vs3Window>();
    GameObject* title = Frame("Title", &root, {0, 1}, {20, -12}, {400, 52});
    TextAt("TitleText", title, {0.5f, 0.5f}, {0, 0}, {380, 48}, 26, TextAnchor::MiddleCenter)
        ->SetText(Text("ui_pvp3vs3_title"));
    BuildInfo(root);
    GameObject* enemies = Placed("Enemies", &root, {0, 1}, {440, -76}, {830, 480});
    for (int i = 0; i < 3; ++i)
        BuildEnemySlot(enemies, i);
    BuildButtons(root);
    BackButton(root);
}

// The settlement table ------------------------------------------------------------------------

void BuildSettlementRow(GameObject& root)
{
    // The component is added first and handed to the shared row builder, which puts the parts into
    // its fields.
    pvp_template::BuildGradeRow(root, *root.AddComponent<UIPvP3vs3_WeeklyReward_List_Item>());
}

void BuildWeeklyCompensation(GameObject& root)
{
    GameObject* frame = pvp_template::BuildGradeBoard(root, Text("ui_pvp3vs3_weekly_table"));
    // The list is given the name of the row template and not a finished row, so that name must be
    // registered before the list makes its rows.
    ui_template::VerticalListView<UIPvP3vs3_WeeklyReward_List>("UIPvP3vs3_WeeklyReward_List", frame, {0.5f, 1},
                                                               {0, -60}, {482, 540}, SettlementRowTemplate, 5);
}

// The ranker popup ----------------------------------------------------------------------------

void BuildRankerTeam(GameObject* parent, int index, UIPvP3vs3_Ranking_EnemyRankInfo& popup)
{
    const std::string name = "UIPvP3vs3_Ranking_EnemyTeamInfo" + std::to_string(index);
    // The rows start at -196, -316 and -436 and are 112 high, so the last ends at -548 of the
    // window's 580. The card above them ends at -184.
    GameObject* o = Placed(name.c_str(), parent, {0, 1}, {16, -196.0f - 120.0f * static_cast<float>(index)}, {728, 112});
    Fill(o, Theme::InnerPanel);
    auto* team = o->AddComponent<UIPvP3vs3_Ranking_EnemyTeamInfo>();
    team->Number = TextAt("Number", o, {0, 1}, {8, -6}, {40, 36}, 26, TextAnchor::MiddleCenter);
    team->TeamNumber = TextAt("TeamNumber", o, {0, 1}, {8, -44}, {120, 24}, 15);
    Picture(Placed("PowerIcon", o, {0, 0}, {8, 10}, {20, 20}), "Sprites/icon_power");
    team->Power = TextAt("Power", o, {0, 0}, {32, 8}, {96, 24}, 15);
    GameObject* imageBack = Placed("UserImageBack", o, {0, 0.5f}, {132, 0}, {96, 96});
    Fill(imageBack, Theme::Panel);
    team->UserImage = Picture(Stretched("UserImage", imageBack), "");
    team->CommonTeamInfo = CommonWidget<UICommonTeamInfo>("UI/CommonUI/UICommonTeamInfo", o, {0, 0.5f}, {240, 0}, 0.76f);
    // The rows are built in the order 0, 1, 2, so the position in TeamInfos equals the index in
    // the object's name.
    popup.TeamInfos.emplace_back(team);
}

void BuildRankerPopup(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, Theme::Dim, true);
    auto* popup = root.AddComponent<UIPvP3vs3_Ranking_EnemyRankInfo>();
    GameObject* window = Frame("Window", &root, {0.5f, 0.5f}, {0, 0}, {760, 580});
    popup->Window = window->Parent();
    // The order counts: the first three are the backs for ranks 1 to 3, and the plain one must
    // stay last, because the rank number is attached to the last entry.
    const char* backs[] = {"Sprites/pvp3_rank_back_1", "Sprites/pvp3_rank_back_2", "Sprites/pvp3_rank_back_3",
                           "Sprites/pvp3_rank_back"};
    for (int i = 0; i < 4; ++i)
    {
        const std::string name = "RankBack" + std::to_string(i + 1);
        // All four backs lie in the same place and are left active here, so the popup has to show
        // one and hide the other three.
        popup->RankBacks.emplace_back(&Picture(Placed(name.c_str(), window, {0, 1}, {16, -16}, {240, 64}), backs[i])->GameObject());
    }
    // The rank number shows on the plain back only.
    popup->Ranking = TextAt("Ranking", popup->RankBacks.back().Get(), {0, 0.5f}, {0, 0}, {240, 64}, 28,
                            TextAnchor::MiddleCenter);
    GameObject* cardObject = Placed("PvPUserInfo", window, {0, 1}, {272, -14}, {420, 170});
    auto* card = cardObject->AddComponent<UIPvPUserInfo>();
    card->Name = TextAt("Name", cardObject, {0, 1}, {0, 0}, {300, 32}, 22);
    card->Level = TextAt("Level", cardObject, {1, 1}, {0, 0}, {110, 32}, 17, TextAnchor::MiddleRight);
    card->GuildNameGroup = Placed("GuildNameGroup", cardObject, {0, 1}, {0, -34}, {300, 24});
    card->GuildName = TextAt("GuildName", card->GuildNameGroup.Get(), {0, 1}, {0, 0}, {300, 24}, 15);
    card->RankGradeIcon = Picture(Placed("RankGradeIcon", cardObject, {1, 1}, {0, -36}, {56, 56}), "");
    card->Rank = TextAt("Rank", cardObject, {0, 1}, {0, -60}, {200, 24}, 16);
    card->Rating = TextAt("Rating", cardObject, {0, 1}, {200, -60}, {140, 24}, 16);
    Picture(Placed("PowerIcon", cardObject, {0, 1}, {0, -90}, {22, 22}), "Sprites/icon_power");
    card->TotalPowers = TextAt("TotalPowers", cardObject, {0, 1}, {26, -88}, {200, 26}, 18);
    for (int k = 0; k < 3; ++k)
    {
        const std::string name = "TeamPower" + std::to_string(k);
        GameObject* group = Placed(name.c_str(), cardObject, {0, 1}, {140.0f * static_cast<float>(k), -122}, {136, 22});
        // The group and its text go into two lists at the same index: the group to hide a team's
        // entry, the text to write its power.
        card->TeamPowers.emplace_back(group);
        card->TeamPowerTexts.emplace_back(TextAt("Text", group, {0, 1}, {0, 0}, {136, 22}, 13));
    }
    popup->PvPUserInfo = card;
    for (int i = 0; i < 3; ++i)
        BuildRankerTeam(window, i, *popup);
    LabelButton<UIPvP3vs3_Ranking_Enemy_Button_Close>("CloseButton", window, {1, 1}, {-8, -8}, {44, 44}, Theme::Slate,
                                                      "X", 22);
}

// The team editor's 3v3 parts -----------------------------------------------------------------

UIPvP3vs3TeamSlot_Button_Team* BuildTeamButton(GameObject* group, int kind, int slot)
{
    // The name counts from 1 while TeamSlot counts from 0: the object ending in Team1 has slot 0.
    // Code that finds a button by name has to add one.
    const std::string name = "UIPvP3vs3TeamSlot_Button_Team" + std::to_string(slot + 1);
    // The heights are 55, 0 and -55 around the middle of the group. Buttons of 50 leave gaps of 5
    // and reach from 80 to -80 in a group of 170.
    GameObject* o = Placed(name.c_str(), group, {0.5f, 0.5f}, {0, 55.0f - 55.0f * static_cast<float>(slot)}, {76, 50});
    // The fill is transparent; what the player sees comes from the Off and On faces below.
    Fill(o, engine::Color::Clear(), true);
    auto* button = o->AddComponent<UIPvP3vs3TeamSlot_Button_Team>();
    button->TeamType = kind;
    button->TeamSlot = slot;
    GameObject* off = Stretched("Off", o);
    ButtonFace(off, Theme::InnerPanel, false);
    // Each face has its own name text, since the two can be worded differently: the unselected one
    // may read "Attack 2" where the selected one shows just "2".
    button->TeamName1 = TextAt("TeamName1", off, {0, 1}, {4, -2}, {70, 22}, 13);
    GameObject* on = Inactive(Stretched("On", o));
    ButtonFace(on, Theme::TabSelected, false);
    Picture(Stretched("Frame", on), "Sprites/frame_selection");
    button->TeamName2 = TextAt("TeamName2", on, {0, 1}, {4, -2}, {70, 22}, 13);
    button->Off = off;
    button->On = on;
    Picture(Placed("PowerIcon", o, {0, 0}, {4, 4}, {16, 16}), "Sprites/icon_power");
    // Power and its icon hang on the button itself, so they stay visible whichever face is shown.
    button->Power = TextAt("Power", o, {0, 0}, {22, 2}, {54, 20}, 12);
    GameObject* notice = Placed("ContentNotice", o, {1, 1}, {4, 4}, {18, 18});
    auto* badge = notice->AddComponent<UICommonContentNotice>();
    // Only the mark starts hidden. The object with the notice component stays active, so the
    // component can switch the mark on.
    badge->WarningMark = Inactive(Stretched("WarningMark", notice));
    Picture(badge->WarningMark.Get(), "Sprites/red_dot");
    button->ContentNotice = badge;
    // The listener keeps a Ref instead of a plain pointer and asks it at every press, so a press
    // does nothing once the Ref yields null.
    engine::Ref<UIPvP3vs3TeamSlot_Button_Team> self(button);
    // The press itself is wired, not a completed click, because a drag is told from a tap by how
    // long the button is held. No listener for the release is attached here.
    o->AddComponent<engine::ui::EventTrigger>()->AddListener(engine::ui::EventTriggerType::PointerDown,
                                                             [self](const engine::PointerEvent&) {
                                                                 if (auto* b = self.Get())
                                                                     b->OnPointerDown();
                                                             });
    return button;
}

void BuildTeamSlots(GameObject& root)
{
    RectTransform& rect = RectTransform::Of(root);
    // Anchors and pivot all at the upper left make the position below count from the parent's
    // upper left corner, so the column keeps its place when the parent changes size.
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    rect.SetAnchoredPosition({0, -180});
    rect.SetSizeDelta({160, 196});
    auto* controller = root.AddComponent<UIPvP3vs3TeamSlotButtonController>();
    const std::pair<const char*, const char*> kinds[] = {{"AttackButtons", "ui_pvp3vs3_attack_teams"},
                                                        {"DefenseButtons", "ui_pvp3vs3_defence_teams"}};
    for (int kind = 0; kind < 2; ++kind)
    {
        // Two columns of 78 at x 0 and 82 fill the root's 160. The title's 22 and the group's 170
        // leave 4 of the height of 196.
        GameObject* column = Placed(kinds[kind].first, &root, {0, 1}, {82.0f * static_cast<float>(kind), 0}, {78, 196});
        TextAt("Title", column, {0, 1}, {0, 0}, {78, 22}, 13, TextAnchor::MiddleCenter)->SetText(Text(kinds[kind].second));
        GameObject* group = Placed("Group", column, {0, 0}, {0, 0}, {78, 170});
        for (int slot = 0; slot < 3; ++slot)
            (kind == 0 ? controller->AttackButtons : controller->DefenseButtons).emplace_back(BuildTeamButton(group, kind, slot));
    }
}

// Builds the opponent's panel with its component on the root and the visible parts under Window.
// That way the panel can hide while its component stays on an active object, ready to show the
// next team.
void BuildTeamEnemyInfo(GameObject& root)
{
    RectTransform& rect = RectTransform::Of(root);
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    rect.SetAnchoredPosition({740, -8});
    rect.SetSizeDelta({350, 72});
    auto* panel = root.AddComponent<UIPvP3vs3TeamEnemyInfo>();
    GameObject* window = Frame("Window", &root, {0, 1}, {0, 0}, {350, 72});
    panel->Window = window->Parent();
    panel->TeamInfo = CommonWidget<UICommonTeamInfo>("UI/CommonUI/UICommonTeamInfo", window, {0, 0.5f}, {4, 0}, 0.42f);
    TextAt("Title", window, {1, 1}, {-6, -6}, {76, 22}, 13, TextAnchor::MiddleRight)->SetText(Text("ui_pvp3vs3_enemy_team"));
    panel->TeamPower = TextAt("TeamPower", window, {1, 0}, {-6, 8}, {76, 26}, 15, TextAnchor::MiddleRight);
}

} // namespace

// Has to run before one of these screens is asked for by name. The names come from constants where
// other code uses them too, so that both sides change together. The settlement row is registered
// under the same constant that its list is given.
void RegisterPvP3vs3Templates()
{
    engine::Templates::Register("UI/UIPvP3vs3", BuildLobby);
    engine::Templates::Register(std::string("UI/") + pvp3vs3_window::WeeklyCompensation, BuildWeeklyCompensation);
    engine::Templates::Register(SettlementRowTemplate, BuildSettlementRow);
    engine::Templates::Register(std::string("UI/") + pvp3vs3_window::RankerTeams, BuildRankerPopup);
    engine::Templates::Register(team_template::PvP3vs3TeamSlots, BuildTeamSlots);
    engine::Templates::Register(team_template::PvP3vs3TeamEnemyInfo, BuildTeamEnemyInfo);
}
