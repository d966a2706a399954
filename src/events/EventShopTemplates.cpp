/*
 * Builds the event shop panels, the roulette, the race and the seasonal panel in code, together
 * with the rows, cards and runner they are made of, and records a builder for each under a
 * template path. A builder receives a bare root, hangs pictures, texts and cells under it, adds
 * the component and fills that component's references. Lists get only the path of their row or
 * card, and the race panel instantiates its runners by path, so RegisterEventShopTemplates has to
 * run before a panel is made. Parts that depend on state, such as covers, markers and dimmed
 * faces, are laid over each other here. Creation order matters, because later siblings draw over
 * earlier ones.
 */
#include "events/EventShopTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/skeleton/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "events/EventTemplateParts.h"
#include "events/UIEventPanel_CommonTrade.h"
#include "events/UIEventPanel_100DaysShop.h"
#include "events/UIEventPanel_100DaysShop_List_Item.h"
#include "events/UIEventPanel_AsirianTrade.h"
#include "events/UIEventPanel_CommonTrade_List_Item.h"
#include "events/UIEventPanel_HalloweenTrade.h"
#include "events/UIEventPanel_Summer.h"
#include "events/UIEventPanel_PumpkinShop.h"
#include "events/UIEVentPanel_Roulette_Production.h"
#include "events/UIEventPanel_Roulette.h"
#include "events/UIEventPanel_RudolfRace.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIProgressBarBase.h"
#include "ui/kit/Theme.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/kit/WidgetParts.h"

