/*
 * Builds the object trees of the raid's buff, ticket trade and reward popups, the reward and
 * ranking rows, and two lobby panels. Each builder receives a root object, adds the behaviour
 * component to it and hands that component the texts, buttons and covers it is to drive; the fixed
 * captions are set here, the changing ones are left to the components. RegisterRaidRewardTemplates
 * ties every builder to a template name. AttachRaidRewardParts then fills an existing lobby and
 * instantiates two of those names, so registration has to come first. The reward popup refers to
 * its rows by template name, so the names stored there and the names registered must stay equal.
 */
#include "guild/RaidRewardTemplates.h"

#include <string>

#include "core/ID_Currency.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "guild/GuildRules.h"
#include "guild/GuildTemplateParts.h"
#include "guild/UIGuild_BuffStat.h"
#include "guild/UIGuild_Button_RaidBuffs.h"
#include "guild/UIGuild_RaidBuffs_info.h"
#include "guild/UIGuild_Raid_Button_Dona.h"
#include "guild/UIGuildRaid_RewardBarList.h"
#include "guild/UIGuild_PT_Progress.h"
#include "guild/UIGuild_PointList.h"
#include "guild/UIGuild_Raid_UserRanking.h"
#include "guild/UIGuild_Button_PersonalRewardInfo.h"
#include "guild/UIGuild_Button_Reward.h"
#include "guild/UIGuild_GuildReward_userListItem.h"
#include "guild/UIGuild_Raid_RewardTap.h"
#include "guild/UIGuild_RewardInfo.h"
#include "guild/UIGuild_Reward_userList.h"
#include "guild/UIGuild_Reward_userListItem.h"
#include "guild/UIGuildRaid_TradeTicketInfo.h"
#include "guild/UIGuildRaid_TradeTicketList.h"
#include "guild/UIGuild_Button_RaidDonation.h"
#include "guild/UIGuild_RaidTicket_ButtonType.h"
#include "ui/kit/ListTemplateParts.h"
#include "ui/kit/PopupTemplateParts.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIProgressBarBase.h"
#include "ui/UIResourceIcon.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/UIWindowBackButton.h"
#include "ui/kit/Theme.h"

