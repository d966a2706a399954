// The templates of the arenas' records: the battle history "UI/UIPvP_History" with its row.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "ui/kit/WidgetParts.h"
#include "pvp/PvPTemplates.h"
#include "pvp/PvPWidgets.h"
#include "pvp/UIPvP_History_List.h"
#include "pvp/UIPvP_History_ListItem.h"
#include "pvp/UIPvPLobby.h"
#include "pvp/UIPvPUserInfo.h"
#include "pvp/UIPvP_Ranking_Button_Close.h"
#include "pvp/UIPvP_Ranking_List.h"
#include "pvp/UIPvP_Ranking_PopupInfo.h"
#include "pvp/UIPvP_Ranking_PopupInfo_List.h"
#include "pvp/UIPvP_Ranking_PopupInfo_ListItem.h"
#include "pvp/UIPvP_Ranking_RankInfo.h"
#include "pvp/UIPvP_Popup_SeasonBuff_List.h"
#include "pvp/UIPvP_Popup_SeasonBuff_ListItem.h"
#include "pvp/UIPvP_Popup_SeasonBuff_Tap.h"
#include "pvp/UIRank_Button_Close.h"
#include "pvp/UIRank_Button_Reward.h"
#include "pvp/UIRank_Button_RewardInfo.h"
#include "pvp/UIRank_Button_Tap.h"
#include "pvp/UIRank_Grade.h"
#include "pvp/UIRank_GradeTable.h"
#include "pvp/UIRank_List_RankTable.h"
#include "pvp/UIRank_ListItem_RankInfo.h"
#include "pvp/UIRank_RankInfo.h"
#include "pvp/UIRankTab.h"
#include "ui/kit/ListTemplateParts.h"
#include "ui/UICommonCharacterSlot.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIProgressBarBase.h"
#include "ui/UICommonTeamInfo.h"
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

// These row names are used twice, by the list view that shows the rows and by
// RegisterPvPRecordTemplates at the end. Sharing one constant keeps the two in step; a list asking
// for an unregistered name would have no row to build.
constexpr const char* HistoryRowTemplate = "UI/CommonUI/UIPvP_History_ListItem";
constexpr const char* SeasonBuffRowTemplate = "UI/CommonUI/UIPvP_Popup_SeasonBuff_ListItem";
constexpr const char* RankingRowTemplate = "UI/CommonUI/UIPvP_Ranking_ListItem";
constexpr const char* LadderRowTemplate = "UI/CommonUI/UIPvP_Ranking_PopupInfo_ListItem";
constexpr const char* RankBoardRowTemplate = "UI/CommonUI/UIRank_ListItem_RankInfo";

// Builds a shared widget by template name and returns its component of type C, so callers can
// store the typed pointer directly in a field. The result is null when the widget itself could not
// be made, so code that reads such a field has to allow for that.
template <class C> C* CommonWidget(const char* templateName, GameObject* parent, Vector2 anchor, Vector2 position,
                                   float scale)
{
    GameObject* o = pvp_template::ScaledWidget(templateName, parent, anchor, position, scale);
    return o ? o->GetComponent<C>() : nullptr;
}

/// A popup on `root` titled `title`: the dimmed back, the frame and its close button.
GameObject* PopupFrame(GameObject& root, const std::string& title, Vector2 size)
{
    // The root takes the size of its parent, so the dim fill behind the frame covers the whole
    // area while the frame keeps its fixed size in the centre. Callers hang their own parts on the
    // returned frame, not on the root.
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, Theme::Dim, true);
    GameObject* frame = Frame("Frame", &root, {0.5f, 0.5f}, {0, 0}, size);
    // Taking 140 off the width leaves 70 free on either side of the centred title. The close
    // button needs 44 plus its inset of 8, so a long title cannot run under it.
    TextAt("Title", frame, {0.5f, 1}, {0, -8}, {size.x - 140, 44}, 26, TextAnchor::MiddleCenter)->SetText(title);
    // BuildRanking and BuildRankBoard look this object up by the name "CloseButton" to remove it
    // and put their own button in its place. If it is renamed here, those two windows end up with
    // two close buttons in one corner.
    GameObject* close = Placed("CloseButton", frame, {1, 1}, {-8, -8}, {44, 44});
    ButtonFace(close, Theme::Slate);
    ui_template::Label(close, "Text", 22, TextAnchor::MiddleCenter)->SetText("X");
    close->AddComponent<engine::ui::Button>();
    close->AddComponent<UIWindowBackButton>();
    return frame;
}

/// One face of a tab filling `parent`: a button of `tone` with its label, the selected face
/// wearing the selection frame.
GameObject* TabFace(const char* name, GameObject* parent, engine::Color tone, const std::string& label, bool selected)
{
    // A tab is built from two such faces with the same label, both filling the tab: a slate one
    // and a selected one. The tab component keeps a reference to both.
    GameObject* face = Stretched(name, parent);
    ButtonFace(face, tone, false);
    if (selected)
        Picture(Stretched("Frame", face), "Sprites/frame_selection");
    ui_template::Label(face, "Text", 20, TextAnchor::MiddleCenter)->SetText(label);
    return face;
}

