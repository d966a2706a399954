/*
 * Builds the workshop's window, its research tab, the automatic study window and two small list
 * widgets in code, and registers the builders under template names. A builder receives an empty
 * root, adds the components, creates the child objects and stores pointers to them in the
 * components' fields; the components later fill and switch what was laid out here. Plain buttons
 * carry no logic and post a message through the window component, which must therefore exist
 * before them. Widgets spawned at run time are passed on as template names. The objects a builder
 * hides or leaves active define the state shown until a component changes it.
 */
#include "workshop/WorkshopTemplates.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/kit/WidgetParts.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/UIWindowBase.h"
#include "engine/ui/Scrollbar.h"
#include "resources/ResourceLoad.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UISprite.h"
#include "ui/UIMaterialImage.h"
#include "ui/UIMaterialString.h"
#include "ui/UIProgressBarBase.h"
#include "ui/UIWorkshopAffiliationRune.h"
#include "workshop/UIWorkshop.h"
#include "workshop/UIWorkshopAffiliationPageInfo.h"
#include "workshop/UIWorkshopAffiliationSelectionInfo.h"
#include "workshop/UIWorkshopAffiliationSelectionInfo_Affiliation.h"
#include "workshop/UIWorkshopAffiliationSelectionInfo_Rune.h"
#include "workshop/UIWorkshopAffiliationSelectionInfo_Rune_Stat.h"
#include "workshop/UIWorkshopAffiliationStatList.h"
#include "workshop/UIWorkshopAffiliationStatListSlot.h"
#include "workshop/UIWorkshopAffiliationTapButton.h"
#include "workshop/UIWorkshopAffiliationWindow.h"
#include "workshop/UIWorkshopAffiliation_AutoStudy_Button_Close.h"
#include "workshop/UIWorkshopAffiliation_AutoStudy_Button_Number.h"
#include "workshop/UIWorkshopAffiliation_AutoStudy_Button_Start.h"
#include "workshop/UIWorkshopAffiliation_AutoStudy_Button_Upgrade.h"
#include "workshop/UIWorkshopAffiliation_AutoStudy_Window.h"
#include "workshop/UIWorkshopAffiliation_Button_PageReward.h"
#include "workshop/UIWorkshopAffiliation_TapNotice.h"
#include "workshop/UIWorkshopTapHost.h"
#include "workshop/UIWorkshop_Button_Tap.h"
#include "workshop/GrinderTemplates.h"
#include "workshop/RecruitTemplates.h"
#include "workshop/WorkshopResetTransTemplates.h"