namespace
{

using namespace guild_template;
using engine::ui::RectTransform;
using guild_rules::Text;
using ui_template::Picture;

// These names are used twice: the builders store them in components, and the two row names are
// also the keys of registration. Keeping them as constants stops the two uses from drifting apart.
constexpr const char* RewardSlotTemplate = "UI/CommonUI/UICommonRewardSlot";
constexpr const char* PersonalRowTemplate = "UI/CommonUI/UIGuild_Reward_userListItem";
constexpr const char* GuildRowTemplate = "UI/CommonUI/UIGuild_GuildReward_userListItem";

constexpr engine::Color GoldLight = Theme::RaidRewardGold;

/// The buff icons, box pictures, medals and tab icons the templates name.
constexpr const char* BuffIcons[] = {"icon_raid_buff_1", "icon_raid_buff_2", "icon_raid_buff_3"};
constexpr const char* MedalIcons[] = {"icon_guildraid_medal_1", "icon_guildraid_medal_2", "icon_guildraid_medal_3"};
// The order is personal, then guild, the same as tabKeys and the pages in BuildReward, which are
// read with the same index.
constexpr const char* TabIcons[] = {"icon_guildraid_tab_personal", "icon_guildraid_tab_guild"};

/// The icon `name` of the icon bundle on `o`.
void IconOn(GameObject* o, const char* name)
{
    Picture(o, "");
    // The bundle name goes to UIResourceIcon, not to Picture, and both sit on the same object.
    o->AddComponent<UIResourceIcon>()->IconName = name;
}

/// A cover `name` over `parent` with a centred text of `key` (none for null), catching taps.
GameObject* Cover(const char* name, GameObject* parent, engine::Color color, const char* key, int fontSize = 16)
{
    GameObject* cover = Stretched(name, parent);
    Fill(cover, color, true);
    // A null key leaves a plain veil, as over the donate and trade buttons. With a key, the text
    // is looked up once, while the cover is built.
    if (key)
        Label(cover, "Text", fontSize, TextAnchor::MiddleCenter)->SetText(Text(key));
    return cover;
}

/// A reward slot from the common template under `parent`, sized `size`.
UICommonRewardSlot* SlotOn(GameObject* parent, Vector2 anchor, Vector2 position, float size)
{
    // Instantiate may give null, which is passed on, so a caller must be ready for a missing slot
    // before it touches the result.
    GameObject* slot = engine::Templates::Instantiate(RewardSlotTemplate, parent);
    if (slot == nullptr)
        return nullptr;
    RectTransform& rect = RectTransform::Of(*slot);
    rect.SetAnchors(anchor, anchor);
    // With the pivot equal to the anchor, the position is the gap between matching edges. The cost
    // coin, anchored at {0, 0.5} with position {4, 0}, therefore has its left edge 4 units inside
    // its field.
    rect.SetPivot(anchor);
    rect.SetAnchoredPosition(position);
    // Both anchors are the same point, so the size delta is the slot's real size: a square of
    // `size` units.
    rect.SetSizeDelta({size, size});
    return slot->GetComponent<UICommonRewardSlot>();
}

/// The popup's frame titled with the text of `titleKey`, with the close button that pops it.
GameObject* PopupFrame(GameObject& root, Vector2 size, const char* titleKey)
{
    // The first part of GuildDialog's result is the frame the popup's contents go into. The root
    // stays free for the popup's own component.
    GameObject* frame = guild_template::GuildDialog(root, size, titleKey).first;
    ui_template::CloseButton(frame)->GameObject().AddComponent<UIWindowBackButton>();
    return frame;
}

/// A gauge over a scrollbar whose handle is the fill.
UIProgressBarBase* Gauge(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size)
{
    GameObject* bar = Placed(name, parent, anchor, position, size);
    Fill(bar, Theme::Track);
    GameObject* fill = Stretched("Fill", bar);
    Fill(fill, BarColor);
    auto* scrollbar = bar->AddComponent<engine::ui::Scrollbar>();
    scrollbar->SetHandleRect(&RectTransform::Of(*fill));
    // The scrollbar serves as a display, so dragging it must not change the progress shown.
    scrollbar->SetInteractable(false);
    scrollbar->SetValue(0.0f);
    return bar->AddComponent<UIProgressBarBase>();
}

// The buff popup -------------------------------------------------------------------------------

void BuildBuffs(GameObject& root)
{
    GameObject* frame = PopupFrame(root, {1100, 560}, "ui_guildraid_buff_title");
    // Each list of the popup gets exactly one entry per pass of the loop, so index i means the
    // same card in NameText, LevelText, DonationText, BuffExplain, DimObject and CostText. A part
    // that is skipped or added twice for one card would shift the later ones.
    auto* popup = root.AddComponent<UIGuild_RaidBuffs_info>();
    for (int i = 0; i < UIGuild_RaidBuffs_info::BuffCount; ++i)
    {
        // The centres lie 355 apart and the cards are 340 wide, which leaves 15 between them:
        // -355, 0 and 355 for the first three. The temporary string lives until the whole call
        // ends, so its c_str() stays valid for Placed.
        GameObject* card = Placed(("Buff" + std::to_string(i + 1)).c_str(), frame, {0.5f, 0.5f},
                                  {-355.0f + 355.0f * i, -30}, {340, 440});
        Fill(card, Theme::InnerPanel);
        // BuffIcons is indexed by the card number, so BuffCount may not exceed its three entries;
        // a further buff needs an icon there and room in the frame.
        IconOn(Placed("Icon", card, {0, 1}, {14, -14}, {72, 72}), BuffIcons[i]);
        popup->NameText.emplace_back(TextAt("NameText", card, {0, 1}, {98, -14}, {230, 36}, 22));
        popup->LevelText.emplace_back(TextAt("LevelText", card, {0, 1}, {98, -52}, {230, 30}, 18));
        GameObject* exp = Placed("Exp", card, {0.5f, 1}, {0, -100}, {312, 34});
        Fill(exp, Theme::Field);
        TextAt("ExpLabel", exp, {0, 0.5f}, {10, 0}, {100, 34}, 15)->SetText(Text("ui_guildraid_buff_exp"));
        popup->DonationText.emplace_back(TextAt("DonationText", exp, {1, 0.5f}, {-10, 0}, {190, 34}, 17, TextAnchor::MiddleRight));

        GameObject* stats = Placed("BuffExplain", card, {0.5f, 1}, {0, -146}, {312, 190});
        Fill(stats, Theme::Field);
        auto* stat = stats->AddComponent<UIGuild_BuffStat>();
        TextAt("NextLabel", stats, {1, 1}, {-8, -4}, {80, 24}, 14, TextAnchor::MiddleCenter)->SetText(Text("ui_guildraid_buff_next"));
        for (int line = 0; line < 2; ++line)
        {
            // The two lines start at -30 and -110. Each text is 76 high, so the second ends at
            // -186, just inside the 190 high panel.
            const float y = -30.0f - 80.0f * line;
            engine::ui::Text* now = TextAt(("BuffStatValue" + std::to_string(line + 1)).c_str(), stats, {0, 1},
                                           {8, y}, {214, 76}, 14, TextAnchor::UpperLeft);
            // A stat's description may need several lines, so it wraps within its 214 units
            // instead of running into the value box on the right.
            now->SetWrap(true);
            stat->BuffStatValue.emplace_back(now);
            GameObject* next = Placed(("Next" + std::to_string(line + 1)).c_str(), stats, {1, 1}, {-8, y}, {80, 40});
            Fill(next, Theme::InnerPanel);
            // This goes in the same pass as BuffStatValue, so both lists of the stat keep one
            // entry per line under the same index.
            stat->BuffStatValue2.emplace_back(Label(next, "BuffStatValue2", 18, TextAnchor::MiddleCenter));
        }
        popup->BuffExplain.emplace_back(stat);

        GameObject* donate = Placed("Donate", card, {0.5f, 0}, {0, 16}, {312, 60});
        engine::ui::Button* button = ButtonAt("Button_Dona", donate, {0, 0.5f}, {0, 0}, {180, 60}, Theme::PrimaryButton,
                                                  Text("ui_guildraid_buff_donate"));
        auto* dona = button->GameObject().AddComponent<UIGuild_Raid_Button_Dona>();
        dona->Button = button;
        // The enum is taken by number, one above the loop index: card 0 gets value 1, card 1 value
        // 2. Reordering Buff_Type would make a button donate to a different buff than the card it
        // stands on.
        dona->BuffType = static_cast<UIGuild_Raid_Button_Dona::Buff_Type>(i + 1);
        popup->DimObject.emplace_back(Cover("DimObject", &button->GameObject(), Theme::Dim, nullptr));
        GameObject* cost = Placed("Cost", donate, {1, 0.5f}, {0, 0}, {122, 60});
        Fill(cost, Theme::Field);
        // Without a slot the card merely lacks its coin. CostText is added outside this condition,
        // so its index still matches the card.
        if (UICommonRewardSlot* coin = SlotOn(cost, {0, 0.5f}, {4, 0}, 48))
        {
            coin->Init = true;
            coin->CurrencyID = ID_Currency::GuildCoin;
            coin->GameObject().SetName("CostIcon");
        }
        popup->CostText.emplace_back(TextAt("CostText", cost, {1, 0.5f}, {-8, 0}, {64, 60}, 18, TextAnchor::MiddleRight));
    }
}

// The ticket trade popup ------------------------------------------------------------------------

void BuildTrade(GameObject& root)
{
    GameObject* frame = PopupFrame(root, {760, 540}, "ui_guildraid_trade_title");
    auto* popup = root.AddComponent<UIGuildRaid_TradeTicketInfo>();
    TextAt("Guide", frame, {0.5f, 1}, {0, -66}, {680, 30}, 17, TextAnchor::MiddleCenter)->SetText(Text("ui_guildraid_trade_guide"));
    for (int i = 0; i < 2; ++i)
    {
        // The rows stand at -170 and 170 and are 320 wide, so 20 units part them.
        GameObject* rowObject = Placed(("TradeTicketList" + std::to_string(i + 1)).c_str(), frame, {0.5f, 1},
                                       {-170.0f + 340.0f * i, -104}, {320, 150});
        GameObject* selection = Stretched("Selection", rowObject);
        Fill(selection, Theme::PrimaryButton);
        // The body is 8 units smaller than the row each way, so the selection behind it shows as a
        // rim 4 units wide. It has to be created after the selection to lie over it.
        GameObject* body = Placed("Body", rowObject, {0.5f, 0.5f}, {0, 0}, {312, 142});
        Fill(body, Theme::InnerPanel, true);
        auto* row = rowObject->AddComponent<UIGuildRaid_TradeTicketList>();
        row->Button = rowObject->AddComponent<engine::ui::Button>();
        row->Selection = selection;
        row->TradeSlot = SlotOn(body, {0, 0.5f}, {16, 0}, 110);
        TextAt("PointLabel", body, {1, 1}, {-14, -22}, {160, 30}, 15, TextAnchor::MiddleRight)->SetText(Text("ui_guildraid_trade_per_ticket"));
        row->GetPointText = TextAt("GetPointText", body, {1, 0.5f}, {-14, -8}, {160, 44}, 26, TextAnchor::MiddleRight);
        popup->TradeTicketLists.emplace_back(row);
    }
    using Kind = UIGuild_RaidTicket_ButtonType::Button_Type;
    // Makes a button on the common control line, 156 above the frame's bottom edge, and marks it
    // with its kind. One component type thus serves all the popup's controls and tells them apart
    // by ButtonType. The button is returned for callers that add to it.
    const auto control = [&](const char* name, Kind kind, float x, Vector2 size, engine::Color color, const std::string& label) {
        engine::ui::Button* button = ButtonAt(name, frame, {0.5f, 0}, {x, 156}, size, color, label, 22);
        auto* type = button->GameObject().AddComponent<UIGuild_RaidTicket_ButtonType>();
        type->Button = button;
        type->ButtonType = kind;
        return button;
    };
    // The controls mirror each other about the centre: -290 and 290, -180 and 180, with the number
    // pad between them. Changing one offset or width calls for the same change on the other side.
    control("Button_Min", Kind::Min, -290, {90, 56}, Theme::Slate, "MIN");
    control("Button_Minus", Kind::Minus, -180, {70, 56}, Theme::Slate, "-");
    engine::ui::Button* pad = control("Button_NumberPad", Kind::NumberPad, 0, {250, 56}, Theme::Field, "");
    popup->CountText = Label(&pad->GameObject(), "CountText", 26, TextAnchor::MiddleCenter);
    // The count has its own label, so the caption child made by ButtonAt is switched off, or both
    // would be drawn on the same spot. This relies on that child being named "Text".
    pad->GameObject().Find("Text")->SetActive(false);
    control("Button_Plus", Kind::Plus, 180, {70, 56}, Theme::Slate, "+");
    control("Button_Max", Kind::Max, 290, {90, 56}, Theme::Slate, "MAX");
    GameObject* point = Placed("Point", frame, {0.5f, 0}, {0, 100}, {400, 40});
    TextAt("PointLabel", point, {0, 0.5f}, {0, 0}, {220, 40}, 18)->SetText(Text("ui_guildraid_trade_point"));
    popup->GetPointText = TextAt("GetPointText", point, {1, 0.5f}, {0, 0}, {170, 40}, 24, TextAnchor::MiddleRight);
    engine::ui::Button* trade = control("Button_Trade", Kind::Trade, 0, {240, 60}, Theme::PrimaryButton, Text("ui_guildraid_trade"));
    // The lambda put this button on the control line too; it is moved down to 24 above the bottom
    // edge. Being 60 high it ends at 84, below the point line that starts at 100.
    RectTransform::Of(trade->GameObject()).SetAnchoredPosition({0, 24});
    popup->Disable = Cover("Disable", &trade->GameObject(), Theme::Dim, nullptr);
}

// The reward popup ------------------------------------------------------------------------------

/// A vertically scrolled page `name` whose content stacks the rows; returns the content.
GameObject* RowPage(const char* name, GameObject* parent, Vector2 position, Vector2 size)
{
    GameObject* view = Placed(name, parent, {0.5f, 0}, position, size);
    view->AddComponent<engine::ui::Image>()->SetColor(Theme::Shade(0.25f));
    // Clips the rows to the page; without it, rows scrolled out of view would be drawn over the
    // tabs and the frame.
    view->AddComponent<engine::ui::Mask>();
    auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
    scroll->SetHorizontal(false);
    GameObject* content = GameObject::Create("Content", view);
    RectTransform& rect = RectTransform::Of(*content);
    rect.SetAnchors({0, 1}, {0, 1});
    // Pinned by its top left corner, the content grows downwards as rows are added, and the first
    // row stays at the top.
    rect.SetPivot({0, 1});
    rect.SetSizeDelta(size);
    auto* group = content->AddComponent<engine::ui::VerticalLayoutGroup>();
    group->SetSpacing(8);
    group->SetPadding({10, 10, 10, 10});
    // The rows keep the 900 by 128 they set themselves. With 10 of padding on each side they take
    // 920 of the page's 940 units.
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    // Replaces the starting height with what the rows need. Three rows take 20 + 3 * 128 + 2 * 8 =
    // 420 and fit the 470 high page; four take 556 and scroll.
    content->AddComponent<engine::ui::ContentSizeFitter>()->SetVerticalFit(engine::ui::FitMode::PreferredSize);
    scroll->SetContent(&rect);
    scroll->SetViewport(&RectTransform::Of(*view));
    return content;
}

/// The parts both row kinds share: the threshold and the strip of reward slots.
GameObject* RewardRowParts(GameObject& root, engine::ui::Text** score)
{
    // The row's 900 units are shared out from the left: threshold 10 to 140, slot strip 150 to
    // 710, and the button or mark 726 to 886. Widening one part means moving the next.
    RectTransform::Of(root).SetSizeDelta({900, 128});
    Fill(&root, Theme::InnerPanel);
    GameObject* threshold = Placed("Threshold", &root, {0, 0.5f}, {10, 0}, {130, 108});
    Fill(threshold, Theme::Field);
    TextAt("PointLabel", threshold, {0.5f, 1}, {0, -10}, {120, 28}, 15, TextAnchor::MiddleCenter)->SetText(Text("ui_guildraid_reward_point"));
    *score = TextAt("ScoreText", threshold, {0.5f, 0}, {0, 14}, {120, 44}, 24, TextAnchor::MiddleCenter);
    // The strip starts empty. The row component receives it as ContentWindow, together with the
    // slot template's name in SlotObj.
    GameObject* slots = Placed("ContentWindow", &root, {0, 0.5f}, {150, 0}, {560, 110});
    auto* group = slots->AddComponent<engine::ui::HorizontalLayoutGroup>();
    group->SetSpacing(2);
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildAlignment(TextAnchor::MiddleLeft);
    return slots;
}

void BuildPersonalRow(GameObject& root)
{
    auto* row = root.AddComponent<UIGuild_Reward_userListItem>();
    // RewardRowParts returns the strip and hands the score label back through this pointer, which
    // it sets on every call.
    engine::ui::Text* score = nullptr;
    row->ContentWindow = RewardRowParts(root, &score);
    row->ScoreText = score;
    row->SlotObj = RewardSlotTemplate;
    engine::ui::Button* claim = ButtonAt("Button_Receive", &root, {1, 0.5f}, {-14, 0}, {160, 64}, Theme::PrimaryButton,
                                             Text("ui_guildraid_reward_receive"));
    row->Button = claim;
    // Both covers are children of the claim button, so they fill it and vanish with it. The later
    // one, for a claimed reward, lies on top if both are shown.
    row->ButtonDisable = Cover("ButtonDisable", &claim->GameObject(), Theme::RaidClaimCover,
                               "ui_guildraid_reward_lack");
    row->ButtonComplete = Cover("ButtonComplete", &claim->GameObject(), Theme::GreenDark, "ui_guildraid_reward_complete");
}

// Unlike the personal row, this one has two alternatives in the same place: the "reached" mark and
// ButtonBend, a holder for the claim button and its covers. Hiding the holder removes button and
// covers in one step.
void BuildGuildRow(GameObject& root)
{
    auto* row = root.AddComponent<UIGuild_GuildReward_userListItem>();
    engine::ui::Text* score = nullptr;
    row->ContentWindow = RewardRowParts(root, &score);
    row->ScoreText = score;
    row->SlotObj = RewardSlotTemplate;
    GameObject* reached = Placed("Complete", &root, {1, 0.5f}, {-14, 0}, {160, 64});
    Fill(reached, Theme::GreenDark);
    Label(reached, "Text", 17, TextAnchor::MiddleCenter)->SetText(Text("ui_guildraid_reward_reached"));
    row->Complete = reached;
    GameObject* bend = Placed("ButtonBend", &root, {1, 0.5f}, {-14, 0}, {160, 64});
    row->ButtonBend = bend;
    engine::ui::Button* claim = ButtonAt("Button_Receive", bend, {0.5f, 0.5f}, {0, 0}, {160, 64}, Theme::PrimaryButton,
                                             Text("ui_guildraid_reward_receive"));
    row->Button = claim;
    row->ButtonShortCut = Cover("ButtonShortCut", &claim->GameObject(), Theme::RaidClaimCover,
                                "ui_guildraid_reward_lack");
    row->ButtonComplete = Cover("ButtonComplete", &claim->GameObject(), Theme::GreenDark, "ui_guildraid_reward_complete");
    // Created last on the root, so that it dims the whole row, button included.
    GameObject* dim = Stretched("AllDimObj", &root);
    Fill(dim, Theme::Shade(0.35f));
    row->AllDimObj = dim;
}

void BuildReward(GameObject& root)
{
    GameObject* frame = PopupFrame(root, {1000, 620}, "ui_guildraid_reward_title");
    auto* tabs = root.AddComponent<UIGuild_RewardInfo>();
    auto* lists = root.AddComponent<UIGuild_Reward_userList>();
    // The popup keeps two parallel sets: SlotObject with ContentWindow for personal rows,
    // SubSlotObject with SubContentWindow for guild rows. Crossing them would put rows of one kind
    // on the other's page.
    lists->SlotObject = PersonalRowTemplate;
    lists->SubSlotObject = GuildRowTemplate;
    const char* tabKeys[] = {"ui_guildraid_reward_personal", "ui_guildraid_reward_guild"};
    for (int i = 0; i < 2; ++i)
    {
        // The tabs start at 24 and 254 and are 220 wide, leaving 10 between them.
        GameObject* tabObject = Placed(("Tab" + std::to_string(i + 1)).c_str(), frame, {0, 1}, {24.0f + 230.0f * i, -66},
                                       {220, 56});
        ui_template::ButtonFace(tabObject, Theme::Slate);
        // Made before the icon and the label, so the highlight lies beneath them when it is shown.
        GameObject* selected = Stretched("Selected", tabObject);
        ui_template::ButtonFace(selected, Theme::PrimaryButton, false);
        tabs->TapButton_Obj.emplace_back(selected);
        IconOn(Placed("Icon", tabObject, {0, 0.5f}, {8, 0}, {44, 44}), TabIcons[i]);
        TextAt("Label", tabObject, {0, 0.5f}, {58, 0}, {156, 56}, 19)->SetText(Text(tabKeys[i]));
        auto* tap = tabObject->AddComponent<UIGuild_Raid_RewardTap>();
        tap->Button = tabObject->AddComponent<engine::ui::Button>();
        // Values start at 1 here while the lists start at 0: the first tab carries 1 and belongs
        // to entry 0 of TapButton_Obj and Reward_Type.
        tap->Tap = static_cast<UIGuild_RewardInfo::TapButton>(i + 1);
    }
    for (int i = 0; i < 2; ++i)
    {
        // Both pages take the same place, so one has to be hidden while the other is shown. Their
        // top edge is 490 above the frame's bottom, 8 units under the tabs.
        GameObject* page = Placed(i == 0 ? "Reward_Personal" : "Reward_Guild", frame, {0.5f, 0}, {0, 20}, {940, 470});
        tabs->Reward_Type.emplace_back(page);
        GameObject* content = RowPage("Rows", page, {0, 0}, {940, 470});
        (i == 0 ? lists->ContentWindow : lists->SubContentWindow) = content;
    }
    engine::ui::Button* preview = ButtonAt("Button_PersonalRewardInfo", frame, {1, 1}, {-80, -70}, {220, 48},
                                               Theme::Slate, Text("ui_guildraid_reward_preview"), 17);
    preview->GameObject().AddComponent<UIGuild_Button_PersonalRewardInfo>()->Button = preview;
}

// The lobby's panels ---------------------------------------------------------------------------

void BuildPointBar(GameObject& root)
{
    RectTransform::Of(root).SetSizeDelta({460, 100});
    Fill(&root, Theme::RaidPopupVeil);
    auto* bar = root.AddComponent<UIGuild_PT_Progress>();
    TextAt("Title", &root, {0, 1}, {12, -2}, {230, 26}, 16)->SetText(Text("ui_guildraid_personal_point"));
    bar->CheckCount = TextAt("CheckCount", &root, {1, 1}, {-12, -2}, {200, 26}, 16, TextAnchor::MiddleRight);
    // Shared by the gauge and the boxes above it, so changing the width moves the boxes along.
    constexpr float barWidth = 400.0f;
    bar->Point_Progress = Gauge("Point_Progress", &root, {0.5f, 0}, {0, 12}, {barWidth, 14});
    for (int i = 0; i < 5; ++i)
    {
        // Each box stands over the end of its fifth of the bar.
        const float x = -barWidth / 2 + barWidth * (i + 1) / 5.0f - 24.0f;
        // With a bar from -200 to 200, x is -144 for the first box and 176 for the last, in steps
        // of 80. Taking off 24, half a box, lines its right edge up with the end of its fifth and
        // keeps the last box within the bar.
        GameObject* boxObject = Placed(("BoxObject" + std::to_string(i + 1)).c_str(), &root, {0.5f, 0}, {x, 28},
                                       {48, 48});
        auto* box = boxObject->AddComponent<UIGuildRaid_RewardBarList>();
        // The clear fill is unseen but gives the button its full 48 by 48 area to be tapped,
        // whatever BoxImage shows.
        Fill(boxObject, engine::Color::Clear(), true);
        box->Button = boxObject->AddComponent<engine::ui::Button>();
        box->BoxImage = Picture(Stretched("BoxImage", boxObject), "");
        bar->BoxObject.emplace_back(box);
    }
}

void BuildRankingRow(GameObject& root)
{
    RectTransform::Of(root).SetAnchors({0, 1}, {0, 1});
    RectTransform::Of(root).SetPivot({0.5f, 0.5f});
    RectTransform::Of(root).SetSizeDelta({420, 90});
    Fill(&root, Theme::InnerPanel);
    auto* row = root.AddComponent<UIGuild_Raid_UserRanking>();
    GameObject* medal = Placed("Rank", &root, {0, 0.5f}, {8, 0}, {52, 52});
    row->Rank = Picture(medal, "");
    // The icon names are stored in medal order, so entry 0 is the first medal.
    for (const char* icon : MedalIcons)
        row->RankImage.emplace_back(icon);
    GameObject* portrait = Placed("PortraitFrame", &root, {0, 0.5f}, {68, 0}, {76, 76});
    Fill(portrait, Theme::Field);
    row->Portrait = Picture(Stretched("Portrait", portrait), "");
    // One line left of the points: a longer name is cut with "…" (UIGuild_Raid_UserRanking).
    row->Name = TextAt("Name", &root, {0, 1}, {154, -8}, {150, 34}, 19);
    row->Name->SetWrap(false);
    // With rich text off, markup characters in a name are shown as typed and cannot change how the
    // row looks.
    row->Name->SetRichText(false);
    TextAt("LevelLabel", &root, {0, 0}, {154, 10}, {40, 30}, 15)->SetText("Lv.");
    row->Level = TextAt("Level", &root, {0, 0}, {190, 10}, {60, 30}, 15);
    row->Guild_Point = TextAt("Guild_Point", &root, {1, 0.5f}, {-12, 0}, {120, 40}, 20, TextAnchor::MiddleRight);
    row->Guild_Point->SetColor(GoldLight);
}

void BuildRanking(GameObject& root)
{
    RectTransform::Of(root).SetSizeDelta({460, 154});
    Fill(&root, Theme::RaidPopupVeil);
    TextAt("Title", &root, {0, 1}, {12, -2}, {300, 26}, 16)->SetText(Text("ui_guildraid_ranking"));
    auto* list = ui_template::VerticalListView<UIGuild_PointList>("PointList", &root, {0.5f, 0}, {0, 4}, {436, 122},
                                                                  UIGuild_Raid_UserRanking::SlotTemplate, 2);
    // Filling its place, the view keeps the title's line above it.
    RectTransform& view = RectTransform::Of(list->GameObject());
    // The view now follows the panel, less 24 in width and 32 in height. At the panel's own 460 by
    // 154 that gives 436 by 122, as created; in a place 300 high it becomes 268. The shift of -12
    // leaves 4 below the view and 28 above it for the title.
    view.SetAnchors({0, 0}, {1, 1});
    view.SetPivot({0.5f, 0.5f});
    view.SetSizeDelta({-24, -32});
    view.SetAnchoredPosition({0, -12});
}

/// The panel `name` of the templates under `place`, filling it.
void PlaceIn(GameObject* place, const char* name)
{
    if (place == nullptr)
        return;
    // Stretching overrides the size the builder gave the panel, so the place in the lobby decides
    // how large it is.
    if (GameObject* panel = engine::Templates::Instantiate(name, place))
        RectTransform::Of(*panel).StretchToParent();
}

// Adds the behaviour C to the lobby's button `name` and points it at that button. If the object or
// its Button is missing, nothing is added. C needs a member named Button that can take the
// pointer.
template <class C> void BehaveAs(GameObject& lobby, const char* name)
{
    GameObject* o = lobby.Find(name);
    auto* button = o ? o->GetComponent<engine::ui::Button>() : nullptr;
    if (button != nullptr)
        o->AddComponent<C>()->Button = button;
}

} // namespace