/// The other player's card: name, level, guild line, grade icon, rating and power.
UIPvPUserInfo* PlayerCard(GameObject* parent, Vector2 position, Vector2 size)
{
    // Text starts at x 70, just past the 64 wide grade icon, and the widths follow from the card's
    // width. Rating and Level share a line: at width 360 the rating runs from 70 to 280 and the 80
    // wide level takes the rest. TeamPowers and TeamPowerTexts stay empty on this card.
    GameObject* o = Placed("PvPvUserInfo", parent, {0, 0.5f}, position, size);
    auto* card = o->AddComponent<UIPvPUserInfo>();
    card->RankGradeIcon = Picture(Placed("RankGradeIcon", o, {0, 0.5f}, {0, 0}, {64, 64}), "");
    card->Name = TextAt("Name", o, {0, 1}, {70, -4}, {size.x - 70, 28}, 19);
    card->Level = TextAt("Level", o, {1, 0}, {0, 24}, {80, 20}, 15, TextAnchor::MiddleRight);
    // The guild name sits inside a group object of its own, and the card keeps both, so the whole
    // line can be switched off together and not just emptied.
    card->GuildNameGroup = Placed("GuildNameGroup", o, {0, 1}, {70, -30}, {size.x - 70, 20});
    card->GuildName = TextAt("GuildName", card->GuildNameGroup.Get(), {0, 1}, {0, 0}, {size.x - 70, 20}, 14);
    card->Rating = TextAt("Rating", o, {0, 0}, {70, 24}, {size.x - 150, 20}, 15);
    Picture(Placed("PowerIcon", o, {0, 0}, {70, 3}, {18, 18}), "Sprites/icon_power");
    card->TotalPowers = TextAt("TotalPowers", o, {0, 0}, {92, 0}, {size.x - 92, 22}, 16);
    return card;
}

/// Where a row of another player puts its parts, from the left.
struct RowGeometry
{
    // Callers fill these by position, as in RowGeometry{120, 360, 0.7f}, so reordering the fields
    // would silently change the layout of both row kinds.
    float Portrait = 0;
    float CardWidth = 360;
    float TeamScale = 0.7f;
};

/// The parts both row kinds share: portrait, card, the 1v1 team panel and the 3v3 leader
/// cells.
template <class Row> void BuildTeamRow(GameObject& root, Row& row, const RowGeometry& at)
{
    // Row can be any type that has the fields assigned below; the history row and the ranking row
    // both use it. The leader cells are appended to PvP3vs3InfoSlots, so calling this twice on one
    // row would leave six entries there.
    const float x = at.Portrait;
    GameObject* imageBack = Placed("UserImageBack", &root, {0, 0.5f}, {x, 0}, {88, 88});
    Fill(imageBack, Theme::Panel);
    row.UserImage = Picture(Stretched("UserImage", imageBack), "");
    row.PvPvUserInfo = PlayerCard(&root, {x + 100, 0}, {at.CardWidth, 88});
    // Portrait and gap take 100, then come the card and another gap of 20. The history row gets
    // 120 + 100 + 360 + 20 = 600, the ranking row 166 + 100 + 250 + 20 = 536.
    const float teamX = x + 100 + at.CardWidth + 20;
    // The panel's width shrinks with the same scale that is given to the team widget inside it:
    // 630 * 0.7 = 441 in the history row.
    const float teamWidth = 630 * at.TeamScale;
    GameObject* single = Placed("PvP1vs1", &root, {0, 0.5f}, {teamX, 0}, {teamWidth, 100});
    row.PvP1vs1 = single;
    row.CommonTeamInfo =
        CommonWidget<UICommonTeamInfo>("UI/CommonUI/UICommonTeamInfo", single, {0, 0.5f}, {0, 0}, at.TeamScale);
    GameObject* group = Placed("PvP3vs3", &root, {0, 0.5f}, {teamX, 0}, {teamWidth, 100});
    row.PvP3vs3 = group;
    // Three cells with gaps of 8 have to fit the team panel. Taking 6 off a third of the width
    // leaves 2 to spare: a panel of 296.1 gives cells of 92.7, and 3 * 92.7 + 16 = 294.1. The
    // history row's panel would allow 141, so there the cap of 100 applies.
    const float cell = std::min(100.0f, teamWidth / 3.0f - 6.0f);
    for (int i = 0; i < 3; ++i)
    {
        const std::string name = "PvP3vs3InfoSlot" + std::to_string(i);
        GameObject* slot = Placed(name.c_str(), group, {0, 0.5f}, {(cell + 8) * static_cast<float>(i), 0}, {cell, 100});
        // Object names count from 0 but the shown team number counts from 1, so PvP3vs3InfoSlot0
        // is labelled as team 1. The index in PvP3vs3InfoSlots follows the object name.
        TextAt("Team", slot, {0, 1}, {0, 0}, {cell, 16}, 12, TextAnchor::MiddleCenter)
            ->SetText(pvp_ui::Format("ui_team_number", i + 1, 0, 0));
        // The 16 taken off the cell is the height of the team label above, which keeps the
        // portrait clear of it. A cell of 100 gives a scale of 84 / 120 = 0.7.
        row.PvP3vs3InfoSlots.emplace_back(CommonWidget<UICommonCharacterSlot>(
            "UI/CommonUI/UICommonCharacterSlot", slot, {0.5f, 0}, {0, 0}, (cell - 16) / 120.0f));
    }
    // The 1v1 and 3v3 panels occupy the same rectangle, so one of them has to be off. A fresh row
    // starts with the 1v1 panel showing, and whoever switches to 3v3 has to turn the other one off
    // as well.
    group->SetActive(false);
}

