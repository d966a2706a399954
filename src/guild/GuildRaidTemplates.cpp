/*
 * Builds the raid lobby, the ready screen with its stage row, and the raid coin popup out of
 * objects and components in code. RegisterGuildRaidTemplates is the only way in: it ties the
 * builders to the names under which the screens are created. A builder lays out the objects, sets
 * the fixed captions and hands the changing parts to the components that work with them. No raid
 * data is read here. In the lobby the order matters, since the enter button hangs under the stage
 * panel and must follow it.
 */
#include "guild/GuildRaidTemplates.h"

#include <string>
#include <tuple>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "guild/GuildTemplateParts.h"
#include "guild/RaidRewardTemplates.h"
#include "guild/UIGuildCooperTeamInfo.h"
#include "guild/UIGuildRaid_BossPortrait.h"
#include "guild/UIGuildRaid_Button_StageLeft.h"
#include "guild/UIGuild_Coope_Info.h"
#include "guild/UIGuild_Cooper_RewardBar.h"
#include "guild/UIGuild_CopRecomValkyrie.h"
#include "guild/UIGuild_BattleReady_Stage.h"
#include "guild/UIGuild_CoopReady_listItem.h"
#include "guild/UIGuild_ReadyBattleInfo.h"
#include "guild/UIGuild_Ready_BattleStart.h"
#include "guild/UIGuild_UseRaidCoin.h"
#include "guild/UI_Guild_Button_Cooperative.h"
#include "stage/StageTemplates.h"
#include "stage/UICommonSDReadyBattle.h"
#include "ui/kit/ListTemplateParts.h"
#include "ui/UICommonCharacterSlot.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UICommonTeamInfo.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/UIWindowBase.h"
#include "ui/kit/Theme.h"