namespace
{

using engine::GameObject;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using engine::Vector2;
using ui_template::Fill;
using ui_template::Picture;
using ui_template::Placed;
using ui_template::Stretched;
using namespace kit;

/// The red dot of a waiting reward.

/// A labelled button posting `id` when clicked.
GameObject* Poster(const char* name, GameObject* parent, engine::Vector2 anchor, engine::Vector2 position,
                   engine::Vector2 size, const std::string& label, MessageListener* sender, MessageID id)
{
    GameObject* o = Placed(name, parent, anchor, position, size);
    ButtonFace(o, Theme::Slate);
    ui_template::Label(o, "Text", 20, TextAnchor::MiddleCenter)->SetText(label);
    // The click handler outlives this function, so it keeps a Ref and tests it on each click: once
    // the sender is gone, the click does nothing instead of using a dead pointer.
    engine::Ref<MessageListener> self(sender);
    o->AddComponent<engine::ui::Button>()->OnClick().AddListener(
        [self, id]
        {
            if (auto* s = self.Get())
                s->SendMessage(id);
        });
    return o;
}

// Lays out the frame of the workshop: four empty, hidden tab windows and a button for each. The
// contents of the tabs are separate templates, so nothing of them is created here.
void BuildWorkshopMain(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    root.AddComponent<UIWorkshop>();
    Fill(&root, Theme::Backdrop, true);
    GameObject* tabs = Stretched("Tap", &root);
    auto* host = tabs->AddComponent<UIWorkshopTapHost>();
    const char* titles[] = {"ui_fragment_decomposition", "ui_research_heraldry", "ui_title_tavrin_reset", "trans_name"};
    // Counts from 1 because the number is part of the object names and is also cast to the tab's
    // enum value. The titles array counts from 0, hence i - 1 below.
    for (int i = 1; i <= 4; ++i)
    {
        const std::string name = "TapWindow0" + std::to_string(i);
        GameObject* window = Placed(name.c_str(), tabs, {0.5f, 0}, {0, 20}, {1240, 600});
        window->SetActive(false);
        // Added in tab order, so tab i is found at index i - 1; the host's list and the enum have
        // to stay in step.
        host->TapWindowList.emplace_back(window);
        const std::string buttonName = "Button_Tap0" + std::to_string(i);
        // Offsets from the top right corner: -500, -350, -200 and -50. With a width of 140 this
        // leaves 10 between neighbours, and another tab would need a new starting value.
        GameObject* o = Placed(buttonName.c_str(), &root, {1, 1}, {-650 + 150.0f * static_cast<float>(i), -30},
                               {140, 50});
        auto* button = o->AddComponent<UIWorkshop_Button_Tap>();
        button->Tap = static_cast<UIWorkshopTap>(i);
        button->Selection = Stretched("Selection", o);
        ButtonFace(button->Selection.Get(), Theme::PrimaryButton);
        // The button starts in its unselected look: the selected face is off, the other stays on,
        // and neither tab counts as open yet.
        button->Selection->SetActive(false);
        button->Unselection = Stretched("Unselection", o);
        ButtonFace(button->Unselection.Get(), Theme::Slate);
        ui_template::Label(o, "Text", 16, TextAnchor::MiddleCenter)->SetText(Text(titles[i - 1]));
        button->Button = o->AddComponent<engine::ui::Button>();
        // The research tab is the one with a notice dot. The dot starts hidden and its component
        // gets the object to switch.
        if (button->Tap == UIWorkshopTap::Affiliation)
        {
            auto* notice = o->AddComponent<UIWorkshopAffiliation_TapNotice>();
            notice->NewNotice = Placed("NewNotice", o, {1, 1}, {-8, -8}, {18, 18});
            Fill(notice->NewNotice.Get(), Theme::Notice);
            notice->NewNotice->SetActive(false);
        }
    }
    BackButton(root);
}

// These names are used twice: for registering the builder and, in the case of the rune and the
// stat slot, as the name a component spawns from (RuneObject, SlotObject). Sharing the constant
// keeps the two sides equal.
constexpr const char* RuneTemplate = "UI/CommonUI/UIWorkshopAffiliationRune";
constexpr const char* StatSlotTemplate = "UI/CommonUI/UIWorkshopAffiliationStatListSlot";
constexpr const char* AutoStudyTemplate = "UI/UIWorkshopAffiliation_AutoStudy_Window";
// The page grid has 4 columns of 3 cells, room for 12 runes. The positions in BuildPageInfo are
// fitted to these numbers, so changing them means changing the spacing or the grid's size as well.
constexpr int GridColumns = 4;
constexpr int GridRows = 3;
// Faction icons are content icons (ResourceLoad::GetIcon).
const std::vector<std::string> FactionIcons = {"icon_faction_rosemary", "icon_faction_volkslock", "icon_faction_fairysong",
                                               "icon_faction_zwaensara", "icon_faction_asirian", "icon_faction_larok"};

// Returns its argument so that it can wrap a Placed or Stretched call and the result can still be
// stored in a field.
GameObject* Hidden(GameObject* o)
{
    o->SetActive(false);
    return o;
}

// TextAt with left alignment as the default, which suits most labels here; numbers on the right
// edge pass MiddleRight.
engine::ui::Text* Line(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size, int font,
                       TextAnchor align = TextAnchor::MiddleLeft)
{
    return TextAt(name, parent, anchor, position, size, font, align);
}

void BuildRune(GameObject& root)
{
    RectTransform::Of(root).SetSizeDelta({96, 96});
    auto* rune = root.AddComponent<UIWorkshopAffiliationRune>();
    rune->Frame = Picture(Stretched("Back", &root), "Sprites/frame_rune", true);
    rune->Icon = Picture(Placed("Icon", &root, {0.5f, 0.5f}, {0, 0}, {72, 72}), "");
    // At 108 the selection frame reaches 6 beyond the 96 wide rune on each side, so it surrounds
    // the rune's own frame rather than covering it.
    rune->Selection = Placed("Selection", &root, {0.5f, 0.5f}, {0, 0}, {108, 108});
    Picture(rune->Selection.Get(), "Sprites/frame_selection");
    // The button sits on the root, so the whole rune takes the click and not just its icon.
    rune->Button = root.AddComponent<engine::ui::Button>();
}

void BuildStatSlot(GameObject& root)
{
    // Both anchors are the top left point, so the slot keeps its fixed 420 by 30 instead of
    // stretching with the list it is put in.
    RectTransform::Of(root).SetAnchors({0, 1}, {0, 1});
    RectTransform::Of(root).SetSizeDelta({420, 30});
    auto* slot = root.AddComponent<UIWorkshopAffiliationStatListSlot>();
    slot->Icon = Picture(Placed("Icon", &root, {0, 0.5f}, {15, 0}, {26, 26}), "");
    // Sprite numbers start at 1 and the list at 0: index 0 holds icon_stat_1 and index 9 holds
    // icon_stat_10.
    for (int i = 1; i <= 10; ++i)
        slot->StatIcons.push_back("Sprites/icon_stat_" + std::to_string(i));
    slot->StatName = Line("StatName", &root, {0, 0.5f}, {140, 0}, {220, 28}, 18);
    slot->StatValue = Line("StatValue", &root, {1, 0.5f}, {-70, 0}, {140, 28}, 18, TextAnchor::MiddleRight);
}

// Placed() pins a child by the corner or edge its anchor names: positions below are offsets of
// that corner.

UIWorkshopAffiliationSelectionInfo_Rune_Stat* StatRow(const char* name, GameObject* parent, float y)
{
    // One row for level, stat name and value. The rune panel uses it twice, for the current and
    // the previewed stat, so both line up column by column.
    GameObject* o = Placed(name, parent, {0.5f, 1}, {0, y}, {420, 30});
    auto* row = o->AddComponent<UIWorkshopAffiliationSelectionInfo_Rune_Stat>();
    row->Level = Line("Level", o, {0, 0.5f}, {0, 0}, {80, 28}, 18);
    row->StatName = Line("StatName", o, {0, 0.5f}, {90, 0}, {200, 28}, 18);
    row->StatValue = Line("StatValue", o, {1, 0.5f}, {0, 0}, {120, 28}, 18, TextAnchor::MiddleRight);
    return row;
}

UIMaterialString* Cost(const char* name, GameObject* parent, Vector2 position)
{
    // The cost writes into the label on its own object.
    engine::ui::Text* text = Line(name, parent, {0, 1}, position, {130, 26}, 17);
    return text->GameObject().AddComponent<UIMaterialString>();
}

UICommonRewardSlot* MaterialCell(const char* name, GameObject* parent, Vector2 position)
{
    // The holder fixes the place and the 56 by 56 area, while the slot itself comes from a
    // template and is scaled inside it. Position and scale thus don't interfere.
    GameObject* holder = Placed(name, parent, {0, 1}, position, {56, 56});
    GameObject* o = engine::Templates::Instantiate("UI/CommonUI/UICommonRewardSlot", holder);
    // Without the slot template the cell stays an empty holder and null ends up in the caller's
    // Material1 or Material2 field.
    if (o == nullptr)
        return nullptr;
    // Halves the slot in width and height instead of resizing it, so its inner layout keeps its
    // proportions.
    o->Transform().SetLocalScale({0.5f, 0.5f, 1.0f});
    return o->GetComponent<UICommonRewardSlot>();
}

/// The rune view's widgets live under `panel`, which starts hidden; its component sits on the
/// always active `holder`, so that it hears the rune selection that shows the panel.
void BuildRunePanel(GameObject* holder, GameObject* panel, UIWorkshopAffiliationWindow* window)
{
    auto* info = holder->AddComponent<UIWorkshopAffiliationSelectionInfo_Rune>();
    // Two backs, the ordinary one first and the one for a rune at its highest level second;
    // RuneBack below starts with the first.
    info->RuneBackSprites = {"Sprites/frame_rune", "Sprites/frame_rune_max"};
    GameObject* head = Placed("Head", panel, {0.5f, 1}, {0, -16}, {450, 120});
    info->RuneBack = Picture(Placed("RuneBack", head, {0, 0.5f}, {10, 0}, {96, 96}), "Sprites/frame_rune");
    info->RuneIcon = Picture(Placed("RuneIcon", head, {0, 0.5f}, {22, 0}, {72, 72}), "");
    info->RuneLevel = Line("RuneLevel", head, {0, 1}, {124, -10}, {150, 30}, 22);
    info->StatValue = Line("StatValue", head, {0, 1}, {124, -44}, {300, 28}, 18);
    GameObject* stars = Placed("StarImages", head, {0, 0}, {124, 14}, {200, 24});
    // The component receives just the parent of the stars. The order of the seven cells and the
    // "On" child inside each are therefore the layout it has to rely on.
    info->StarImages = stars;
    for (int i = 0; i < 7; ++i)
    {
        const std::string name = "Star" + std::to_string(i);
        // Cells of 22 at steps of 24, so the seventh starts at 144 and ends at 166, inside the 200
        // wide row.
        GameObject* cell = Placed(name.c_str(), stars, {0, 0.5f}, {24.0f * static_cast<float>(i), 0}, {22, 22});
        Fill(cell, Theme::Track);
        // The lit part starts hidden while the cell behind it stays visible, so a star not yet
        // reached shows as an empty place.
        GameObject* on = Hidden(Placed("On", cell, {0.5f, 0.5f}, {0, 0}, {16, 16}));
        Fill(on, Theme::PrimaryButton);
    }
    // Shares its position with RuneMaxLevelWindow below. The two are alternatives, study details
    // or the notice that the rune is finished, and the notice starts hidden.
    GameObject* infoWindow = Placed("RuneInfoWindow", panel, {0.5f, 1}, {0, -150}, {450, 416});
    info->RuneInfoWindow = infoWindow;
    info->CurrentRuneStat = StatRow("CurrentRuneStat", infoWindow, -4);
    info->PreviewRuneStat = StatRow("PreviewRuneStat", infoWindow, -38);
    GameObject* costs = Placed("CostInfoInfoWindow", infoWindow, {0.5f, 1}, {0, -80}, {450, 110});
    info->CostInfoInfoWindow = costs;
    Fill(costs, Theme::InnerPanel);
    Picture(Placed("GoldIcon", costs, {0, 1}, {14, -10}, {28, 28}), "Sprites/icon_gold");
    // Gold has its own line; the two materials stand side by side beneath it, at 14 and 230, each
    // with its cost 66 to the right of its cell.
    info->GoldCost = Cost("GoldCost", costs, {50, -12});
    info->Material1 = MaterialCell("Material1", costs, {14, -48});
    info->Material1Cost = Cost("Material1Cost", costs, {80, -64});
    info->Material2 = MaterialCell("Material2", costs, {230, -48});
    info->Material2Cost = Cost("Material2Cost", costs, {296, -64});
    Line("SuccessRateTitle", infoWindow, {0, 1}, {14, -212}, {170, 30}, 18)->SetText(Text("ui_rune_success_rate"));
    info->SuccessRate = Line("SuccessRate", infoWindow, {0, 1}, {190, -210}, {100, 32}, 24);
    // The badge and its value text hide together because the text is a child of the badge; the
    // component needs to switch one object.
    GameObject* discount = Hidden(Placed("Discount", infoWindow, {0, 1}, {300, -210}, {130, 32}));
    info->Discount = discount;
    Fill(discount, Theme::PrimaryButton);
    info->DiscountValue = Line("DiscountValue", discount, {0.5f, 0.5f}, {0, 0}, {130, 30}, 20, TextAnchor::MiddleCenter);
    GameObject* study = Poster("Button_Study", infoWindow, {1, 0}, {-14, 14}, {190, 54}, Text("ui_rune_study"),
                               window, MessageID::Event_Workshop_Affiliation_Click_Study);
    // Poster has already put the image and the button on this object, so both lookups must come
    // after it. The cost look is then tied to that same button through TargetButton.
    auto* back = SteadyCostLook(study->GetComponent<engine::ui::Image>());
    back->TargetButton = study->GetComponent<engine::ui::Button>();
    info->CostBack = back;
    Poster("Button_AutoStudy", infoWindow, {0, 0}, {14, 14}, {190, 54}, Text("ui_rune_auto_study"), window,
           MessageID::Event_Workshop_Affiliation_Click_AutoStudy);
    GameObject* maxWindow = Hidden(Placed("RuneMaxLevelWindow", panel, {0.5f, 1}, {0, -150}, {450, 200}));
    info->RuneMaxLevelWindow = maxWindow;
    Line("Text", maxWindow, {0.5f, 0.5f}, {0, 0}, {420, 40}, 22, TextAnchor::MiddleCenter)
        ->SetText(Text("ui_rune_max_level"));
    // A child of the panel and not of the info window, so the rune view can still be closed when
    // the highest level notice has replaced the study details.
    Poster("Button_CloseSelectionInfo", panel, {1, 1}, {-10, -10}, {44, 44}, "X", window,
           MessageID::Event_Workshop_Affiliation_Click_CloseSelectionInfo);
}

void BuildPageInfo(GameObject& root, UIWorkshopAffiliationWindow* window)
{
    GameObject* pageArea = Placed("PageInfo", &root, {0, 1}, {110, -10}, {620, 580});
    PanelFace(pageArea, Theme::Panel);
    auto* page = pageArea->AddComponent<UIWorkshopAffiliationPageInfo>();
    // Ordered by faction number from 1 to 6, so a faction's icon is at its number minus one.
    page->AffiliationIcons = FactionIcons;
    // The page gets the name of the rune template, not a finished rune: the grid built below holds
    // places, and the runes are spawned later.
    page->RuneObject = RuneTemplate;
    page->AffiliationIcon = Picture(Placed("AffiliationIcon", pageArea, {0, 1}, {16, -12}, {56, 56}), "");
    page->AffiliationName = Line("AffiliationName", pageArea, {0, 1}, {84, -12}, {300, 30}, 24);
    page->ResearchCompleted = Line("ResearchCompleted", pageArea, {0, 1}, {84, -44}, {400, 24}, 16);
    page->PageNumber = Line("PageNumber", pageArea, {1, 1}, {-16, -16}, {120, 30}, 22, TextAnchor::MiddleRight);
    GameObject* grid = Placed("RunePosTransform", pageArea, {0.5f, 1}, {0, -90}, {480, 340});
    Fill(grid, Theme::InnerPanel);
    page->RunePosTransform = grid;
    // Columns stand at 55, 175, 295 and 415 and cells at 60, 170 and 280 below the top. Runes of
    // 96 centred there have gaps of 24 and 14 and stay inside the 480 by 340 grid.
    for (int x = 0; x < GridColumns; ++x)
    {
        const std::string column = "Column" + std::to_string(x);
        // The page is handed the grid alone, so a place is reached by column first and row second.
        // Swapping the nesting would change which rune stands where.
        GameObject* col = Placed(column.c_str(), grid, {0, 1}, {55.0f + 120.0f * static_cast<float>(x), 0}, {10, 10});
        for (int y = 0; y < GridRows; ++y)
        {
            const std::string cell = "Cell" + std::to_string(y);
            Placed(cell.c_str(), col, {0.5f, 0.5f}, {0, -60.0f - 110.0f * static_cast<float>(y)}, {10, 10});
        }
    }
    page->BonusStatNotice = Line("BonusStatNotice", pageArea, {0.5f, 0}, {0, 112}, {580, 28}, 17, TextAnchor::MiddleCenter);
    GameObject* bar = Placed("UpgardeProgressBar", pageArea, {0.5f, 0}, {-40, 80}, {420, 18});
    Fill(bar, Theme::Track);
    GameObject* fill = Stretched("Fill", bar);
    Fill(fill, Theme::PrimaryButton);
    // A scrollbar serves as the progress bar, its handle being the coloured fill. It is made
    // non-interactable so that the player can't drag the progress.
    auto* scrollbar = bar->AddComponent<engine::ui::Scrollbar>();
    scrollbar->SetHandleRect(&RectTransform::Of(*fill));
    scrollbar->SetInteractable(false);
    page->UpgardeProgressBar = bar->AddComponent<UIProgressBarBase>();
    page->UpgardeRate = Line("UpgardeRate", pageArea, {0.5f, 0}, {220, 76}, {80, 26}, 18, TextAnchor::MiddleRight);
    // Turning a page is just a message through the window; the button knows neither the page
    // number nor whether there is a page to go to.
    Poster("Button_PrevPage", pageArea, {0, 0}, {16, 16}, {80, 44}, "<", window,
           MessageID::Event_Workshop_Affiliation_Click_PrevPage);
    Poster("Button_NextPage", pageArea, {1, 0}, {-16, 16}, {80, 44}, ">", window,
           MessageID::Event_Workshop_Affiliation_Click_NextPage);
    auto* reward = ButtonAt<UIWorkshopAffiliation_Button_PageReward>("Button_PageReward", pageArea, {0.5f, 0},
                                                                     {0, 16}, {220, 44}, Theme::PrimaryButton);
    ui_template::Label(&reward->GameObject(), "Text", 18, TextAnchor::MiddleCenter)->SetText(Text("ui_rune_page_reward"));
    // The dimming cover stays active while the notice dot and the stamp are hidden, so the button
    // looks unavailable until its component decides otherwise.
    reward->Disable = Stretched("Disable", &reward->GameObject());
    Fill(reward->Disable.Get(), Theme::Dim);
    reward->NewNotice = Hidden(Placed("NewNotice", &reward->GameObject(), {1, 1}, {-4, -4}, {18, 18}));
    Fill(reward->NewNotice.Get(), Theme::Notice);
    reward->ClearStamp = Hidden(Stretched("ClearStamp", &reward->GameObject()));
    ButtonFace(reward->ClearStamp.Get(), Theme::Slate, false);
    // The text is a child of the stamp, so it appears and disappears along with it.
    Line("Text", reward->ClearStamp.Get(), {0.5f, 0.5f}, {0, 0}, {200, 40}, 18, TextAnchor::MiddleCenter)
        ->SetText(Text("ui_rune_page_rewarded"));
}

void BuildResearchTab(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    // Added before anything else because the buttons of the page and the rune panel below use it
    // as the sender of their messages.
    auto* window = root.AddComponent<UIWorkshopAffiliationWindow>();

    // Faction tabs down the left.
    for (int faction = 1; faction <= 6; ++faction)
    {
        const std::string name = "Button_Affiliation" + std::to_string(faction);
        auto* tab = ButtonAt<UIWorkshopAffiliationTapButton>(name.c_str(), &root, {0, 1},
                                                              {14, -10.0f - 80.0f * static_cast<float>(faction - 1)},
                                                              {72, 72}, Theme::Panel);
        tab->Affiliation = static_cast<Type_Affiliation>(faction);
        auto* icon = Picture(Placed("Icon", &tab->GameObject(), {0.5f, 0.5f}, {0, 0}, {54, 54}), "");
        // The list of icons counts from 0, so faction 1 takes index 0 and faction 6 the last one.
        ui_sprite::Apply(*icon, ResourceLoad::GetIcon(FactionIcons[static_cast<size_t>(faction - 1)]));
        // Eight larger than the tab, so the frame shows 4 around it, half the gap to the next tab.
        tab->Selection = Hidden(Placed("Selection", &tab->GameObject(), {0.5f, 0.5f}, {0, 0}, {80, 80}));
        Picture(tab->Selection.Get(), "Sprites/frame_selection");
    }
    BuildPageInfo(root, window);

    // The side panel.
    GameObject* side = Placed("SelectionInfo", &root, {1, 1}, {-10, -10}, {490, 580});
    PanelFace(side, Theme::Panel);
    auto* selection = side->AddComponent<UIWorkshopAffiliationSelectionInfo>();
    // The side panel has two views over the same area. This one starts visible and the rune view
    // hidden, so the panel opens on the faction's stats.
    GameObject* factionPanel = Stretched("Affiliation", side);
    selection->Affiliation = factionPanel;
    auto* faction = factionPanel->AddComponent<UIWorkshopAffiliationSelectionInfo_Affiliation>();
    faction->AffiliationIcon = Picture(Placed("AffiliationIcon", factionPanel, {0, 1}, {20, -20}, {72, 72}), "");
    faction->AffiliationName = Line("AffiliationName", factionPanel, {0, 1}, {110, -38}, {340, 34}, 26);
    GameObject* stats = Placed("StatList", factionPanel, {0.5f, 1}, {0, -110}, {450, 440});
    auto* list = stats->AddComponent<UIWorkshopAffiliationStatList>();
    // A mere starting point at the top left: the slots are spawned beneath it from the template
    // named in SlotObject, and its own size of 10 by 10 limits nothing.
    list->Content = Placed("Content", stats, {0, 1}, {0, 0}, {10, 10});
    list->SlotObject = StatSlotTemplate;
    GameObject* runePanel = Hidden(Stretched("Rune", side));
    selection->Rune = runePanel;
    BuildRunePanel(side, runePanel, window);
}

void BuildAutoStudy(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    // The window base belongs to the full-screen root, whereas the component that runs the
    // automatic study sits on the frame inside it.
    root.AddComponent<UIWindowBase>();
    Fill(&root, Theme::Dim, true);
    GameObject* frame = ui_template::Frame("Frame", &root, {0.5f, 0.5f}, {0, 0}, {640, 420});
    auto* window = frame->AddComponent<UIWorkshopAffiliation_AutoStudy_Window>();
    Line("Title", frame, {0.5f, 1}, {0, -16}, {600, 36}, 26, TextAnchor::MiddleCenter)->SetText(Text("ui_rune_auto_study"));

    // Choosing and running are two views of one frame. This one starts visible and
    // AutoStudyingWindow hidden; both are handed to the window component for switching.
    GameObject* setup = Stretched("AutoStudyWindow", frame);
    window->AutoStudyWindow = setup;
    using Type = UIWorkshopAffiliation_AutoStudy_Window::AutoStudyType;
    // Here the index counts from 0 because it is cast to AutoStudyType, while the object names
    // count from 1. The centres at -140 and 140 leave 20 between the buttons.
    for (int i = 0; i < 2; ++i)
    {
        const std::string name = "Button_Type" + std::to_string(i + 1);
        auto* tab = ButtonAt<UIWorkshopAffiliation_AutoStudy_Button_Upgrade>(
            name.c_str(), setup, {0.5f, 1}, {-140.0f + 280.0f * static_cast<float>(i), -70}, {260, 56});
        tab->Type = static_cast<Type>(i);
        // Both type buttons are built in their "on" look; telling the chosen one from the other is
        // left to the component.
        tab->On = Stretched("On", &tab->GameObject());
        ButtonFace(tab->On.Get(), Theme::PrimaryButton, false);
        tab->Off = Hidden(Stretched("Off", &tab->GameObject()));
        ButtonFace(tab->Off.Get(), Theme::Slate, false);
        tab->TapNames.emplace_back(
            Line("TapName", &tab->GameObject(), {0.5f, 0.5f}, {0, 0}, {250, 40}, 20, TextAnchor::MiddleCenter));
    }
    // Four buttons centred at -210, -70, 70 and 210, symmetrical about the middle and 20 apart.
    for (int i = 0; i < 4; ++i)
    {
        const std::string name = "Button_Number" + std::to_string(i + 1);
        auto* number = ButtonAt<UIWorkshopAffiliation_AutoStudy_Button_Number>(
            name.c_str(), setup, {0.5f, 0.5f}, {-210.0f + 140.0f * static_cast<float>(i), 0}, {120, 80});
        // The reverse of the type buttons: these start in the "off" look with the dimming cover
        // active, so no number appears available before the component has set it.
        number->On = Hidden(Stretched("On", &number->GameObject()));
        ButtonFace(number->On.Get(), Theme::PrimaryButton, false);
        number->Off = Stretched("Off", &number->GameObject());
        ButtonFace(number->Off.Get(), Theme::Slate, false);
        number->Numbers.emplace_back(
            Line("Number", &number->GameObject(), {0.5f, 0.5f}, {0, 0}, {110, 60}, 30, TextAnchor::MiddleCenter));
        number->Disable = Stretched("Disable", &number->GameObject());
        Fill(number->Disable.Get(), Theme::Dim);
        // Kept in order from left to right, so index 0 is Button_Number1.
        window->Numbers.emplace_back(number);
    }
    auto* start = ButtonAt<UIWorkshopAffiliation_AutoStudy_Button_Start>("Button_Start", setup, {0.5f, 0}, {110, 30},
                                                                          {200, 56}, Theme::PrimaryButton);
    ui_template::Label(&start->GameObject(), "Text", 22, TextAnchor::MiddleCenter)->SetText(Text("ui_rune_auto_study_start"));
    auto* close = ButtonAt<UIWorkshopAffiliation_AutoStudy_Button_Close>("Button_Close", setup, {0.5f, 0}, {-110, 30},
                                                                          {200, 56}, Theme::Slate);
    ui_template::Label(&close->GameObject(), "Text", 22, TextAnchor::MiddleCenter)->SetText(Text("ui_cancel"));

    GameObject* running = Hidden(Stretched("AutoStudyingWindow", frame));
    window->AutoStudyingWindow = running;
    window->Progress = Line("Progress", running, {0.5f, 0.5f}, {0, 60}, {400, 40}, 28, TextAnchor::MiddleCenter);
    GameObject* track = Placed("Track", running, {0.5f, 0.5f}, {0, -10}, {520, 28});
    Fill(track, Theme::Track);
    // Pinned by its left edge at the track's full width of 520. Narrowing it moves the right end
    // alone, so the bar grows from left to right.
    GameObject* bar = Placed("StudyingBar", track, {0, 0.5f}, {0, 0}, {520, 28});
    Fill(bar, Theme::PrimaryButton);
    window->StudyingBar = bar;
    window->StudyingRate = Line("StudyingRate", running, {0.5f, 0.5f}, {0, -60}, {200, 32}, 22, TextAnchor::MiddleCenter);
}

} // namespace

// Ties names to builders and creates no objects itself. It has to run before a template is
// instantiated by one of these names.
void RegisterWorkshopTemplates()
{
    engine::Templates::Register("UI/UIWorkshop_Main_Reset_new", BuildWorkshopMain);
    // The name is put together from the host's own constant, so the registered name follows when
    // the host's changes.
    engine::Templates::Register(std::string("UI/SubUI/") + UIWorkshopTapHost::TapWindow2Name, BuildResearchTab);
    engine::Templates::Register(RuneTemplate, BuildRune);
    engine::Templates::Register(StatSlotTemplate, BuildStatSlot);
    engine::Templates::Register(AutoStudyTemplate, BuildAutoStudy);
    // The contents of the other tabs and the recruiting templates live in their own modules;
    // calling them here lets one call set up the whole workshop.
    RegisterGrinderTemplates();
    RegisterWorkshopResetTransTemplates();
    RegisterRecruitTemplates();
}