/// The four rank backs (gold, silver, bronze medals and the plain back) on `parent`, with the
/// rank number on the plain one.
void RankBacks(GameObject* parent, Vector2 position, Vector2 size, std::vector<engine::Ref<GameObject>>& backs,
               engine::Ref<engine::ui::Text>& number)
{
    // The order is what gives the entries of `backs` their meaning: index 0 to 2 are the medals
    // for ranks 1 to 3, and index 3 is the plain back that carries the number.
    const char* sprites[] = {"Sprites/pvp3_rank_back_1", "Sprites/pvp3_rank_back_2", "Sprites/pvp3_rank_back_3",
                             "Sprites/pvp3_rank_back"};
    for (int i = 0; i < 4; ++i)
    {
        const std::string name = "RankBack" + std::to_string(i + 1);
        GameObject* back = Placed(name.c_str(), parent, {0, 0.5f}, position, size);
        Picture(back, sprites[i]);
        // All four backs lie on the same spot and start hidden. Until one is switched on, the
        // place shows no rank at all.
        back->SetActive(false);
        backs.emplace_back(back);
    }
    // After the loop the last entry is the plain back, so the number becomes its child and shows
    // or hides with it. The label starts beyond the emblem at 0.9 of the height: for a back of 150
    // by 56 that is x 50.4, with a width of 94, ending at 144.4.
    number = TextAt("Rank", backs.back().Get(), {0, 0.5f}, {size.y * 0.9f, 0}, {size.x - size.y, size.y}, 24,
                    TextAnchor::MiddleCenter);
}

// The battle history ------------------------------------------------------------------------------

void BuildHistoryRow(GameObject& root)
{
    // Both anchors sit on the top left corner, so the row does not stretch with its parent and the
    // size delta below is its real size. The width of 1160 stays a little under the 1182 of the
    // list that holds it.
    RectTransform::Of(root).SetAnchors({0, 1}, {0, 1});
    RectTransform::Of(root).SetSizeDelta({1160, 100});
    auto* row = root.AddComponent<UIPvP_History_ListItem>();
    row->Button = root.AddComponent<engine::ui::Button>();
    Fill(&root, Theme::InnerPanel, true);
    // The first name is used for the object and to pick the field, the second completes both the
    // sprite path and the text key: "win" gives "Sprites/pvp_history_win" and
    // "ui_pvp_history_win".
    const std::pair<const char*, const char*> marks[] = {{"Win", "win"}, {"Lose", "lose"}};
    for (const auto& [name, kind] : marks)
    {
        // Win and Lose are placed on the same spot and both are left active, so the row has to
        // hide one of them when it is filled.
        GameObject* mark = Placed(name, &root, {0, 0.5f}, {10, 0}, {96, 60});
        Picture(Stretched("Back", mark), std::string("Sprites/pvp_history_") + kind);
        // The key is a temporary string, and its c_str() stays valid just until the end of this
        // statement. Text has to be called within it, as here; keeping the pointer for later would
        // leave it dangling.
        TextAt("Text", mark, {0.5f, 0.5f}, {0, 0}, {96, 60}, 20, TextAnchor::MiddleCenter)
            ->SetText(Text(std::string("ui_pvp_history_").append(kind).c_str()));
        (std::string(name) == "Win" ? row->Win : row->Lose) = mark;
    }
    // The result mark ends at 10 + 96 = 106, so the portrait starts at 120.
    BuildTeamRow(root, *row, RowGeometry{120, 360, 0.7f});
}

void BuildHistory(GameObject& root)
{
    // The list hangs 60 below the frame's top edge, under the title, and is 560 high. It therefore
    // ends 20 above the bottom of the 640 high frame; a change to one of these numbers calls for a
    // change to the others.
    GameObject* frame = PopupFrame(root, Text("ui_pvp_history"), {1200, 640});
    ui_template::VerticalListView<UIPvP_History_List>("UIPvP_History_List", frame, {0.5f, 1}, {0, -60}, {1182, 560},
                                                      HistoryRowTemplate, 5);
}

// The season buff popup ----------------------------------------------------------------------------

void BuildSeasonBuffRow(GameObject& root)
{
    RectTransform::Of(root).SetAnchors({0, 1}, {0, 1});
    RectTransform::Of(root).SetSizeDelta({940, 82});
    auto* row = root.AddComponent<UIPvP_Popup_SeasonBuff_ListItem>();
    row->Button = root.AddComponent<engine::ui::Button>();
    Fill(&root, Theme::InnerPanel, true);
    // The icon lies on a panel of its own, which stays visible as a plain square while no sprite
    // is set. Both texts start at x 92, clear of the icon's right edge at 78.
    GameObject* iconBack = Placed("IconBack", &root, {0, 0.5f}, {10, 0}, {68, 68});
    Fill(iconBack, Theme::Panel);
    row->Icon = Picture(Stretched("Icon", iconBack), "");
    row->BuffName = TextAt("BuffName", &root, {0, 1}, {92, -6}, {830, 30}, 20);
    row->BuffExpl = TextAt("BuffExpl", &root, {0, 0}, {92, 6}, {830, 40}, 15);
}

void BuildSeasonBuffTab(GameObject* parent, UIPvP_Popup_SeasonBuff_Tap::SeasonType season, float x, const char* label)
{
    // Any season other than Now is named "Tap_Next", so a third season type would need a branch of
    // its own here to avoid two tabs with the same name.
    const std::string name = season == UIPvP_Popup_SeasonBuff_Tap::SeasonType::Now ? "Tap_Now" : "Tap_Next";
    auto* tab = ButtonAt<UIPvP_Popup_SeasonBuff_Tap>(name.c_str(), parent, {0, 1}, {x, 0}, {200, 50});
    // Both tabs run the same component; this value is what tells them apart.
    tab->SeasonTime = season;
    // Both faces fill the tab and neither is hidden here, so the tab itself must decide which one
    // shows.
    tab->Normal = TabFace("Normal", &tab->GameObject(), Theme::Slate, Text(label), false);
    tab->Enable = TabFace("Enable", &tab->GameObject(), Theme::TabSelected, Text(label), true);
}