namespace event_shop_template
{

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using event_template::Gauge;
using event_template::Marker;
using event_template::PanelRoot;

using ui_template::Fill;
using ui_template::Label;
using ui_template::Picture;
using ui_template::Placed;
using ui_template::Stretched;

// Shared by the item covers and the cover of a taken mileage step. At 0.8 alpha the content
// underneath still shows through faintly.
constexpr engine::Color CoverColor = Theme::WithAlpha(Theme::Cover, 0.8f);
// The test fixture's Make spells out this same prefix itself, so a change here must be repeated
// there or its panels are no longer found.
constexpr const char* Path = "UI/SubUI/EventUI/";
// Each of the row and card paths below is used twice, once handed to a list and once as the
// registration key. The shared constant keeps the two equal.
constexpr const char* CommonRow = "UI/CommonUI/UIEventPanel_CommonTrade_List_Item";
constexpr const char* HalloweenRow = "UI/CommonUI/UIEventPanel_HalloweenTrade_List_Item";
constexpr const char* SummerRow = "UI/CommonUI/UIEventPanel_Summer_ListItem";
constexpr const char* AsirianRow = "UI/CommonUI/UIEventPanel_AsirianTrade_List_Item";
constexpr const char* DaysCard = "UI/CommonUI/UIEventPanel_100DaysShop_List_Item";
constexpr const char* PumpkinCard = "UI/CommonUI/UIEventPanel_PumpkinShop_List_Item";
constexpr const char* RunnerTemplate = "UI/CommonUI/UIEventPanel_RudolfRace_ListItem";
/// The common panel's page and currency, as its template sets them.
constexpr int32_t CommonPage = 103;
// Of the four trade panels only the common one is given its page and currency in this way; the
// other three builders set neither.
constexpr int32_t CommonCurrency = 20001;

/// A reward cell drawn at `size`: the common cell scaled down whole, so its icon and count
/// shrink with it.
UICommonRewardSlot* Cell(GameObject* parent, Vector2 position, float size)
{
    // The cell is built at its full 110 and then scaled, so a request for 88 gives a scale of 0.8.
    // Setting the rect to 88 instead would leave the icon and count inside at their own sizes.
    constexpr float CellSize = 110.0f;
    UICommonRewardSlot* cell = event_template::RewardCell(parent, position, CellSize);
    if (cell != nullptr)
        cell->GameObject().Transform().SetLocalScale({size / CellSize, size / CellSize, 1});
    // This may be null when no cell could be made. A caller that reaches into the cell has to
    // check first, as BuildTradeRow does for its cost cells.
    return cell;
}

std::string PanelName(const char* name)
{
    // Two plain C strings cannot be joined with +, so the prefix becomes a std::string first.
    return std::string(Path) + name;
}

/// A cover over a whole item with a line of text.
GameObject* Cover(const char* name, GameObject* parent, engine::ui::Text** text, const std::string& label = "")
{
    // Callers create covers after the rest of the item, because the cover hides only siblings that
    // were created before it.
    GameObject* cover = Stretched(name, parent);
    Fill(cover, CoverColor);
    engine::ui::Text* line = kit::TextAt("Text", cover, {0.5f, 0.5f}, {0, 0}, {300, 40}, 20, engine::ui::TextAnchor::MiddleCenter);
    line->SetText(label);
    // Callers that set the line later pass a pointer to receive it. Those with a fixed or empty
    // label pass null, as BuildCard does for both of its covers.
    if (text != nullptr)
        *text = line;
    // A cover starts hidden, so a fresh item shows its goods until something activates the cover.
    cover->SetActive(false);
    return cover;
}

/// The panel's back, its banner picture and title line.
GameObject* PanelFrame(GameObject& root, const char* banner, const char* titleKey)
{
    PanelRoot(root);
    Picture(&root, "Sprites/event_shop_back");
    GameObject* head = Placed("Banner", &root, {0.5f, 1}, {0, -8}, {924, 96});
    Picture(head, banner);
    // The key is resolved once, while the panel is being built. Nothing here refreshes the title
    // afterwards.
    kit::TextAt("Title", head, {0, 0.5f}, {28, 0}, {560, 48}, 30, TextAnchor::MiddleLeft)->SetText(kit::Text(titleKey));
    // The banner is returned so that callers can put their currency count on it. The roulette,
    // race and seasonal panels show none there and ignore the result.
    return head;
}

/// A horizontal scroll view holding a list of type L of `slotTemplate` cards.
template <class L>
L* HorizontalList(const char* name, GameObject* parent, Vector2 position, Vector2 size, const char* slotTemplate,
                  int columns)
{
    // The list itself comes from the shared builder; only the scroll direction is changed
    // afterwards, on the ScrollRect of the same object. A list without a ScrollRect is returned
    // unchanged.
    L* list = event_template::ListView<L>(name, parent, position, size, slotTemplate, columns);
    if (auto* scroll = list->GameObject().template GetComponent<engine::ui::ScrollRect>())
    {
        scroll->SetHorizontal(true);
        scroll->SetVertical(false);
    }
    return list;
}

// Rows of the vertical members ------------------------------------------------------------------

template <class Item> void BuildTradeRow(GameObject& root, bool arrows, int costs)
{
    // Both anchors sit on one point, the top left corner, so the size delta below is the row's
    // actual size and does not stretch with the parent.
    RectTransform::Of(root).SetAnchors({0, 1}, {0, 1});
    RectTransform::Of(root).SetSizeDelta({500, 92});
    Picture(&root, "Sprites/event_shop_row", true);
    // Item must offer all the members assigned below, including ArrowImage and ArrowColor for rows
    // without an arrow. The test on arrows is an ordinary if, so its body is compiled for each row
    // type.
    auto* item = root.AddComponent<Item>();
    item->Button = root.AddComponent<engine::ui::Button>();
    item->Slot_Reward = Cell(&root, {-196, 0}, 88);
    if (arrows)
    {
        // The arrow between goods and price, coloured by the template.
        GameObject* arrow = Placed("Arrow", &root, {0, 0.5f}, {108, 0}, {36, 36});
        // ArrowImage is a list, and it receives an entry only in rows built with arrows. The
        // colour is stored beside it for the row to use; the picture is not tinted here.
        item->ArrowImage.emplace_back(Picture(arrow, "Sprites/event_shop_arrow"));
        item->ArrowColor = Theme::GoldText;
    }
    for (int i = 0; i < costs; ++i)
    {
        // A single price is centred in the row. With two, the first stands at 16 and the second at
        // 16 - 32 = -16, one above the other. The four row builders all ask for one.
        const float y = costs == 1 ? 0.0f : 16.0f - 32.0f * static_cast<float>(i);
        UICommonRewardSlot* cost = Cell(&root, {-70, y}, 52);
        // The amount stands beside the icon, not on it.
        if (cost && cost->Count)
        {
            // Hiding the text alone would leave the cell holding a reference to it. Clearing the
            // reference as well makes TMP_Cost the one place for the amount.
            cost->Count->GameObject().SetActive(false);
            cost->Count = nullptr;
        }
        // Both lists grow once per pass, even when the cell is null, so the same index in
        // Slot_Cost and TMP_Cost belongs to the same price.
        item->Slot_Cost.emplace_back(cost);
        item->TMP_Cost.emplace_back(kit::TextAt("TMP_Cost", &root, {0.5f, 0.5f}, {-10, y}, {70, 28}, 18, TextAnchor::MiddleLeft));
    }
    item->TMP_LeftCout = kit::TextAt("TMP_LeftCout", &root, {0.5f, 0.5f}, {60, 0}, {150, 60}, 16, engine::ui::TextAnchor::MiddleCenter);
    // The three markers share one holder of 110 x 52 and are alternatives for the same spot. Which
    // one is seen is not decided here.
    GameObject* markers = Placed("Markers", &root, {1, 0.5f}, {-10, 0}, {110, 52});
    item->EnableButton = Marker("EnableButton", markers, "Sprites/event_marker_receive", kit::Text("ui_exchange"));
    // This carries the same word as EnableButton; only the dim picture tells the player that the
    // currency does not suffice.
    item->NotEnoughButton = Marker("NotEnoughButton", markers, "Sprites/bingo_button_dim", kit::Text("ui_exchange"));
    item->SoldOutButton = Marker("SoldOutButton", markers, "Sprites/event_shop_soldout", kit::Text("ui_soldout"));
    engine::ui::Text* coverText = nullptr;
    // Created last, so the cover lies over the reward, the prices and the markers. Its line is
    // left empty here and handed to the row through DisableText.
    item->Disable = Cover("Disable", &root, &coverText);
    item->DisableText = coverText;
}

void BuildCommonRow(GameObject& root)
{
    BuildTradeRow<UIEventPanel_CommonTrade_List_Item>(root, true, 1);
}
void BuildHalloweenRow(GameObject& root)
{
    BuildTradeRow<UIEventPanel_HalloweenTrade_List_Item>(root, false, 1);
}
void BuildSummerRow(GameObject& root)
{
    BuildTradeRow<UIEventPanel_Summer_ListItem>(root, false, 1);
}
void BuildAsirianRow(GameObject& root)
{
    BuildTradeRow<UIEventPanel_AsirianTrade_List_Item>(root, true, 1);
}

/// A vertical member: the banner, the currency count and the list of rows.
template <class Panel>
void BuildTradePanel(GameObject& root, const char* banner, const char* titleKey, const char* rowTemplate,
                     const char* side)
{
    GameObject* head = PanelFrame(root, banner, titleKey);
    auto* panel = root.AddComponent<Panel>();
    // All four trade members use this one list type. What differs between them is the row template
    // the list is given.
    panel->List = event_template::ListView<UIEventPanel_CommonTrade_List>("List", &root, {20, -118}, {512, 490},
                                                                         rowTemplate, 5);
    // The count is drawn on the banner but belongs to the list, not to the panel, so it can be
    // assigned only after the list exists.
    panel->List->TMP_Count = kit::TextAt("TMP_Count", head, {1, 0.5f}, {-24, 0}, {300, 40}, 22, TextAnchor::MiddleRight);
    // The side picture of the season.
    GameObject* art = Placed("Art", &root, {1, 0}, {-24, 24}, {360, 470});
    Picture(art, side);
}

void BuildCommonPanel(GameObject& root)
{
    BuildTradePanel<UIEventPanel_CommonTrade>(root, "Sprites/event_shop_banner_trade", "event_name_5", CommonRow,
                                              "Sprites/event_shop_side_trade");
    // BuildTradePanel returns nothing, so the component it added is fetched back from the root to
    // receive its two extra settings.
    auto* panel = root.GetComponent<UIEventPanel_CommonTrade>();
    // Page and currency belong together: in the fixture's table, for example, the rows of page 103
    // are all priced in item 20001. Changing one without the other would show a count of something
    // the page does not take.
    panel->ItemID = CommonCurrency;
    panel->ShopPageType = CommonPage;
}
void BuildHalloweenPanel(GameObject& root)
{
    BuildTradePanel<UIEventPanel_HalloweenTrade>(root, "Sprites/event_shop_banner_halloween", "event_name_6",
                                                 HalloweenRow, "Sprites/event_shop_side_halloween");
}
void BuildSummerPanel(GameObject& root)
{
    BuildTradePanel<UIEventPanel_Summer>(root, "Sprites/event_shop_banner_summer", "event_name_11", SummerRow,
                                         "Sprites/event_shop_side_summer");
}
void BuildAsirianPanel(GameObject& root)
{
    BuildTradePanel<UIEventPanel_AsirianTrade>(root, "Sprites/event_shop_banner_asirian", "event_name_12",
                                               AsirianRow, "Sprites/event_shop_side_asirian");
}

// Goods cards ---------------------------------------------------------------------------------

template <class Card> Card* BuildCard(GameObject& root, Vector2 size, bool points)
{
    RectTransform::Of(root).SetAnchors({0, 1}, {0, 1});
    RectTransform::Of(root).SetSizeDelta(size);
    Picture(&root, "Sprites/event_shop_card", true);
    // Card needs a PointValue member even when points is false, because the plain if further down
    // is compiled for both card types.
    auto* card = root.AddComponent<Card>();
    card->Button = root.AddComponent<engine::ui::Button>();
    // Cell positions count from the middle of the parent, so half the height turns a distance from
    // the top edge into such an offset. The goods cell stays 70 below the top on both cards: 85 -
    // 70 = 15 on the card 170 high, and 79 - 70 = 9 on the one 158 high.
    const float top = size.y / 2.0f;
    card->ItemName = kit::TextAt("ItemName", &root, {0.5f, 1}, {0, -6}, {size.x - 12, 24}, 15, engine::ui::TextAnchor::MiddleCenter);
    card->ItemSlot = Cell(&root, {0, top - 70}, 84);
    if (points)
        card->PointValue = kit::TextAt("PointValue", &root, {1, 1}, {-6, -30}, {70, 20}, 14, TextAnchor::MiddleRight);
    card->ItemStock = kit::TextAt("ItemStock", &root, {0.5f, 0}, {0, 38}, {size.x - 12, 20}, 14, engine::ui::TextAnchor::MiddleCenter);
    GameObject* price = Placed("Price", &root, {0.5f, 0}, {0, 6}, {size.x - 30, 30});
    Fill(price, Theme::Field);
    // This keeps the currency icon 18 in from the left end of the price field whatever the card's
    // width. For a card 186 wide the field is 156, which gives -78 + 18 = -60.
    card->ItemCurrency = Cell(price, {-(size.x - 30) / 2.0f + 18, 0}, 34);
    card->ItemPrice = kit::TextAt("ItemPrice", price, {0.5f, 0.5f}, {12, 0}, {size.x - 70, 28}, 17, engine::ui::TextAnchor::MiddleCenter);
    // This cover has no text and no way to set one from the card. SoldOut follows it, so when both
    // are active the sold out line is the one on top.
    card->Disable = Cover("Disable", &root, nullptr);
    card->SoldOut = Cover("SoldOut", &root, nullptr, kit::Text("ui_soldout"));
    return card;
}

void BuildDaysCard(GameObject& root)
{
    BuildCard<UIEventPanel_100DaysShop_List_Item>(root, {186, 170}, false);
}

void BuildPumpkinCard(GameObject& root)
{
    // The card comes back fully built; passing true adds the points line that the 100 days card
    // goes without.
    auto* card = BuildCard<UIEventPanel_PumpkinShop_List_Item>(root, {190, 158}, true);
    engine::ui::Text* text = nullptr;
    // This third cover is added after BuildCard has made Disable and SoldOut, so it lies over
    // both.
    card->CommingSoon = Cover("CommingSoon", &root, &text);
    // DisableText is the line on the CommingSoon cover, not the one on Disable, which stays blank.
    card->DisableText = text;
}

void BuildDaysPanel(GameObject& root)
{
    GameObject* head = PanelFrame(root, "Sprites/event_shop_banner_days100", "event_name_10");
    auto* panel = root.AddComponent<UIEventPanel_100DaysShop>();
    // Here the count belongs to the panel itself, unlike in the trade panels, where the list holds
    // it.
    panel->Tickets = kit::TextAt("Tickets", head, {1, 0.5f}, {-24, 0}, {300, 40}, 22, TextAnchor::MiddleRight);
    panel->List = HorizontalList<UIEventPanel_100DaysShop_List>("List", &root, {10, -130}, {920, 370}, DaysCard, 5);
}

// Event point shop ----------------------------------------------------------------------------

void BuildMileageStep(GameObject* parent, int index)
{
    // The index counts from 0 and the names from 1, so the four steps are Reward_1 to Reward_4.
    // The 170 between them is a quarter of the gauge's 680, which puts them at x = 210, 380, 550
    // and 720.
    const std::string name = "Reward_" + std::to_string(index + 1);
    // Each step stands over its place on the gauge, a quarter of it apiece.
    GameObject* o = Placed(name.c_str(), parent, {0, 0}, {210.0f + 170.0f * static_cast<float>(index), 28},
                           {110, 96});
    // The fill is fully transparent. It draws nothing, but gives the button a graphic across the
    // whole step.
    Fill(o, engine::Color::Clear(), true);
    auto* step = o->AddComponent<UIEventPanel_PumpkinShop_RewardItem>();
    step->Button = o->AddComponent<engine::ui::Button>();
    GameObject* off = Stretched("Off", o);
    Picture(off, "Sprites/event_day_tab_dim");
    step->Off = off;
    // On lies over Off, so activating it is enough to cover the unlit face; Off does not have to
    // be hidden for that.
    GameObject* on = Stretched("On", o);
    Picture(on, "Sprites/event_day_tab_on");
    on->SetActive(false);
    step->On = on;
    // The glow is a child of On, so it can be seen only while On is active, whatever its own
    // state.
    GameObject* fx = Stretched("OnFx", on);
    Picture(fx, "Sprites/event_reward_glow");
    step->OnFx = fx;
    GameObject* reward = Stretched("Reward", o);
    step->Reward = reward;
    // The reward exists twice, here and under Dim, at the same offset and size, so the dimmed copy
    // falls exactly on this one. Both cells and both amounts have to be filled for the step to
    // look right before and after it is taken.
    step->RewardSlot = Cell(reward, {0, 12}, 76);
    step->RewardValue = kit::TextAt("RewardValue", reward, {1, 1}, {-4, -4}, {60, 20}, 14, TextAnchor::MiddleRight);
    // The cover of a taken step lies over the step's reward, so that its own dimmed cell and
    // amount are the ones seen.
    GameObject* dim = Stretched("Dim", o);
    Fill(dim, CoverColor);
    dim->SetActive(false);
    step->Dim = dim;
    step->ReceivedRewardSlot = Cell(dim, {0, 12}, 76);
    step->ReceivedRewardValue = kit::TextAt("ReceivedRewardValue", dim, {1, 1}, {-4, -4}, {60, 20}, 14, TextAnchor::MiddleRight);
    // The check and the point value are created after Dim, so the cover of a taken step does not
    // darken them.
    GameObject* check = Placed("Check", o, {1, 1}, {-2, -2}, {30, 30});
    Picture(check, "Sprites/event_check");
    check->SetActive(false);
    step->Check = check;
    step->PointValue = kit::TextAt("PointValue", o, {0.5f, 0}, {0, 2}, {100, 20}, 14, engine::ui::TextAnchor::MiddleCenter);
}

void BuildPumpkinPanel(GameObject& root)
{
    GameObject* head = PanelFrame(root, "Sprites/event_shop_banner_pumpkin", "event_name_8");
    auto* panel = root.AddComponent<UIEventPanel_PumpkinShop>();
    panel->ShopCurrencyItem = Cell(head, {370, 0}, 60);
    panel->ShopCurrencyCount = kit::TextAt("ShopCurrencyCount", head, {1, 0.5f}, {-24, 0}, {120, 40}, 22, TextAnchor::MiddleRight);
    panel->ShopList = HorizontalList<UIEventPanel_PumpkinShop_List>("ShopList", &root, {10, -104}, {920, 346},
                                                                   PumpkinCard, 5);
    GameObject* bottom = Placed("Mileage", &root, {0, 0}, {0, 0}, {940, 160});
    Fill(bottom, Theme::Shade(0.25f));
    kit::TextAt("Label", bottom, {0, 1}, {16, -8}, {160, 24}, 16, TextAnchor::MiddleLeft)->SetText(kit::Text("ui_event_shop_point"));
    panel->PointValue = kit::TextAt("PointValue", bottom, {0, 0}, {16, 60}, {150, 40}, 28, engine::ui::TextAnchor::MiddleCenter);
    // The steps are spaced for this width of 680. If the gauge is resized or moved, the offsets in
    // BuildMileageStep must follow.
    panel->PointProgressBar = Gauge("PointProgressBar", bottom, {0, 0}, {180, 6}, {680, 16});
    GameObject* steps = Stretched("RewardItem", bottom);
    // The panel receives the holder rather than the steps, so it can reach them only as the
    // holder's children. They are added in order of index, lowest first.
    panel->RewardItem = steps;
    for (int i = 0; i < 4; ++i)
        BuildMileageStep(steps, i);
}

// Roulette ------------------------------------------------------------------------------------

void BuildRoulettePanel(GameObject& root)
{
    PanelFrame(root, "Sprites/event_shop_banner_roulette", "event_name_4");
    auto* panel = root.AddComponent<UIEventPanel_Roulette>();
    GameObject* reel = Placed("Reel", &root, {0.5f, 1}, {0, -120}, {900, 130});
    Picture(reel, "Sprites/roulette_reel_back");
    // Eight slots, 110 apart from x = 18, put the last one at 788. Being 100 wide it ends at 888,
    // within the reel's 900.
    constexpr int Slots = 8;
    GameObject* highlight = nullptr;
    for (int i = 0; i < Slots; ++i)
    {
        const std::string name = "Slot_" + std::to_string(i);
        GameObject* cell = Placed(name.c_str(), reel, {0, 0.5f}, {18.0f + 110.0f * static_cast<float>(i), 0}, {100, 100});
        auto* slot = cell->AddComponent<UIEventPanel_Roulette_Slot>();
        GameObject* back = Stretched("Background", cell);
        // The special background follows StopSlot, while the highlight goes to the last slot and
        // the stop mark uses a written-out 7. Moving the stop or changing the number of slots
        // means adjusting all three.
        Picture(back, i == static_cast<int>(UIEventPanel_Roulette::StopSlot) ? "Sprites/roulette_slot_stop"
                                                                              : "Sprites/roulette_slot");
        back->SetActive(false);
        slot->Background = back;
        slot->Slot = Cell(cell, {0, 0}, 100);
        // Slots are added from left to right, so an index in SlotList is also the position on the
        // reel.
        panel->SlotList.emplace_back(slot);
        if (i == Slots - 1)
        {
            // Made in the last pass, after the other slots exist, so the highlight draws over
            // them. The pointer is kept because the production component needs it below.
            highlight = Placed("Highlight", reel, {0, 0.5f}, {18.0f + 110.0f * static_cast<float>(i), 0}, {100, 100});
            Picture(highlight, "Sprites/roulette_highlight");
        }
    }
    // The mark is 40 wide over a slot of 100, hence the extra 30 on the left: it starts at 18 +
    // 770 + 30 = 818 and leaves 30 on the right as well.
    GameObject* stop = Placed("Stop", reel, {0, 1}, {18.0f + 110.0f * 7 + 30, 26}, {40, 30});
    Picture(stop, "Sprites/roulette_stop");

    // The reel clip: the start sound, the won row put in the stop slot, and the stop sound.
    auto* animator = reel->AddComponent<engine::skeleton::Animator>();
    // The clip runs once for 1.6 seconds, and its events must lie within that time. Their names
    // are plain strings, so the compiler will not notice if one is misspelt or renamed on one side
    // only.
    engine::skeleton::AnimationClip clip{UIEventPanel_Roulette::ReelState, 1.6f, false,
                                         {{0.0f, "BeginAnimation"}, {0.05f, "SetSlotItem"}, {1.5f, "SelectedItem"}}};
    animator->AddState(UIEventPanel_Roulette::ReelState, clip);
    // The animator is switched off once its state is in place, so the reel does not start by
    // itself when the panel appears. It has to be enabled for a draw.
    animator->SetEnabled(false);
    panel->Ani_Slot = animator;
    auto* production = reel->AddComponent<UIEVentPanel_Roulette_Production>();
    production->Roulette = panel;
    production->Highlight = highlight;
    // Binding comes last, when the production component already has its panel and highlight, so a
    // clip event cannot reach it half set up.
    production->Bind(*animator);

    GameObject* info = Placed("Points", &root, {0, 0}, {24, 120}, {440, 220});
    Fill(info, Theme::Shade(0.3f));
    panel->TMP_HasPoint = kit::TextAt("TMP_HasPoint", info, {0, 1}, {16, -12}, {410, 40}, 26, TextAnchor::MiddleLeft);
    panel->TMP_DailyPoint = kit::TextAt("TMP_DailyPoint", info, {0, 1}, {16, -60}, {410, 30}, 18, TextAnchor::MiddleLeft);
    panel->TMP_DailyPvEPoint = kit::TextAt("TMP_DailyPvEPoint", info, {0, 1}, {16, -100}, {410, 30}, 16, TextAnchor::MiddleLeft);
    panel->TMP_NormalPvEPoint = kit::TextAt("TMP_NormalPvEPoint", info, {0, 1}, {16, -134}, {410, 30}, 16, TextAnchor::MiddleLeft);
    panel->TMP_PvPPoint = kit::TextAt("TMP_PvPPoint", info, {0, 1}, {16, -168}, {410, 30}, 16, TextAnchor::MiddleLeft);

    // The button, cost and disabled face are written straight into the panel's own fields through
    // the reference parameters, so one helper serves both draws.
    const auto drawButton = [&](const char* name, Vector2 position, const char* sprite, const std::string& label,
                                engine::Ref<engine::ui::Text>& cost, engine::Ref<engine::GameObject>& disable,
                                engine::Ref<engine::ui::Button>& button)
    {
        GameObject* o = Placed(name, &root, {1, 0}, position, {200, 110});
        Picture(o, sprite, true);
        button = o->AddComponent<engine::ui::Button>();
        kit::TextAt("Label", o, {0.5f, 1}, {0, -10}, {190, 40}, 24, engine::ui::TextAnchor::MiddleCenter)->SetText(label);
        cost = kit::TextAt("Cost", o, {0.5f, 0}, {0, 12}, {190, 36}, 22, engine::ui::TextAnchor::MiddleCenter);
        // The disabled face covers the whole button including its label, which is why the label is
        // written a second time on the face itself.
        GameObject* dim = Stretched("Disable", o);
        Picture(dim, "Sprites/bingo_button_dim");
        kit::TextAt("Label", dim, {0.5f, 1}, {0, -10}, {190, 40}, 24, engine::ui::TextAnchor::MiddleCenter)->SetText(label);
        dim->SetActive(false);
        disable = dim;
        // The cost sits over the disabled face, so it stays readable in red.
        if (GameObject* plate = cost->GameObject().Parent())
            plate->SetAsLastSibling();
    };
    drawButton("Button_Single", {-250, 150}, "Sprites/bingo_button_select", kit::Text("ui_random_box_single"),
               panel->TMP_SingleCost, panel->SingleDisable, panel->Button_Single);
    // The two buttons are 220 apart and 200 wide, leaving a gap of 20 between them.
    drawButton("Button_Multy", {-30, 150}, "Sprites/bingo_button_random", kit::Text("ui_random_box_multy"),
               panel->TMP_MultyCost, panel->MultyDisable, panel->Button_Multy);
    panel->Color_Ori = engine::Color::White();
}

// Race and seasonal panel ---------------------------------------------------------------------

void BuildRunner(GameObject& root)
{
    RectTransform::Of(root).SetAnchors({0, 0.5f}, {0, 0.5f});
    RectTransform::Of(root).SetSizeDelta({110, 90});
    auto* runner = root.AddComponent<UIEventPanel_RudolfRace_ListItem>();
    // This picture is only a default; BuildRacePanel replaces it with the one for the lane.
    runner->RudolfImg = Picture(&root, "Sprites/race_runner_1");
    GameObject* mark = Placed("RudolfName", &root, {0.5f, 1}, {0, 18}, {90, 24});
    Picture(mark, "Sprites/event_marker_receive");
    Label(mark, "Text", 14, TextAnchor::MiddleCenter)->SetText(kit::Text("ui_race_bet"));
    mark->SetActive(false);
    // Despite its name this field holds the whole bet mark, picture and text together, and not a
    // runner's name. The mark starts hidden.
    runner->RudolfName = mark;
    auto* animator = root.AddComponent<engine::skeleton::Animator>();
    // A looping state of one second without events, so nothing is triggered while a runner idles.
    animator->AddState("Idle", engine::skeleton::AnimationClip{"Idle", 1.0f, true, {}});
    runner->Animator = animator;
}

void BuildRacePanel(GameObject& root)
{
    PanelFrame(root, "Sprites/event_shop_banner_race", "event_name_9");
    // The component is added without any reference being set. The track, lanes, arrow and help
    // button are not handed to it here.
    root.AddComponent<UIEventPanel_RudolfRace>();
    GameObject* track = Placed("Track", &root, {0.5f, 1}, {0, -120}, {900, 330});
    Picture(track, "Sprites/race_track");
    const char* const runners[] = {"Sprites/race_runner_1", "Sprites/race_runner_2", "Sprites/race_runner_3"};
    for (int i = 0; i < 3; ++i)
    {
        // The lanes start at -20, -125 and -230. Together they use up the track's height exactly:
        // 20 + 3 x 100 + 2 x 5 = 330, so a fourth lane would need a taller track.
        GameObject* lane = Placed(("Lane_" + std::to_string(i + 1)).c_str(), track, {0, 1},
                                  {150, -20.0f - 105.0f * static_cast<float>(i)}, {10, 100});
        // The runner is made through its registered path instead of a direct call to BuildRunner.
        // If that gives nothing, the lane stays empty and the remaining lanes are still built.
        GameObject* runner = engine::Templates::Instantiate(RunnerTemplate, lane);
        if (runner == nullptr)
            continue;
        auto* item = runner->GetComponent<UIEventPanel_RudolfRace_ListItem>();
        // The lane's own picture replaces the default before InitRudolf runs, so the runner is
        // initialised with its final look.
        item->RudolfImg->SetSprite(runners[i]);
        item->InitRudolf();
    }
    GameObject* arrowRoot = Placed("Arrow", &root, {0, 0}, {40, 40}, {60, 60});
    auto* arrow = arrowRoot->AddComponent<UIEventPanel_RudolfRace_Arrow>();
    // Each entry pairs a child's name and picture with the address of the field that should refer
    // to it, so the loop can fill all three fields alike.
    const struct
    {
        const char* name;
        const char* sprite;
        engine::Ref<GameObject>* target;
    } arrows[] = {{"ArrowUp", "Sprites/race_arrow_up", &arrow->ArrowUp},
                  {"ArrowDown", "Sprites/race_arrow_down", &arrow->ArrowDown},
                  {"ArrowBase", "Sprites/race_arrow_base", &arrow->ArrowBase}};
    for (const auto& a : arrows)
    {
        // The three pictures cover the same 60 x 60 area, so they are alternatives and not parts
        // of one image.
        GameObject* o = Stretched(a.name, arrowRoot);
        Picture(o, a.sprite);
        *a.target = o;
    }
    // The starting direction is set only after the loop, when all three references are filled.
    arrow->SetArrow(UIEventPanel_RudolfRace_Arrow::Arrow::Base);
    GameObject* help = Placed("Button_Help", &root, {1, 0}, {-30, 30}, {160, 60});
    Picture(help, "Sprites/event_marker_shortcut", true);
    Label(help, "Text", 20, TextAnchor::MiddleCenter)->SetText(kit::Text("ui_help"));
    auto* helpButton = help->AddComponent<UIEventPanel_RudolfRace_Popup_Help_Button>();
    helpButton->Button = help->AddComponent<engine::ui::Button>();
    kit::TextAt("Guide", &root, {0.5f, 0}, {0, 110}, {600, 40}, 20, engine::ui::TextAnchor::MiddleCenter)->SetText(kit::Text("ui_race_guide"));
}

void BuildLosePopup(GameObject& root)
{
    // The anchors span the whole parent, so the dim fill covers everything behind the popup while
    // the box keeps its fixed size in the middle.
    RectTransform::Of(root).SetAnchors({0, 0}, {1, 1});
    Fill(&root, Theme::Dim, true);
    GameObject* box = Placed("Box", &root, {0.5f, 0.5f}, {0, 0}, {520, 360});
    Picture(box, "Sprites/event_shop_back");
    auto* popup = root.AddComponent<UIEventPanel_RudolfRace_Result_Lose>();
    popup->RudolfImage = Picture(Placed("RudolfImage", box, {0.5f, 1}, {0, -24}, {120, 100}), "Sprites/race_runner_1");
    // Both lines are created empty; the template supplies their place and style only.
    popup->LoseText = kit::TextAt("LoseText", box, {0.5f, 1}, {0, -140}, {480, 40}, 26, engine::ui::TextAnchor::MiddleCenter);
    popup->LoseGuideText = kit::TextAt("LoseGuideText", box, {0.5f, 1}, {0, -190}, {480, 40}, 18, engine::ui::TextAnchor::MiddleCenter);
    // Returns the button component, so the popup's fields can be assigned directly from the calls
    // below.
    const auto button = [&](const char* name, Vector2 position, const char* sprite, const char* key)
    {
        GameObject* o = Placed(name, box, {0.5f, 0}, position, {180, 56});
        Picture(o, sprite, true);
        Label(o, "Text", 20, TextAnchor::MiddleCenter)->SetText(kit::Text(key));
        return o->AddComponent<engine::ui::Button>();
    };
    popup->Review = button("Review", {-100, 24}, "Sprites/event_marker_shortcut", "ui_race_review");
    popup->YesButton = button("YesButton", {100, 24}, "Sprites/event_marker_receive", "ui_confirm");
}

void BuildSeasonalPanel(GameObject& root)
{
    PanelFrame(root, "Sprites/event_shop_banner_seasonal", "event_name_13");
    root.AddComponent<UIEventPanel_ThanksGiving>();
    Picture(Placed("Art", &root, {0.5f, 0.5f}, {0, 10}, {600, 320}), "Sprites/event_shop_side_seasonal");
    kit::TextAt("Guide", &root, {0.5f, 0}, {0, 110}, {700, 40}, 20, engine::ui::TextAnchor::MiddleCenter)->SetText(kit::Text("ui_thanksgiving_guide"));
    GameObject* shop = Placed("Button_Shop", &root, {0.5f, 0}, {0, 30}, {240, 64});
    Picture(shop, "Sprites/event_marker_receive", true);
    Label(shop, "Text", 22, TextAnchor::MiddleCenter)->SetText(kit::Text("ui_thanksgiving_shop"));
    // The shop button is a component of its own on the button object. The panel component added
    // above gets no reference to it.
    auto* button = shop->AddComponent<UIEventPanel_ThanksGiving_Button_Shop>();
    button->Button = shop->AddComponent<engine::ui::Button>();
}

} // namespace event_shop_template

