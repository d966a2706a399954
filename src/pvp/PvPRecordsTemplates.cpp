// The templates of the arenas' records: the battle history "UI/UIPvP_History" with its row.

#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "heroine/HeroineTemplateParts.h"
#include "pvp/PvPTemplates.h"
#include "pvp/PvPWidgets.h"
#include "pvp/UIPvPHistory.h"
#include "pvp/UIPvPLobby.h"
#include "pvp/UIPvPOpponents.h"
#include "pvp/UIPvPSeasonBuff.h"
#include "ui/ListTemplateParts.h"
#include "ui/UICommonCharacterSlot.h"
#include "ui/UICommonTeamInfo.h"
#include "ui/UITemplateParts.h"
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
using namespace heroine_template;

constexpr const char* HistoryRowTemplate = "UI/CommonUI/UIPvP_History_ListItem";
constexpr const char* SeasonBuffRowTemplate = "UI/CommonUI/UIPvP_Popup_SeasonBuff_ListItem";
constexpr engine::Color TabOnColor = engine::Color::FromBytes(96, 84, 48);

template <class C> C* CommonWidget(const char* templateName, GameObject* parent, Vector2 anchor, Vector2 position,
                                   float scale)
{
    GameObject* o = engine::Templates::Instantiate(templateName, parent);
    if (o == nullptr)
        return nullptr;
    RectTransform& rect = RectTransform::Of(*o);
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetAnchoredPosition(position);
    o->Transform().SetLocalScale({scale, scale, 1.0f});
    return o->GetComponent<C>();
}

/// A popup on `root` titled `title`: the dimmed back, the frame and its close button.
GameObject* PopupFrame(GameObject& root, const std::string& title, Vector2 size)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, DimColor, true);
    GameObject* frame = Frame("Frame", &root, {0.5f, 0.5f}, {0, 0}, size);
    TextAt("Title", frame, {0.5f, 1}, {0, -8}, {size.x - 140, 44}, 26, TextAnchor::MiddleCenter)->SetText(title);
    GameObject* close = Placed("CloseButton", frame, {1, 1}, {-8, -8}, {44, 44});
    Fill(close, SlateColor, true);
    ui_template::Label(close, "Text", 22, TextAnchor::MiddleCenter)->SetText("X");
    close->AddComponent<engine::ui::Button>();
    close->AddComponent<UIWindowBackButton>();
    return frame;
}

/// The other player's card: name, level, guild line, grade icon, rating and power.
UIPvPUserInfo* PlayerCard(GameObject* parent, Vector2 position, Vector2 size)
{
    GameObject* o = Placed("PvPvUserInfo", parent, {0, 0.5f}, position, size);
    auto* card = o->AddComponent<UIPvPUserInfo>();
    card->RankGradeIcon = Picture(Placed("RankGradeIcon", o, {0, 0.5f}, {0, 0}, {64, 64}), "");
    card->Name = TextAt("Name", o, {0, 1}, {70, -4}, {size.x - 170, 28}, 20);
    card->Level = TextAt("Level", o, {1, 1}, {0, -4}, {96, 28}, 16, TextAnchor::MiddleRight);
    card->GuildNameGroup = Placed("GuildNameGroup", o, {0, 1}, {70, -32}, {size.x - 70, 22});
    card->GuildName = TextAt("GuildName", card->GuildNameGroup.Get(), {0, 1}, {0, 0}, {size.x - 70, 22}, 14);
    card->Rating = TextAt("Rating", o, {0, 0}, {70, 30}, {size.x - 70, 22}, 15);
    Picture(Placed("PowerIcon", o, {0, 0}, {70, 6}, {20, 20}), "Sprites/icon_power");
    card->TotalPowers = TextAt("TotalPowers", o, {0, 0}, {94, 4}, {size.x - 94, 24}, 17);
    return card;
}

/// The parts both row kinds share, from `x` on: portrait, card, the 1v1 team panel and the
/// 3v3 leader cells.
template <class Row> void BuildTeamRow(GameObject& root, Row& row, float x)
{
    GameObject* imageBack = Placed("UserImageBack", &root, {0, 0.5f}, {x, 0}, {88, 88});
    Fill(imageBack, PanelColor);
    row.UserImage = Picture(Stretched("UserImage", imageBack), "");
    row.PvPvUserInfo = PlayerCard(&root, {x + 100, 0}, {360, 88});
    GameObject* single = Placed("PvP1vs1", &root, {0, 0.5f}, {x + 480, 0}, {470, 100});
    row.PvP1vs1 = single;
    row.CommonTeamInfo = CommonWidget<UICommonTeamInfo>("UI/CommonUI/UICommonTeamInfo", single, {0, 0.5f}, {0, 0}, 0.7f);
    GameObject* group = Placed("PvP3vs3", &root, {0, 0.5f}, {x + 480, 0}, {470, 100});
    row.PvP3vs3 = group;
    for (int i = 0; i < 3; ++i)
    {
        const std::string name = "PvP3vs3InfoSlot" + std::to_string(i);
        GameObject* cell = Placed(name.c_str(), group, {0, 0.5f}, {110.0f * static_cast<float>(i), 0}, {100, 100});
        TextAt("Team", cell, {0, 1}, {0, 0}, {100, 16}, 12, TextAnchor::MiddleCenter)
            ->SetText(pvp_ui::Format("ui_team_number", i + 1, 0, 0));
        row.PvP3vs3InfoSlots.emplace_back(
            CommonWidget<UICommonCharacterSlot>("UI/CommonUI/UICommonCharacterSlot", cell, {0.5f, 0}, {0, 0}, 0.7f));
    }
    group->SetActive(false);
}