void BuildSeasonBuff(GameObject& root)
{
    GameObject* frame = PopupFrame(root, Text("ui_pvp_season_buff"), {1000, 600});
    // The width of 420 leaves room for two tabs of 200, with the second starting at 210.
    GameObject* tabs = Placed("Taps", frame, {0, 1}, {20, -60}, {420, 50});
    BuildSeasonBuffTab(tabs, UIPvP_Popup_SeasonBuff_Tap::SeasonType::Now, 0, "ui_pvp_seasonbuff_now");
    BuildSeasonBuffTab(tabs, UIPvP_Popup_SeasonBuff_Tap::SeasonType::Next, 210, "ui_pvp_seasonbuff_next");
    // The list is created before the period line and the empty note because its fields are filled
    // with them below. Counted from the frame's top, the tabs span 60 to 110, the period 120 to
    // 160 and the list 170 to 580, out of 600.
    auto* list = ui_template::VerticalListView<UIPvP_Popup_SeasonBuff_List>(
        "UIPvP_Popup_SeasonBuff_List", frame, {0.5f, 1}, {0, -170}, {960, 410}, SeasonBuffRowTemplate, 5);
    GameObject* time = Placed("SeasonTimeObject", frame, {0, 1}, {20, -120}, {960, 40});
    PanelFace(time, Theme::Panel);
    TextAt("Title", time, {0, 0.5f}, {12, 0}, {220, 36}, 17)->SetText(Text("ui_pvp_season_period"));
    list->SeasonTimeText = TextAt("SeasonTimeText", time, {0, 0.5f}, {240, 0}, {700, 36}, 18);
    // The list gets the whole period panel as well as its text, so it can hide the line with its
    // title and background together.
    list->SeasonTimeObject = time;
    GameObject* empty = Placed("BuffEmpty", frame, {0.5f, 0.5f}, {0, -60}, {600, 60});
    TextAt("Text", empty, {0.5f, 0.5f}, {0, 0}, {600, 60}, 20, TextAnchor::MiddleCenter)->SetText(Text("ui_pvp_seasonbuff_empty"));
    // The note lies over the middle of the list area and starts hidden. The list's reference to it
    // is the way to bring it up when there are no buffs to show.
    list->BuffEmpty = empty;
    empty->SetActive(false);
}

// The rankings ------------------------------------------------------------------------------------------

void BuildRankingRow(GameObject& root)
{
    RectTransform::Of(root).SetAnchors({0, 1}, {0, 1});
    RectTransform::Of(root).SetSizeDelta({830, 112});
    auto* row = root.AddComponent<UIPvP_Ranking_ListItem>();
    row->Button = root.AddComponent<engine::ui::Button>();
    Fill(&root, Theme::InnerPanel, true);
    // The rank backs come first and end at 8 + 150 = 158, which is why the portrait below starts
    // at 166. The narrower card and the smaller team scale make up for the space they take.
    RankBacks(&root, {8, 0}, {150, 56}, row->RankBacks, row->Rank);
    BuildTeamRow(root, *row, RowGeometry{166, 250, 0.47f});
}

void BuildRanking(GameObject& root)
{
    GameObject* frame = PopupFrame(root, Text("ui_pvp_ranking"), {1200, 660});
    GameObject* standing = Placed("UIPvP_Ranking_RankInfo", frame, {0, 1}, {14, -60}, {300, 580});
    auto* info = standing->AddComponent<UIPvP_Ranking_RankInfo>();
    // The component sits on the outer object and everything visible on this child, so the panel
    // can be hidden through `Window` while the object with the component stays active.
    GameObject* window = Placed("Window", standing, {0, 1}, {0, 0}, {300, 580});
    PanelFace(window, Theme::InnerPanel);
    info->Window = window;
    TextAt("Title", window, {0.5f, 1}, {0, -8}, {280, 30}, 18, TextAnchor::MiddleCenter)->SetText(Text("ui_pvp_my_ranking"));
    info->SeasonalPeriod = TextAt("SeasonalPeriod", window, {0.5f, 1}, {0, -40}, {280, 24}, 14, TextAnchor::MiddleCenter);
    // RankBacks returns the number's label through a reference to a Ref<Text>. It is received in
    // this local first and then handed to Ranking.
    engine::Ref<engine::ui::Text> number;
    // The offset counts up from the middle of the window: 190 above the centre of a 580 high
    // window puts the back's centre 100 below the top, so it spans 68 to 132. That lies between
    // the season period, which ends at 64, and the card at 180.
    RankBacks(window, {30, 190}, {240, 64}, info->RankBacks, number);
    info->Ranking = number;
    // The same component as in PlayerCard, but laid out as a column and with other fields filled:
    // the guild group and guild name are left unset, because the guild has its own line in
    // `info->Guild`, while the team power lines are added.
    GameObject* cardObject = Placed("PvPUserInfo", window, {0, 1}, {14, -180}, {272, 220});
    auto* card = cardObject->AddComponent<UIPvPUserInfo>();
    card->RankGradeIcon = Picture(Placed("RankGradeIcon", cardObject, {0.5f, 1}, {0, 0}, {72, 72}), "");
    card->Name = TextAt("Name", cardObject, {0, 1}, {0, -78}, {190, 30}, 20);
    card->Level = TextAt("Level", cardObject, {1, 1}, {0, -78}, {80, 30}, 16, TextAnchor::MiddleRight);
    card->Rating = TextAt("Rating", cardObject, {0, 1}, {0, -110}, {272, 24}, 16);
    Picture(Placed("PowerIcon", cardObject, {0, 1}, {0, -140}, {22, 22}), "Sprites/icon_power");
    card->TotalPowers = TextAt("TotalPowers", cardObject, {0, 1}, {26, -138}, {246, 26}, 18);
    // One line for each team, 18 apart at -168, -186 and -204. TeamPowers[k] is the group and
    // TeamPowerTexts[k] the text inside it, so the two vectors must grow together. The groups
    // start hidden; setting a text does not by itself bring up its line.
    for (int k = 0; k < 3; ++k)
    {
        const std::string name = "TeamPower" + std::to_string(k);
        GameObject* group = Placed(name.c_str(), cardObject, {0, 1}, {0, -168.0f - 18.0f * static_cast<float>(k)}, {272, 18});
        card->TeamPowers.emplace_back(group);
        card->TeamPowerTexts.emplace_back(TextAt("Text", group, {0, 1}, {0, 0}, {272, 18}, 13));
        group->SetActive(false);
    }
    info->PvPUserInfo = card;
    info->Guild = TextAt("Guild", window, {0, 0}, {14, 56}, {272, 26}, 16);
    info->BestRanking = TextAt("BestRanking", window, {0, 0}, {14, 20}, {272, 26}, 16);
    // Anchored to the right edge, the list covers 341 to 1186 of the 1200 wide frame and so stays
    // clear of the standing panel, which ends at 314.
    ui_template::VerticalListView<UIPvP_Ranking_List>("UIPvP_Ranking_List", frame, {1, 1}, {-14, -60}, {845, 580},
                                                      RankingRowTemplate, 5);
    // Takes the same corner, inset and size as the button made by PopupFrame, so one of the two
    // has to go.
    LabelButton<UIPvP_Ranking_Button_Close>("UIPvP_Ranking_Button_Close", frame, {1, 1}, {-8, -8}, {44, 44},
                                            Theme::Slate, "X", 22);
    // The popup frame's own close control gives way to the screen's close button.
    if (GameObject* close = frame->Find("CloseButton"))
        engine::GameObject::Destroy(close);
}