// Only the builder functions are handed over here and nothing is built yet. The order of the calls
// therefore does not matter: a panel looks up its rows or runners when it is instantiated itself.
void RegisterEventShopTemplates()
{
    using namespace event_shop_template;
    engine::Templates::Register(CommonRow, BuildCommonRow);
    engine::Templates::Register(HalloweenRow, BuildHalloweenRow);
    engine::Templates::Register(SummerRow, BuildSummerRow);
    engine::Templates::Register(AsirianRow, BuildAsirianRow);
    engine::Templates::Register(DaysCard, BuildDaysCard);
    engine::Templates::Register(PumpkinCard, BuildPumpkinCard);
    engine::Templates::Register(RunnerTemplate, BuildRunner);
    engine::Templates::Register(PanelName("UIEventPanel_CommonTrade"), BuildCommonPanel);
    engine::Templates::Register(PanelName("UIEventPanel_HalloweenTrade"), BuildHalloweenPanel);
    engine::Templates::Register(PanelName("UIEventPanel_Summer"), BuildSummerPanel);
    engine::Templates::Register(PanelName("UIEventPanel_AsirianTrade"), BuildAsirianPanel);
    engine::Templates::Register(PanelName("UIEventPanel_100DaysShop"), BuildDaysPanel);
    engine::Templates::Register(PanelName("UIEventPanel_PumpkinShop"), BuildPumpkinPanel);
    engine::Templates::Register(PanelName("UIEventPanel_Roulette"), BuildRoulettePanel);
    // The key has a small r in rudolfRace, unlike the class name. Whoever instantiates the panel
    // must use the same spelling.
    engine::Templates::Register(PanelName("UIEventPanel_rudolfRace"), BuildRacePanel);
    engine::Templates::Register(PanelName("UIEventPanel_ThanksGiving"), BuildSeasonalPanel);
    // The popup is registered directly under UI/, so it bypasses PanelName and its prefix.
    engine::Templates::Register("UI/UIEventPanel_RudolfRace_Result_Lose", BuildLosePopup);
}