namespace
{

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using guild_rules::Text;
using ui_template::Fill;
using ui_template::Frame;
using ui_template::Label;
using ui_template::Placed;
using ui_template::Stretched;
using namespace guild_template;


/// The common widget `name` built under `parent`, centred at `position` from `anchor` and
/// scaled by `scale`.
template <typename C>
C* Widget(const char* templateName, GameObject* parent, Vector2 anchor, Vector2 position, float scale)
{
    // The pivot is the widget's centre, so `position` means its middle whatever the scale. The
    // result is null when the widget could not be made or has no C, and callers store that null as
    // it is.
    GameObject* o = ui_template::ScaledWidget(templateName, parent, anchor, {0.5f, 0.5f}, position, scale);
    return o != nullptr ? o->GetComponent<C>() : nullptr;
}

// The raid lobby ---------------------------------------------------------------------------------

GameObject* BuildStagePanel(GameObject& root)
{
    // The panel is returned because BuildCooperative puts the enter button inside it. It ends 456
    // below the top (76 + 380), and the portrait strip starts at 466, so a new height here means
    // moving the strip too.
    GameObject* panel = Frame("StagePanel", &root, {0, 1}, {20, -76}, {760, 380});
    auto* info = panel->AddComponent<UIGuild_Coope_Info>();
    info->SeasonName = TextAt("SeasonName", panel, {0, 1}, {20, -10}, {460, 40}, 26);
    info->SeasonPeriod =
        TextAt("SeasonPeriod", panel, {1, 1}, {-20, -10}, {240, 40}, 16, TextAnchor::MiddleRight);
    GameObject* stage = Placed("StageBox", panel, {0.5f, 1}, {0, -58}, {600, 150});
    Fill(stage, Theme::Field);
    info->StageName = TextAt("StageName", stage, {0.5f, 1}, {0, -8}, {560, 36}, 24, TextAnchor::MiddleCenter);
    info->SeasonDetail =
        TextAt("SeasonDetail", stage, {0.5f, 1}, {0, -48}, {560, 96}, 17, TextAnchor::UpperCenter);
    for (const auto& [name, type, x, label] :
         {std::tuple{"Button_StageLeft", UIGuildRaid_Button_StageLeft::Button_Type::Left, 0.0f, "<"},
          std::tuple{"Button_StageRight", UIGuildRaid_Button_StageLeft::Button_Type::Right, 1.0f, ">"}})
    {
        // `x` is both the anchor and the choice of side: 0 puts the arrow 20 in from the left
        // edge, 1 puts it 20 in from the right. Comparing floats exactly works because both values
        // are literals from the list above.
        engine::ui::Button* button = ButtonAt(name, panel, {x, 1}, {x == 0.0f ? 20.0f : -20.0f, -100},
                                              {56, 64}, Theme::Slate, label, 28);
        auto* arrow = button->GameObject().AddComponent<UIGuildRaid_Button_StageLeft>();
        arrow->Button = button;
        arrow->Stage_ButtonType = type;
    }

    // The recommended heroines of the shown stage.
    GameObject* recommend = Placed("RecommandPanel", panel, {0, 0}, {20, 14}, {420, 150});
    // This box covers 20 to 440 of the panel's 760, and the enter button, 280 wide and 20 from the
    // right, covers 460 to 740. Widening either one eats into the gap of 20 between them.
    Fill(recommend, Theme::InnerPanel);
    auto* heroines = recommend->AddComponent<UIGuild_CopRecomValkyrie>();
    TextAt("Title", recommend, {0, 1}, {12, -4}, {396, 30}, 17)->SetText(Text("ui_guildraid_recommand"));
    // The slots are centred at 70, 200 and 330 from the box's left edge.
    for (int i = 0; i < 3; ++i)
        heroines->RecommandSlot.emplace_back(Widget<UICommonCharacterSlot>(
            "UI/CommonUI/UICommonCharacterSlot", recommend, {0, 0}, {70.0f + 130.0f * i, 58}, 0.8f));

    // The stage portraits under the panel, one per stage.
    GameObject* portraits = Placed("PortraitBend", &root, {0, 1}, {20, -466}, {760, 160});
    for (int k = 0; k < 4; ++k)
    {
        // The portraits start at 10, 200, 390 and 580. At 170 wide they leave gaps of 20, and the
        // last one ends at 750 of the strip's 760, so a fifth would need a new spacing.
        GameObject* o = Placed(("Portrait" + std::to_string(k + 1)).c_str(), portraits, {0, 0.5f},
                               {10.0f + 190.0f * k, 0}, {170, 156});
        ui_template::ButtonFace(o, Theme::InnerPanel);
        auto* portrait = o->AddComponent<UIGuildRaid_BossPortrait>();
        portrait->Button = o->AddComponent<engine::ui::Button>();
        portrait->BossPortraitImage =
            ui_template::Picture(Placed("BossPortraitImage", o, {0.5f, 0.5f}, {0, 0}, {150, 140}), "");
        portrait->Ticket_Icon =
            Widget<UICommonRewardSlot>("UI/CommonUI/UICommonRewardSlot", o, {1, 0}, {-28, 28}, 0.45f);
        // The number is fixed at build time as the position in the strip, 1 to 4, matching the
        // order in which PortraitBend is filled below.
        TextAt("Level", o, {0, 1}, {6, -4}, {60, 28}, 18)->SetText(std::to_string(k + 1));
        // The shade and its caption hang under one object, so switching `Lock` shows or hides
        // both.
        GameObject* lock = Stretched("Lock", o);
        Fill(lock, Theme::Dim);
        Label(Placed("LockText", lock, {0.5f, 0.5f}, {0, 0}, {160, 30}), "Text", 16, TextAnchor::MiddleCenter)
            ->SetText(Text("ui_guildraid_locked"));
        portrait->Lock = lock;
        info->PortraitBend.emplace_back(portrait);
    }
    return panel;
}

void BuildTeamPanel(GameObject& root)
{
    // The right column is stacked with gaps of 10: this panel runs from 76 to 326 below the top,
    // the reward bar from 336 to 426, the point progress from 436 to 536 and the member list from
    // 546 to 700. Changing one height shifts everything beneath it.
    GameObject* panel = Placed("TeamPanel", &root, {1, 1}, {-20, -76}, {460, 250});
    ui_template::ButtonFace(panel, Theme::InnerPanel);
    auto* team = panel->AddComponent<UIGuildCooperTeamInfo>();
    team->Button = panel->AddComponent<engine::ui::Button>();
    // The content sits in a child of its own while the button is on the panel itself, so hiding
    // `Window` empties the panel without switching off the button's object.
    GameObject* window = Stretched("Window", panel);
    team->Window = window;
    TextAt("RankLabel", window, {0, 1}, {16, -8}, {100, 30}, 16)->SetText(Text("ui_guildraid_rank"));
    team->Rank = TextAt("Rank", window, {0, 1}, {116, -8}, {100, 30}, 20);
    TextAt("PointLabel", window, {0, 1}, {220, -8}, {100, 30}, 16)->SetText(Text("ui_guildraid_my_point"));
    team->CooperPoint =
        TextAt("CooperPoint", window, {1, 1}, {-16, -8}, {120, 30}, 20, TextAnchor::MiddleRight);
    TextAt("PowerLabel", window, {0, 1}, {16, -40}, {100, 30}, 16)->SetText(Text("ui_power"));
    team->Power = TextAt("Power", window, {0, 1}, {116, -40}, {200, 30}, 20);
    team->TeamInfo =
        Widget<UICommonTeamInfo>("UI/CommonUI/UICommonTeamInfo", window, {0.5f, 1}, {0, -124}, 0.68f);
    TextAt("BuffLabel", window, {0, 0}, {16, 14}, {120, 40}, 16)->SetText(Text("ui_guildraid_buff"));
    for (int b = 0; b < 4; ++b)
    {
        // The icons start at 140, 196, 252 and 308. They are 48 wide, which leaves 8 between them,
        // and the first one clears the label, which ends at 136.
        GameObject* icon = Placed(("Buff" + std::to_string(b + 1)).c_str(), window, {0, 0},
                                  {140.0f + 56.0f * b, 10}, {48, 48});
        team->BuffsImage.emplace_back(ui_template::Picture(icon, ""));
    }
}

void BuildRewardBar(GameObject& root)
{
    GameObject* panel = Placed("GuildPointBar", &root, {1, 1}, {-20, -336}, {460, 90});
    Fill(panel, Theme::InnerPanel);
    auto* bar = panel->AddComponent<UIGuild_Cooper_RewardBar>();
    TextAt("Title", panel, {0, 1}, {12, -4}, {200, 28}, 16)->SetText(Text("ui_guildraid_guild_point"));
    bar->CheckCount = TextAt("CheckCount", panel, {1, 1}, {-12, -4}, {220, 28}, 16, TextAnchor::MiddleRight);
    GameObject* track = Placed("Track", panel, {0.5f, 0}, {0, 30}, {430, 18});
    Fill(track, Theme::Track);
    // The fill starts out stretched over the whole track. The bar component receives its
    // RectTransform, not its picture, so progress is a matter of the fill's extent within the
    // track.
    GameObject* fill = Stretched("Point_Progress", track);
    Fill(fill, BarColor);
    bar->Point_Progress = &RectTransform::Of(*fill);
    // A child of the fill, anchored to its right edge, so it follows the end of the bar without
    // being placed separately.
    GameObject* arrow = Placed("Arrow", fill, {1, 0.5f}, {6, 0}, {12, 26});
    Fill(arrow, Theme::PrimaryButton);
    bar->Arrow = arrow;
    bar->Check1 = TextAt("Check1", panel, {0.5f, 0}, {0, 4}, {200, 24}, 14, TextAnchor::MiddleCenter);
    bar->Check2 = TextAt("Check2", panel, {1, 0}, {-12, 4}, {120, 24}, 14, TextAnchor::MiddleRight);
}

/// A lobby button with no behaviour of its own yet: the popups it opens attach to it by name.
engine::ui::Button* LobbyButton(GameObject& root, const char* name, float x, const char* key)
{
    // `x` is the button's place in the row, not a coordinate: 0, 1 and 2 give left edges of 20,
    // 276 and 532. With a width of 240 that leaves gaps of 16.
    return ButtonAt(name, &root, {0, 0}, {20.0f + 256.0f * x, 20}, {240, 56}, Theme::Slate, Text(key), 20);
}

void BuildCooperative(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, BackColor, true);
    TextAt("Title", &root, {0.5f, 1}, {0, -16}, {600, 50}, 32, TextAnchor::MiddleCenter)
        ->SetText(Text("ui_guildraid"));
    GameObject* stagePanel = BuildStagePanel(root);
    BuildTeamPanel(root);
    BuildRewardBar(root);
    // The enter button at the stage panel's lower right, after the stage panel so that the
    // panel has taken the lobby's record when the button moves the carousel.
    GameObject* enterObject = Placed("Button_Enter", stagePanel, {1, 0}, {-20, 14}, {280, 150});
    ui_template::ButtonFace(enterObject, Theme::PrimaryButton);
    TextAt("Label", enterObject, {0.5f, 1}, {0, -14}, {260, 50}, 28, TextAnchor::MiddleCenter)
        ->SetText(Text("ui_guildraid_enter"));
    TextAt("PointLabel", enterObject, {0.5f, 0}, {0, 46}, {260, 26}, 15, TextAnchor::MiddleCenter)
        ->SetText(Text("ui_guildraid_guild_point"));
    auto* enter = enterObject->AddComponent<UIGuild_Ready_BattleStart>();
    enter->Button = enterObject->AddComponent<engine::ui::Button>();
    enter->Guild_PointText =
        TextAt("Guild_PointText", enterObject, {0.5f, 0}, {0, 12}, {260, 32}, 18, TextAnchor::MiddleCenter);
    // Covers the whole enter button with a shade that the component can switch, leaving the
    // button's own face and texts unchanged.
    GameObject* disable = Stretched("DisableObj", enterObject);
    Fill(disable, Theme::Dim);
    enter->DisableObj = disable;
    // The buff, ticket trade and reward buttons, and the places of the personal point
    // progress and the member ranking.
    LobbyButton(root, "UIGuild_Button_RaidBuffs", 0, "ui_guildraid_buff");
    LobbyButton(root, "UIGuild_Button_RaidDonation", 1, "ui_guildraid_ticket_trade");
    LobbyButton(root, "UIGuild_Button_Reward", 2, "ui_guildraid_reward");
    // These two objects hold nothing but a name, a position and a size. Renaming one breaks
    // whatever finds it by name.
    Placed("UIGuild_PT_Progress", &root, {1, 1}, {-20, -436}, {460, 100});
    Placed("UIGuild_PointList", &root, {1, 1}, {-20, -546}, {460, 154});
    // Called once the named buttons and places above exist under `root`.
    AttachRaidRewardParts(root);
    BackButton(root);
}