void BuildLadderRow(GameObject& root)
{
    RectTransform::Of(root).SetAnchors({0, 1}, {0, 1});
    RectTransform::Of(root).SetSizeDelta({976, 110});
    auto* row = root.AddComponent<UIPvP_Ranking_PopupInfo_ListItem>();
    row->Button = root.AddComponent<engine::ui::Button>();
    Fill(&root, Theme::InnerPanel, true);
    row->RankIcon = Picture(Placed("RankIcon", &root, {0, 0.5f}, {10, 0}, {90, 90}), "");
    row->GradeText = TextAt("GradeText", &root, {0, 1}, {110, -8}, {330, 30}, 20);
    row->Explain = TextAt("Explain", &root, {0, 0}, {110, 8}, {330, 62}, 14);
    // Six holders, 86 apart and 80 wide, run from x 450 to 960 in a row of 976. The texts to their
    // left end at 440. RewardSlots[0] is the object named RewardSlot1.
    for (int i = 0; i < 6; ++i)
    {
        const std::string name = "RewardSlot" + std::to_string(i + 1);
        GameObject* holder = Placed(name.c_str(), &root, {0, 0.5f}, {450.0f + 86.0f * static_cast<float>(i), 0}, {80, 80});
        row->RewardSlots.emplace_back(
            CommonWidget<UICommonRewardSlot>("UI/CommonUI/UICommonRewardSlot", holder, {0, 0}, {0, 0}, 80.0f / 110.0f));
    }
}

void BuildRankingReward(GameObject& root)
{
    GameObject* frame = PopupFrame(root, Text("ui_pvp_season_reward"), {1040, 680});
    // The popup component goes on the root, next to the UIWindowBase that PopupFrame has already
    // added there, while the parts it refers to hang below the frame.
    auto* popup = root.AddComponent<UIPvP_Ranking_PopupInfo>();
    GameObject* mine = Placed("MyGrade", frame, {0.5f, 1}, {0, -58}, {1000, 150});
    PanelFace(mine, Theme::InnerPanel);
    popup->MyRankIcon = Picture(Placed("MyRankIcon", mine, {0, 0.5f}, {12, 0}, {110, 110}), "");
    popup->MyRankText = TextAt("MyRankText", mine, {0, 1}, {134, -12}, {300, 34}, 24);
    popup->MyPoint = TextAt("MyPoint", mine, {0, 1}, {134, -52}, {300, 28}, 18);
    popup->PointBar = pvp_template::ProgressBar("PointBar", mine, {0, 1}, {134, -90}, {300, 16});
    popup->RemainTime = TextAt("RemainTime", mine, {0, 0}, {134, 10}, {330, 26}, 15);
    TextAt("MyRewardsTitle", mine, {0, 1}, {480, -8}, {300, 24}, 15)->SetText(Text("ui_pvp_my_season_reward"));
    // The holders stand at 480, 570, 660 and 750, the last one ending at 834. The widget's scale
    // is the holder's 84 divided by 110, so both numbers have to change together if the slots are
    // resized.
    for (int i = 0; i < 4; ++i)
    {
        const std::string name = "MyReward" + std::to_string(i + 1);
        GameObject* holder = Placed(name.c_str(), mine, {0, 0}, {480.0f + 90.0f * static_cast<float>(i), 10}, {84, 84});
        popup->MyRewards.emplace_back(
            CommonWidget<UICommonRewardSlot>("UI/CommonUI/UICommonRewardSlot", holder, {0, 0}, {0, 0}, 84.0f / 110.0f));
    }
    // The list is anchored to the bottom edge and its top lies 14 + 440 = 454 above it. In a frame
    // of 680 that is 226 below the top, while the panel with the player's own grade ends at 208.
    ui_template::VerticalListView<UIPvP_Ranking_PopupInfo_List>("UIPvP_Ranking_PopupInfo_List", frame, {0.5f, 0},
                                                                {0, 14}, {998, 440}, LadderRowTemplate, 4);
}