// The battle history ------------------------------------------------------------------------------

void BuildHistoryRow(GameObject& root)
{
    RectTransform::Of(root).SetAnchors({0, 1}, {0, 1});
    RectTransform::Of(root).SetSizeDelta({1160, 100});
    auto* row = root.AddComponent<UIPvP_History_ListItem>();
    row->Button = root.AddComponent<engine::ui::Button>();
    Fill(&root, InnerColor, true);
    const std::pair<const char*, const char*> marks[] = {{"Win", "win"}, {"Lose", "lose"}};
    for (const auto& [name, kind] : marks)
    {
        GameObject* mark = Placed(name, &root, {0, 0.5f}, {10, 0}, {96, 60});
        Picture(Stretched("Back", mark), std::string("Sprites/pvp_history_") + kind);
        TextAt("Text", mark, {0.5f, 0.5f}, {0, 0}, {96, 60}, 20, TextAnchor::MiddleCenter)
            ->SetText(Text(std::string("ui_pvp_history_").append(kind).c_str()));
        (std::string(name) == "Win" ? row->Win : row->Lose) = mark;
    }
    BuildTeamRow(root, *row, 120);
}

void BuildHistory(GameObject& root)
{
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
    Fill(&root, InnerColor, true);
    GameObject* iconBack = Placed("IconBack", &root, {0, 0.5f}, {10, 0}, {68, 68});
    Fill(iconBack, PanelColor);
    row->Icon = Picture(Stretched("Icon", iconBack), "");
    row->BuffName = TextAt("BuffName", &root, {0, 1}, {92, -6}, {830, 30}, 20);
    row->BuffExpl = TextAt("BuffExpl", &root, {0, 0}, {92, 6}, {830, 40}, 15);
}

void BuildSeasonBuffTab(GameObject* parent, UIPvP_Popup_SeasonBuff_Tap::SeasonType season, float x, const char* label)
{
    const std::string name = season == UIPvP_Popup_SeasonBuff_Tap::SeasonType::Now ? "Tap_Now" : "Tap_Next";
    auto* tab = ButtonAt<UIPvP_Popup_SeasonBuff_Tap>(name.c_str(), parent, {0, 1}, {x, 0}, {200, 50});
    tab->SeasonTime = season;
    GameObject* normal = Stretched("Normal", &tab->GameObject());
    Fill(normal, SlateColor);
    TextAt("Text", normal, {0.5f, 0.5f}, {0, 0}, {200, 50}, 20, TextAnchor::MiddleCenter)->SetText(Text(label));
    GameObject* enable = Stretched("Enable", &tab->GameObject());
    Fill(enable, TabOnColor);
    Picture(Stretched("Frame", enable), "Sprites/frame_selection");
    TextAt("Text", enable, {0.5f, 0.5f}, {0, 0}, {200, 50}, 20, TextAnchor::MiddleCenter)->SetText(Text(label));
    tab->Normal = normal;
    tab->Enable = enable;
}

void BuildSeasonBuff(GameObject& root)
{
    GameObject* frame = PopupFrame(root, Text("ui_pvp_season_buff"), {1000, 600});
    GameObject* tabs = Placed("Taps", frame, {0, 1}, {20, -60}, {420, 50});
    BuildSeasonBuffTab(tabs, UIPvP_Popup_SeasonBuff_Tap::SeasonType::Now, 0, "ui_pvp_seasonbuff_now");
    BuildSeasonBuffTab(tabs, UIPvP_Popup_SeasonBuff_Tap::SeasonType::Next, 210, "ui_pvp_seasonbuff_next");
    auto* list = ui_template::VerticalListView<UIPvP_Popup_SeasonBuff_List>(
        "UIPvP_Popup_SeasonBuff_List", frame, {0.5f, 1}, {0, -170}, {960, 410}, SeasonBuffRowTemplate, 5);
    GameObject* time = Placed("SeasonTimeObject", frame, {0, 1}, {20, -120}, {960, 40});
    Fill(time, PanelColor);
    TextAt("Title", time, {0, 0.5f}, {12, 0}, {220, 36}, 17)->SetText(Text("ui_pvp_season_period"));
    list->SeasonTimeText = TextAt("SeasonTimeText", time, {0, 0.5f}, {240, 0}, {700, 36}, 18);
    list->SeasonTimeObject = time;
    GameObject* empty = Placed("BuffEmpty", frame, {0.5f, 0.5f}, {0, -60}, {600, 60});
    TextAt("Text", empty, {0.5f, 0.5f}, {0, 0}, {600, 60}, 20, TextAnchor::MiddleCenter)->SetText(Text("ui_pvp_seasonbuff_empty"));
    list->BuffEmpty = empty;
    empty->SetActive(false);
}

} // namespace

void RegisterPvPRecordTemplates()
{
    engine::Templates::Register(std::string("UI/") + pvp_window::History, BuildHistory);
    engine::Templates::Register(HistoryRowTemplate, BuildHistoryRow);
    engine::Templates::Register(std::string("UI/") + pvp_window::SeasonBuff, BuildSeasonBuff);
    engine::Templates::Register(SeasonBuffRowTemplate, BuildSeasonBuffRow);
}