// The ready screen ---------------------------------------------------------------------------------

void BuildReadyRow(GameObject& root)
{
    // Placed by its centre from the list's upper left corner.
    RectTransform::Of(root).SetAnchors({0, 1}, {0, 1});
    RectTransform::Of(root).SetPivot({0.5f, 0.5f});
    // The stage list in BuildReady is 386 wide, 16 more than this row, so the two widths belong
    // together.
    RectTransform::Of(root).SetSizeDelta({370, 186});
    Fill(&root, Theme::InnerPanel);
    auto* row = root.AddComponent<UIGuild_CoopReady_listItem>();
    row->Button = root.AddComponent<engine::ui::Button>();
    GameObject* portrait = Placed("Portrait", &root, {0, 0.5f}, {10, 0}, {140, 166});
    Fill(portrait, Theme::Field);
    row->Image_Portrait = ui_template::Picture(Stretched("Image_Portrait", portrait), "");
    row->TMP_StageName = TextAt("TMP_StageName", &root, {0, 1}, {160, -8}, {200, 32}, 19);
    TextAt("PointLabel", &root, {0, 1}, {160, -42}, {110, 26}, 14)->SetText(Text("ui_guildraid_clear_point"));
    row->TMP_GetPoint =
        TextAt("TMP_GetPoint", &root, {1, 1}, {-12, -42}, {90, 26}, 16, TextAnchor::MiddleRight);
    // `Free` and `Cost` occupy the same rectangle, because a stage shows either the free caption
    // or its price. The row component receives both objects and has to keep one of them hidden.
    GameObject* free = Placed("Free", &root, {0, 0}, {160, 44}, {198, 40});
    Fill(free, Theme::Accept);
    Label(free, "Text", 18, TextAnchor::MiddleCenter)->SetText(Text("ui_guild_free"));
    row->Free = free;
    GameObject* cost = Placed("Cost", &root, {0, 0}, {160, 44}, {198, 40});
    Fill(cost, Theme::Field);
    row->Slot_Cost =
        Widget<UICommonRewardSlot>("UI/CommonUI/UICommonRewardSlot", cost, {0, 0.5f}, {22, 0}, 0.3f);
    row->TMP_Cost = TextAt("TMP_Cost", cost, {0, 0.5f}, {46, 0}, {80, 40}, 17);
    row->TMP_TicketCount =
        TextAt("TMP_TicketCount", cost, {1, 0.5f}, {-8, 0}, {70, 40}, 15, TextAnchor::MiddleRight);
    row->Cost = cost;
    GameObject* selected = Placed("Selected", &root, {1, 0.5f}, {0, 0}, {10, 186});
    Fill(selected, Theme::PrimaryButton);
    row->Selected = selected;
    GameObject* lock = Stretched("Lock", &root);
    Fill(lock, Theme::Dim);
    // Under `lock`, so the condition appears only with the shade. It fills the strip from 68 to
    // 102 below the row's top, between the point line, which ends at 68, and the cost box, whose
    // upper edge is at 186 - 84 = 102.
    row->TMP_OpenCondition =
        TextAt("TMP_OpenCondition", lock, {0, 1}, {160, -68}, {204, 34}, 13, TextAnchor::MiddleLeft);
    row->Lock = lock;
}