// The account ranking board ---------------------------------------------------------------------------

std::vector<std::string> GradeMarks()
{
    // The index in the result is the tier, 0 to 3. The board's rows, the player's own place and
    // the grade table each get a copy of this list, so the order has to suit all three.
    std::vector<std::string> marks;
    for (int t = 0; t < 4; ++t)
        marks.push_back("Sprites/account_grade_mark_" + std::to_string(t));
    return marks;
}

void BuildRankBoardRow(GameObject& root)
{
    RectTransform::Of(root).SetAnchors({0, 1}, {0, 1});
    RectTransform::Of(root).SetSizeDelta({610, 86});
    auto* row = root.AddComponent<UIRank_ListItem_RankInfo>();
    row->Button = root.AddComponent<engine::ui::Button>();
    Fill(&root, Theme::InnerPanel, true);
    const char* medals[] = {"Sprites/pvp3_rank_back_1", "Sprites/pvp3_rank_back_2", "Sprites/pvp3_rank_back_3"};
    // Pointers to the three fields let one loop make the medals and store them. Entry i must
    // belong to medals[i], so the two arrays have to keep the same order.
    engine::Ref<GameObject>* fields[] = {&row->Rank1, &row->Rank2, &row->Rank3};
    for (int i = 0; i < 3; ++i)
    {
        const std::string name = "Rank" + std::to_string(i + 1);
        GameObject* medal = Placed(name.c_str(), &root, {0, 0.5f}, {8, 0}, {72, 60});
        Picture(medal, medals[i]);
        *fields[i] = medal;
    }
    // The plain holder shares its spot with the three medals, and all four are left active here.
    // The row has to leave on just the one that fits its rank. NormalRank is a child of this
    // holder and goes with it.
    GameObject* plain = Placed("Rank", &root, {0, 0.5f}, {8, 0}, {72, 60});
    row->Rank = plain;
    row->NormalRank = TextAt("NormalRank", plain, {0.5f, 0.5f}, {0, 0}, {72, 60}, 22, TextAnchor::MiddleCenter);
    row->RankGradeIcon = Picture(Placed("RankGradeIcon", &root, {0, 0.5f}, {92, 0}, {64, 64}), "");
    row->Icons = GradeMarks();
    row->Name = TextAt("Name", &root, {0, 1}, {168, -8}, {250, 30}, 20);
    row->GuildName = TextAt("GuildName", &root, {0, 0}, {168, 10}, {250, 26}, 15);
    TextAt("LevelTitle", &root, {0, 0.5f}, {428, 18}, {40, 24}, 14)->SetText("Lv.");
    row->Level = TextAt("Level", &root, {0, 0.5f}, {468, 18}, {60, 24}, 16);
    Picture(Placed("PowerIcon", &root, {0, 0.5f}, {428, -16}, {22, 22}), "Sprites/icon_power");
    row->Power = TextAt("Power", &root, {0, 0.5f}, {454, -16}, {150, 26}, 17);
}

void BuildRankBoardTab(GameObject* parent, UIRankTab::Tap tap, float x, const char* label)
{
    const std::string name = tap == UIRankTab::Tap::Grade ? "UIRank_Button_Tap_Grade" : "UIRank_Button_Tap_Rank";
    auto* tab = ButtonAt<UIRank_Button_Tap>(name.c_str(), parent, {0, 1}, {x, 0}, {200, 48});
    // The value is stored in the tab so that a press can tell which window is meant. As with the
    // season tabs, both faces fill the button and both start active.
    tab->Tap = tap;
    tab->Off = TabFace("Off", &tab->GameObject(), Theme::Slate, Text(label), false);
    tab->On = TabFace("On", &tab->GameObject(), Theme::TabSelected, Text(label), true);
}

void BuildPlace(GameObject* window)
{
    GameObject* o = Placed("UIRank_RankInfo", window, {0, 1}, {0, 0}, {300, 330});
    auto* info = o->AddComponent<UIRank_RankInfo>();
    GameObject* panel = Placed("Window", o, {0, 1}, {0, 0}, {300, 330});
    PanelFace(panel, Theme::InnerPanel);
    info->Window = panel;
    info->RankMarks = GradeMarks();
    info->RankGradeIcon = Picture(Placed("RankGradeIcon", panel, {0.5f, 1}, {0, -10}, {96, 96}), "");
    info->Name = TextAt("Name", panel, {0, 1}, {14, -112}, {200, 30}, 20);
    info->Level = TextAt("Level", panel, {1, 1}, {-14, -112}, {70, 30}, 16, TextAnchor::MiddleRight);
    info->GuildName = TextAt("GuildName", panel, {0, 1}, {14, -144}, {272, 24}, 15);
    Picture(Placed("PowerIcon", panel, {0, 1}, {14, -176}, {22, 22}), "Sprites/icon_power");
    info->Power = TextAt("Power", panel, {0, 1}, {40, -174}, {246, 26}, 18);
    // The two rank lines are anchored to the panel's bottom edge and the rest to its top, so a
    // change of the panel's height moves them apart instead of shifting everything.
    info->CurrentRank = TextAt("CurrentRank", panel, {0.5f, 0}, {0, 56}, {272, 40}, 28, TextAnchor::MiddleCenter);
    info->BestRank = TextAt("BestRank", panel, {0.5f, 0}, {0, 20}, {272, 26}, 16, TextAnchor::MiddleCenter);
}