// Call it once per lobby: a second call would add every behaviour and both panels again. The lobby
// must already hold its buttons and places, since they are found by name and absent ones are
// passed over.
void AttachRaidRewardParts(GameObject& lobby)
{
    BehaveAs<UIGuild_Button_RaidBuffs>(lobby, "UIGuild_Button_RaidBuffs");
    BehaveAs<UIGuild_Button_RaidDonation>(lobby, "UIGuild_Button_RaidDonation");
    BehaveAs<UIGuild_Button_Reward>(lobby, "UIGuild_Button_Reward");
    PlaceIn(lobby.Find("UIGuild_PT_Progress"), raid_reward_templates::PointBar);
    PlaceIn(lobby.Find("UIGuild_PointList"), raid_reward_templates::Ranking);
}

void RegisterRaidRewardTemplates()
{
    // The popups are registered as "UI/" followed by the class's PopupName, so renaming one there
    // changes the template's name as well.
    engine::Templates::Register("UI/" + std::string(UIGuild_RaidBuffs_info::PopupName), BuildBuffs);
    engine::Templates::Register("UI/" + std::string(UIGuildRaid_TradeTicketInfo::PopupName), BuildTrade);
    engine::Templates::Register("UI/" + std::string(UIGuild_Reward_userList::PopupName), BuildReward);
    engine::Templates::Register(PersonalRowTemplate, BuildPersonalRow);
    engine::Templates::Register(GuildRowTemplate, BuildGuildRow);
    engine::Templates::Register(raid_reward_templates::PointBar, BuildPointBar);
    engine::Templates::Register(raid_reward_templates::Ranking, BuildRanking);
    engine::Templates::Register(UIGuild_Raid_UserRanking::SlotTemplate, BuildRankingRow);
}