void BuildReady(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, BackColor, true);
    TextAt("Title", &root, {0.5f, 1}, {0, -16}, {600, 50}, 32, TextAnchor::MiddleCenter)
        ->SetText(Text("ui_guildraid"));
    GameObject* left = Frame("StagePanel", &root, {0, 0.5f}, {20, -30}, {620, 640});
    auto* ready = StageReadyPanel(&root);
    // The ready panel is the shared one of the stage screens; its sweep part is switched off for
    // the raid.
    ready->Sweep->SetActive(false);
    // Below the title, as the list is.
    RectTransform::Of(*ready->GameObject().Parent()).SetAnchoredPosition({-20, -30});
    // The day's free tries between the team button and the start button, clear of the
    // stage's rewards.
    if (GameObject* daily = ready->DailyCount.Get())
    {
        RectTransform::Of(*daily).SetAnchoredPosition({192, 36});
        RectTransform::Of(*daily).SetSizeDelta({160, 30});
    }
    // The controller is handed the shared panel, while the list on the left makes its rows from
    // the template named by SlotTemplate. That is the constant BuildReadyRow is registered with,
    // so the two cannot drift apart.
    auto* controller = root.AddComponent<UIGuild_ReadyBattleInfo>();
    controller->BattleInfo = ready;
    ui_template::VerticalListView<UIGuild_BattleReady_Stage>(
        "StageList", left, {0.5f, 0.5f}, {0, 0}, {386, 600}, UIGuild_CoopReady_listItem::SlotTemplate, 3);
    BackButton(root);
}