void BuildLadder(GameObject* window)
{
    GameObject* o = Placed("UIRank_GradeTable", window, {0, 1}, {312, 0}, {250, 520});
    PanelFace(o, Theme::InnerPanel);
    auto* table = o->AddComponent<UIRank_GradeTable>();
    table->MarkImages = GradeMarks();
    for (int step = 1; step <= 3; ++step)
        table->OnImages.push_back("Sprites/account_grade_step_" + std::to_string(step));
    // Tiers from the top: the highest tier's marks first, grade 11 at the top left.
    for (int tier = 3; tier >= 0; --tier)
    {
        // Tiers are 124 apart from the top down: tier 3 sits at -16 and tier 0 at -388. The cells
        // further down repeat this formula to line up with their mark, so both have to change
        // together.
        const float y = -16.0f - 124.0f * static_cast<float>(3 - tier);
        const std::string markName = "Icon_Mark" + std::to_string(tier);
        // The loop runs from tier 3 down, so appending would store the marks in reverse. Sizing
        // the vector first lets each mark go to the index of its tier; from the second pass on,
        // the call changes nothing.
        table->Icon_Mark.resize(4);
        table->Icon_Mark[static_cast<size_t>(tier)] = Picture(Placed(markName.c_str(), o, {0, 1}, {10, y}, {72, 72}), "");
    }
    table->Tiers.resize(12);
    for (int grade = 0; grade < 12; ++grade)
    {
        // Three grades make a tier. Grade 7 gives tier 2 and step 1, so its cell stands at x 142
        // and y -150. Grade 11 gives tier 3 and step 2, the last column of the top line.
        const int tier = grade / 3, step = grade % 3;
        const float y = -16.0f - 124.0f * static_cast<float>(3 - tier);
        const std::string name = "Tier" + std::to_string(grade);
        GameObject* cell = Placed(name.c_str(), o, {0, 1}, {90.0f + 52.0f * static_cast<float>(step), y - 10}, {46, 52});
        table->Tiers[static_cast<size_t>(grade)] = Picture(cell, "Sprites/account_grade_tier");
        // The printed number runs against the index: grade 11 shows 1 and grade 0 shows 12. Tiers
        // itself stays indexed by grade.
        TextAt("Number", cell, {0.5f, 0.5f}, {0, 0}, {46, 52}, 16, TextAnchor::MiddleCenter)
            ->SetText(std::to_string(12 - grade));
    }
}

void BuildGradeRows(GameObject* window, UIRank_GradeTable& table)
{
    GameObject* o = Placed("Grades", window, {0, 1}, {574, 0}, {596, 436});
    // Headers and cells both take their x and width from this table, which keeps them aligned. The
    // last column ends at 426 + 170 = 596, the full width of the block. The key also serves as the
    // object name for the header and the cells below it.
    const struct
    {
        const char* key;
        float x, w;
    } columns[] = {{"ui_rank_board_number", 0, 50}, {"ui_rank_board_grade", 54, 130}, {"ui_rank_board_standard", 188, 140},
                   {"ui_rank_board_income", 332, 90}, {"ui_rank_board_box", 426, 170}};
    for (const auto& c : columns)
        TextAt(c.key, o, {0, 1}, {c.x, 0}, {c.w, 28}, 14, TextAnchor::MiddleCenter)->SetText(Text(c.key));
    // Twelve rows, 34 apart, start at 30 just under the 28 high headers. The last one starts at 30
    // + 11 * 34 = 404 and ends at 436, exactly the height of the block, so another row needs a
    // taller block.
    for (int i = 0; i < 12; ++i)
    {
        const std::string name = "UIRank_Grade" + std::to_string(i);
        GameObject* row = Placed(name.c_str(), o, {0, 1}, {0, -30.0f - 34.0f * static_cast<float>(i)}, {596, 32});
        auto* grade = row->AddComponent<UIRank_Grade>();
        // Two backs of different tone both fill the row and both are left active; the row
        // component holds them and can pick one.
        GameObject* back1 = Stretched("Back1", row);
        Fill(back1, Theme::InnerPanel);
        GameObject* back2 = Stretched("Back2", row);
        Fill(back2, Theme::Panel);
        grade->Back1 = back1;
        grade->Back2 = back2;
        // The order must follow `columns`, since field k is placed with the position and width of
        // column k. A new column means an entry in both arrays and a higher bound in the loop
        // below.
        engine::Ref<engine::ui::Text>* fields[] = {&grade->Number, &grade->Grade, &grade->Standard, &grade->Income,
                                                   &grade->RewardBox};
        for (size_t k = 0; k < 5; ++k)
            *fields[k] = TextAt(columns[k].key, row, {0, 0.5f}, {columns[k].x, 0}, {columns[k].w, 32}, 15,
                                TextAnchor::MiddleCenter);
        table.GradeRows.emplace_back(grade);
    }
}

void BuildRankBoard(GameObject& root)
{
    GameObject* frame = PopupFrame(root, Text("ui_rank_board"), {1200, 660});
    if (GameObject* close = frame->Find("CloseButton"))
        engine::GameObject::Destroy(close);
    LabelButton<UIRank_Button_Close>("UIRank_Button_Close", frame, {1, 1}, {-8, -8}, {44, 44}, Theme::Slate, "X", 22);
    GameObject* tabs = Placed("Taps", frame, {0, 1}, {14, -8}, {420, 48});
    BuildRankBoardTab(tabs, UIRankTab::Tap::Grade, 0, "ui_rank_board_grade_tab");
    BuildRankBoardTab(tabs, UIRankTab::Tap::Rank, 210, "ui_rank_board_rank_tab");
    auto* tab = frame->AddComponent<UIRankTab>();
    GameObject* gradeWindow = Placed("GradeWindow", frame, {0, 1}, {14, -64}, {1170, 580});
    GameObject* rankWindow = Placed("RankWindow", frame, {0, 1}, {14, -64}, {1170, 580});
    // The order is grade window, then rank window, the same as the two tabs above. Both windows
    // cover the same rectangle and are left active here, so showing one means hiding the other.
    tab->TapWindowList = {gradeWindow, rankWindow};
    BuildPlace(gradeWindow);
    BuildLadder(gradeWindow);
    // BuildLadder is what adds the grade table, so it has to run before this search. The result is
    // dereferenced in the next call, which fills the table's GradeRows.
    auto* table = gradeWindow->GetComponentInChildren<UIRank_GradeTable>(true);
    BuildGradeRows(gradeWindow, *table);
    // The left column is stacked by hand: the player's place ends at 330, this button spans 342 to
    // 460 and the rewards button 470 to 520, level with the bottom of the grade table beside it.
    auto* claim = ButtonAt<UIRank_Button_Reward>("UIRank_Button_Reward", gradeWindow, {0, 1}, {0, -342}, {300, 118}, Theme::InnerPanel);
    TextAt("Title", &claim->GameObject(), {0, 0.5f}, {118, 0}, {176, 60}, 16)->SetText(Text("ui_rank_board_claim"));
    claim->BoxIcon = CommonWidget<UICommonRewardSlot>("UI/CommonUI/UICommonRewardSlot", &claim->GameObject(), {0, 0.5f},
                                                      {10, 0}, 96.0f / 110.0f);
    // Covers the whole button, title and box included, and is left active here. It stays over the
    // button until the component that holds it switches it off.
    GameObject* disable = Stretched("Disable", &claim->GameObject());
    Fill(disable, Theme::Dim, true);
    claim->Disable = disable;
    auto* overview = LabelButton<UIRank_Button_RewardInfo>("UIRank_Button_RewardInfo", gradeWindow, {0, 1}, {0, -470},
                                                           {300, 50}, Theme::Slate, Text("ui_rank_board_rewards"), 18);
    // Fills in grades 0 to 11 in rising order, the same numbers that index Tiers in the grade
    // table.
    for (int g = 0; g < 12; ++g)
        overview->Grades.push_back(g);
    GameObject* powerTitle = Placed("Notice", gradeWindow, {0, 1}, {574, -450}, {596, 60});
    TextAt("Text", powerTitle, {0, 0.5f}, {0, 0}, {596, 60}, 14)->SetText(Text("ui_rank_board_notice"));
    ui_template::VerticalListView<UIRank_List_RankTable>("UIRank_List_RankTable", rankWindow, {0.5f, 1}, {0, 0},
                                                         {626, 570}, RankBoardRowTemplate, 6);
}

} // namespace

namespace pvp_template
{

// Lets callers give a single point: the anchor is passed on for both point arguments of the
// ui_template function. It is defined outside the unnamed namespace so that other sources can link
// to it as well.
GameObject* ScaledWidget(const char* templateName, GameObject* parent, Vector2 anchor, Vector2 position, float scale)
{
    return ui_template::ScaledWidget(templateName, parent, anchor, anchor, position, scale);
}

// The bar is a scrollbar used for display: the track is its background and the stretched fill is
// its handle.
UIProgressBarBase* ProgressBar(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size)
{
    GameObject* bar = Placed(name, parent, anchor, position, size);
    Fill(bar, Theme::Track);
    GameObject* fill = Stretched("Fill", bar);
    Fill(fill, Theme::PointsBar);
    auto* scrollbar = bar->AddComponent<engine::ui::Scrollbar>();
    scrollbar->SetHandleRect(&RectTransform::Of(*fill));
    // Without this the player could drag the handle and change a value that is meant to be read.
    scrollbar->SetInteractable(false);
    scrollbar->SetValue(0.0f);
    // Added last, when the scrollbar is already on the object and set to 0, so the component finds
    // a finished bar when it is attached.
    return bar->AddComponent<UIProgressBarBase>();
}

} // namespace pvp_template

// Must run before one of these windows is opened, because their names are unknown to the templates
// until then. Each window is registered together with the row its list asks for; the reward slots
// and the team and character widgets used inside are not registered here and have to come from
// elsewhere.
void RegisterPvPRecordTemplates()
{
    // The pvp_window constants hold the name without the "UI/" prefix, so it is added here, while
    // the row constants already contain their full path. Prefixing those too would give a name
    // that no list asks for.
    engine::Templates::Register(std::string("UI/") + pvp_window::History, BuildHistory);
    engine::Templates::Register(HistoryRowTemplate, BuildHistoryRow);
    engine::Templates::Register(std::string("UI/") + pvp_window::SeasonBuff, BuildSeasonBuff);
    engine::Templates::Register(SeasonBuffRowTemplate, BuildSeasonBuffRow);
    engine::Templates::Register(std::string("UI/") + pvp_window::Ranking, BuildRanking);
    engine::Templates::Register(RankingRowTemplate, BuildRankingRow);
    engine::Templates::Register(std::string("UI/") + pvp_window::RankingReward, BuildRankingReward);
    engine::Templates::Register(LadderRowTemplate, BuildLadderRow);
    engine::Templates::Register("UI/UIRankBoard", BuildRankBoard);
    engine::Templates::Register(RankBoardRowTemplate, BuildRankBoardRow);
}