void BuildUseRaidCoin(GameObject& root)
{
    // DialogFrame fills these three through their addresses, so they hold nothing usable before
    // the call. It returns the frame that the cost box and the buttons are placed in.
    GameObject* titleWindow = nullptr;
    engine::ui::Text* title = nullptr;
    engine::ui::Text* text = nullptr;
    GameObject* frame = ui_template::DialogFrame(root, &titleWindow, &title, &text, {560, 360});
    // Smaller than the ready screen that pushes it: a dimmed backdrop over that screen takes
    // the taps meant for it (its start, its stage list) and sets the popup apart.
    Fill(&root, Theme::Dim, true);
    auto* popup = root.AddComponent<UIGuild_UseRaidCoin>();
    popup->Title = title;
    popup->Text = text;
    GameObject* cost = Placed("Cost", frame, {0.5f, 0}, {0, 100}, {220, 56});
    Fill(cost, Theme::Field);
    popup->ItemSlot =
        Widget<UICommonRewardSlot>("UI/CommonUI/UICommonRewardSlot", cost, {0, 0.5f}, {32, 0}, 0.42f);
    popup->Value = TextAt("Value", cost, {1, 0.5f}, {-16, 0}, {130, 56}, 24, TextAnchor::MiddleRight);
    // The buttons are centred 120 to either side of the middle. Being 200 wide, they leave 40
    // between them.
    engine::ui::Button* yes = ButtonAt("YesButton", frame, {0.5f, 0}, {120, 24}, {200, 56}, Theme::PrimaryButton, "");
    engine::ui::Button* no = ButtonAt("NoButton", frame, {0.5f, 0}, {-120, 24}, {200, 56}, Theme::Slate, "");
    popup->YesButton = yes;
    popup->NoButton = no;
    // ButtonAt returns just the Button, so the caption's Text is looked up among the button's
    // children. The popup needs it to set the wording itself.
    popup->YesText = yes->GameObject().GetComponentInChildren<engine::ui::Text>();
    popup->NoText = no->GameObject().GetComponentInChildren<engine::ui::Text>();
}

} // namespace

void RegisterGuildRaidTemplates()
{
    // The row goes by its own constant as it stands, while the windows below add "UI/" to theirs.
    // Those names are built from the constants of the component classes, so a renamed window keeps
    // its template. All four must be registered before any of them is created.
    engine::Templates::Register(UIGuild_CoopReady_listItem::SlotTemplate, BuildReadyRow);
    engine::Templates::Register("UI/" + std::string(UIGuild_Ready_BattleStart::ReadyName), BuildReady);
    engine::Templates::Register("UI/" + std::string(UIGuild_UseRaidCoin::PopupName), BuildUseRaidCoin);
    engine::Templates::Register("UI/" + std::string(UI_Guild_Button_Cooperative::LobbyName),
                                BuildCooperative);
}
