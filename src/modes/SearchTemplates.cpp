/*
 * Builds the world search screens in code: the party popup, the reward lobby, the status window
 * with its page, the result popup and the cells of two lists. Each builder lays out its root, adds
 * the screen's components and stores the widgets in their public fields, so a widget that is built
 * but not assigned stays unknown to its component. RegisterSearchTemplates ties the builders to
 * names. Some builders instantiate further templates by name, and those must be registered by the
 * time the builder runs.
 */
#include "modes/SearchTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "modes/UISearchStatus_List_WorldItem.h"
#include "ui/kit/WidgetParts.h"
#include "modes/SearchParty.h"
#include "modes/UISearch.h"
#include "modes/UISearch_Button_AutoForming.h"
#include "modes/UISearch_Button_Exit.h"
#include "modes/UISearch_Button_SearchMember.h"
#include "modes/UISearch_Portrait_List.h"
#include "modes/UISearch_Portrait_ListItem.h"
#include "modes/UISearch_SearchInfo.h"
#include "modes/UISearch_SearchMember.h"
#include "modes/UISearchReward.h"
#include "modes/UISearchReward_AttainmentReward.h"
#include "modes/UISearchReward_Building.h"
#include "modes/UISearchReward_SDCharacter.h"
#include "modes/UISearchRewardLobby.h"
#include "modes/UISearchReward_Lobby_Building.h"
#include "modes/UISearchStatus_Building.h"
#include "modes/UISearchReward_ListBox.h"
#include "modes/UISearchStatus_List_World.h"
#include "ui/kit/ListTemplateParts.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "ui/UICommonCharacterSlot.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UICommonSDImage.h"
#include "ui/UIProgressBarBase.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/UIWindowBase.h"

namespace
{

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using ui_template::Fill;
using ui_template::Label;
using ui_template::Picture;
using ui_template::Placed;
using ui_template::Stretched;
using namespace kit;

// These names are constants because each is used twice, once to register the template and once
// where a list or a window asks for it; the two must match.
constexpr const char* PortraitTemplate = "UI/CommonUI/UISearch_Portrait_ListItem";
constexpr const char* StatusRowTemplate = "UI/CommonUI/UISearchStatus_List_WorldItem";
constexpr const char* StatusTemplate = "UI/SubUI/UISearchStatus";
constexpr int PartySlots = search_party::FigureSlots;

// Instantiates a registered template under `parent`, replaces the placement it came with and
// returns its component `C`. The result is null when the template gives no object, and the callers
// store it unchecked in a field.
template <class C> C* Widget(const char* templateName, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size)
{
    GameObject* o = engine::Templates::Instantiate(templateName, parent);
    if (o == nullptr)
        return nullptr;
    RectTransform& rect = RectTransform::Of(*o);
    // One point serves as both anchors and as pivot, so the size delta is the real size and the
    // position is measured from the matching corner. {0, 1} with {160, -26} puts the widget's top
    // left corner 160 to the right of and 26 below the parent's.
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return o->GetComponent<C>();
}

/// A clickable rectangle whose click calls `f` on the component `C` of `owner`.
template <class C, class F>
GameObject* Action(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                   engine::Color color, const std::string& label, C* owner, F f)
{
    GameObject* o = Placed(name, parent, anchor, position, size);
    ButtonFace(o, color);
    // The text child is made even for an empty label, which callers pass when they lay their own
    // labels over the button.
    Label(o, "Text", 20, TextAnchor::MiddleCenter)->SetText(label);
    // The listener holds a Ref instead of the raw pointer, so a tap that comes after the owner is
    // destroyed does nothing.
    engine::Ref<C> ref(owner);
    o->AddComponent<engine::ui::Button>()->OnClick().AddListener([ref, f] {
        if (auto* c = ref.Get())
            (c->*f)();
    });
    return o;
}

void BuildPortrait(GameObject& root)
{
    RectTransform& rt = RectTransform::Of(root);
    rt.SetAnchors({0, 1}, {0, 1});
    rt.SetSizeDelta({96, 96});
    Fill(&root, Theme::InnerPanel, true);
    auto* item = root.AddComponent<UISearch_Portrait_ListItem>();
    // The slot is 92 wide in a cell of 96, so a rim of 2 stays visible around it.
    item->CharacterSlot = Widget<UICommonCharacterSlot>("UI/CommonUI/UICommonCharacterSlot", &root, {0.5f, 0.5f},
                                                        {0, 0}, {92, 92});
    // Made after the character slot so that its shade and text lie over the portrait. It starts
    // hidden.
    GameObject* mark = Stretched("EnrolledMark", &root);
    Fill(mark, Theme::Dim);
    TextAt("Text", mark, {0.5f, 0.5f}, {0, 0}, {92, 30}, 16, TextAnchor::MiddleCenter)->SetText(Text("ui_search_enrolled"));
    mark->SetActive(false);
    item->EnrolledMark = mark;
    item->Button = root.AddComponent<engine::ui::Button>();
}

// Draws its progress through the image's fill amount, unlike Bar, which moves a scrollbar's
// handle. The callers put three of them at x 14, 234 and 454; with a width of 210 that leaves gaps
// of 10 in a band of 680.
engine::ui::Image* Gauge(const char* name, GameObject* parent, float x)
{
    GameObject* track = Placed(name, parent, {0, 0}, {x, 16}, {210, 18});
    Fill(track, Theme::Track);
    engine::ui::Image* fill = Fill(Stretched("Fill", track), Theme::SearchGauge);
    fill->SetType(engine::ui::ImageType::Filled);
    fill->SetFillAmount(0);
    return fill;
}

UISearch_SearchInfo* BuildInfo(GameObject* frame)
{
    GameObject* o = Placed("SearchInfo", frame, {0, 1}, {20, -20}, {680, 260});
    Fill(o, Theme::Track);
    auto* info = o->AddComponent<UISearch_SearchInfo>();
    info->Image_Background = Picture(Stretched("Image_Background", o), "");
    // The band covers the lower 116 of the panel's 260 and lets the background show through. The
    // power, time and income texts and the gauges are its children and are placed from its
    // corners, while the world's name belongs to the panel above it.
    GameObject* band = Placed("Band", o, {0, 0}, {0, 0}, {680, 116});
    Fill(band, Theme::WithAlpha(Theme::SearchBand, 0.82f));
    info->WorldName = TextAt("WorldName", o, {0, 1}, {14, -10}, {500, 40}, 28);
    info->ReconmmanPower = TextAt("ReconmmanPower", band, {0, 1}, {14, -8}, {330, 32}, 20);
    info->SearchTime = TextAt("SearchTime", band, {0, 1}, {344, -8}, {330, 32}, 20);
    info->IncomePercent = TextAt("IncomePercent", band, {0, 1}, {14, -42}, {500, 32}, 20);
    info->ImageUnder100 = Gauge("ImageUnder100", band, 14);
    info->ImageUnder200 = Gauge("ImageUnder200", band, 234);
    info->ImageUnder300 = Gauge("ImageUnder300", band, 454);
    return info;
}

// Builds the party's slots in `frame`, beside the party's own object and not inside it, which is
// why each slot is handed `partyRoot`. They start at x 20, 250 and 480 and are 220 wide, so the
// last one ends at 700, flush with the info panel above.
void BuildParty(GameObject* frame, GameObject* partyRoot, UISearch_SearchMember* party)
{
    for (int i = 0; i < PartySlots; ++i)
    {
        const std::string name = "SearchMember_" + std::to_string(i);
        auto* slot = ButtonAt<UISearch_Button_SearchMember>(name.c_str(), frame, {0, 1},
                                                            {20.0f + 230.0f * static_cast<float>(i), -300}, {220, 220},
                                                            Theme::InnerPanel);
        // The same number as the slot's place in party->Member, since the slots are appended in
        // this order; keep the two in step.
        slot->Index = i;
        slot->MemberGroup = partyRoot;
        GameObject* empty = Stretched("EmptySlot", &slot->GameObject());
        Picture(Placed("Blank", empty, {0.5f, 0.5f}, {0, 10}, {90, 90}), "Sprites/ingame_slot_blank");
        TextAt("Text", empty, {0.5f, 0}, {0, 8}, {200, 30}, 16, TextAnchor::MiddleCenter)->SetText(Text("ui_search_member_empty"));
        slot->EmptySlot = empty;
        // The empty and the enrolled look lie on top of each other, and one of them is meant to be
        // seen at a time. A new slot shows the empty one, because this one is switched off below.
        GameObject* enrolled = Stretched("EnrolledSlot", &slot->GameObject());
        Picture(Placed("Shadow", enrolled, {0.5f, 0}, {0, 44}, {120, 30}), "Sprites/Battle/shadow");
        GameObject* figure = Placed("UICharacter", enrolled, {0.5f, 0}, {0, 50}, {200, 160});
        auto* sd = figure->AddComponent<UICommonSDImage>();
        // The figure's own object is given as the window, so there is no separate frame around it.
        sd->Window = figure;
        slot->UICharacter = sd;
        slot->Name = TextAt("Name", enrolled, {0.5f, 0}, {0, 8}, {200, 26}, 18, TextAnchor::MiddleCenter);
        slot->Level = TextAt("Level", enrolled, {0, 1}, {8, -6}, {100, 24}, 16);
        enrolled->SetActive(false);
        slot->EnrolledSlot = enrolled;
        party->Member.emplace_back(slot);
    }
}

UISearch_Portrait_List* BuildList(GameObject* frame)
{
    GameObject* side = Placed("PortraitSide", frame, {1, 1}, {-20, -20}, {430, 600});
    auto* list = ui_template::VerticalListView<UISearch_Portrait_List>("Portrait_List", side, {0, 1}, {0, -56},
                                                                        {430, 470}, PortraitTemplate, 5);
    // The header row uses the full width of 430: the count takes 0 to 216, the sort button 216 to
    // 366 and the order button 374 to 430. Widening one part means moving its neighbours.
    list->TMP_SearchCount = TextAt("TMP_SearchCount", side, {0, 1}, {0, -6}, {216, 40}, 17);
    GameObject* sort = Action("Button_Sort", side, {1, 1}, {-64, -6}, {150, 40}, Theme::Slate, "", list,
                              &UISearch_Portrait_List::StepSort);
    // One label for each sort kind, all stacked on the button. The keys must keep the order of
    // SortType, because the labels are picked by that value as an index, as in the loop below.
    for (const char* key : {"ui_sort_grade", "ui_sort_power", "ui_sort_level"})
    {
        GameObject* label = Stretched(key, sort);
        Label(label, "Text", 18, TextAnchor::MiddleCenter)->SetText(Text(key));
        list->SortTexts.emplace_back(label);
    }
    GameObject* order = Action("Button_Order", side, {1, 1}, {0, -6}, {56, 40}, Theme::Slate, "", list,
                               &UISearch_Portrait_List::FlipOrder);
    // Both order marks are stacked like the sort labels; the second is switched off at the end, so
    // the list starts with the downward mark.
    GameObject* less = Stretched("Less", order);
    Label(less, "Text", 20, TextAnchor::MiddleCenter)->SetText("▼");
    GameObject* greater = Stretched("Greater", order);
    Label(greater, "Text", 20, TextAnchor::MiddleCenter)->SetText("▲");
    list->Less = less;
    list->Greater = greater;
    // Action returns the object it built, so the button is fetched from it again.
    list->Button_Sort = sort->GetComponent<engine::ui::Button>();
    list->Button_Order = order->GetComponent<engine::ui::Button>();
    // The marks follow the first sort kind and order at once.
    for (size_t i = 0; i < list->SortTexts.size(); ++i)
        list->SortTexts[i]->SetActive(i == static_cast<size_t>(UISearch_Portrait_List::SortType::Power));
    greater->SetActive(false);
    return list;
}

void BuildSearch(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, Theme::Dim, true);
    GameObject* frame = ui_template::Frame("Frame", &root, {0.5f, 0.5f}, {0, 0}, {1180, 650});
    // Built before the party, which keeps a pointer to it. The order of the steps follows these
    // links: the info, the party's object, then the slots that refer to that object.
    UISearch_SearchInfo* info = BuildInfo(frame);

    GameObject* partyRoot = Placed("SearchMember", frame, {0, 0}, {20, 20}, {680, 80});
    auto* party = partyRoot->AddComponent<UISearch_SearchMember>();
    party->SearchInfo = info;
    BuildParty(frame, partyRoot, party);
    GameObject* start = Action("StartSearchButton", partyRoot, {1, 0.5f}, {0, 0}, {300, 64}, Theme::PrimaryButton,
                               Text("ui_search_start"), party, &UISearch_SearchMember::StartSearch);
    party->StartSearchButton = start->GetComponent<engine::ui::Button>();

    // The list has to exist before the auto-forming button below, which is given it to work on.
    UISearch_Portrait_List* list = BuildList(frame);
    auto* autoForming = LabelButton<UISearch_Button_AutoForming>("Button_AutoForming", partyRoot, {0, 0.5f}, {0, 0},
                                                                 {300, 64}, Theme::Slate, Text("ui_auto_forming"), 22);
    autoForming->List = list;
    // The offset of 26 is half the button's size, so its centre sits right on the frame's top
    // right corner.
    LabelButton<UISearch_Button_Exit>("Button_Exit", frame, {1, 1}, {26, 26}, {52, 52}, Theme::Slate, "X", 24);
}

void BuildStatusRow(GameObject& root)
{
    RectTransform& rt = RectTransform::Of(root);
    rt.SetAnchors({0, 1}, {0, 1});
    rt.SetSizeDelta({170, 170});
    ButtonFace(&root, Theme::InnerPanel);
    auto* row = root.AddComponent<UISearchStatus_List_WorldItem>();
    row->LocalName = TextAt("LocalName", &root, {0.5f, 1}, {0, -8}, {160, 30}, 18, TextAnchor::MiddleCenter);
    row->LocalPower = TextAt("LocalPower", &root, {0.5f, 1}, {0, -42}, {160, 28}, 18, TextAnchor::MiddleCenter);
    // The two work texts are placed from the bottom edge and reach up to 76; the two above hang
    // from the top and end at 100, so the pairs stay apart in the 170 high cell.
    row->WorkStatus = TextAt("WorkStatus", &root, {0.5f, 0}, {0, 48}, {160, 28}, 17, TextAnchor::MiddleCenter);
    row->WorkInfo = TextAt("WorkInfo", &root, {0.5f, 0}, {0, 14}, {160, 30}, 20, TextAnchor::MiddleCenter);
    row->Button = root.AddComponent<engine::ui::Button>();
}

/// A gauge: a dark track with a bright fill the bar moves.
UIProgressBarBase* Bar(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size)
{
    GameObject* track = Placed(name, parent, anchor, position, size);
    Fill(track, Theme::Track);
    GameObject* fill = Stretched("Fill", track);
    Fill(fill, Theme::SearchGauge);
    // The scrollbar serves as a display only: the fill is its handle, and with interaction off the
    // player cannot drag it.
    auto* scrollbar = track->AddComponent<engine::ui::Scrollbar>();
    scrollbar->SetHandleRect(&RectTransform::Of(*fill));
    scrollbar->SetInteractable(false);
    // Added last, once the scrollbar on the same object has its handle.
    return track->AddComponent<UIProgressBarBase>();
}

void BuildLobbyBuilding(GameObject* parent, int index)
{
    const std::string name = "Building_" + std::to_string(index);
    // The panels' centres fall at -450, -150, 150 and 450, so four panels of 280 stand centred
    // with gaps of 20.
    GameObject* o = ui_template::Frame(name.c_str(), parent, {0.5f, 0.5f},
                                       {-450.0f + 300.0f * static_cast<float>(index), 40}, {280, 440});
    auto* panel = o->AddComponent<UISearchReward_Lobby_Building>();
    // Apart from its name and place, this index is all that tells one building's panel from
    // another.
    panel->Type_ = index;
    panel->TMP_Name = TextAt("TMP_Name", o, {0.5f, 1}, {0, -10}, {260, 36}, 24, TextAnchor::MiddleCenter);
    panel->TMP_Level = TextAt("TMP_Level", o, {0.5f, 1}, {0, -46}, {260, 28}, 18, TextAnchor::MiddleCenter);
    panel->Image_Building = Picture(Placed("Image_Building", o, {0.5f, 1}, {0, -84}, {128, 128}), "");
    panel->ProgressBar = Bar("ProgressBar", o, {0.5f, 1}, {-20, -228}, {200, 20});
    panel->TMP_Exp = TextAt("TMP_Exp", o, {1, 1}, {-10, -222}, {60, 30}, 18, TextAnchor::MiddleRight);
    panel->TMP_Explain = TextAt("TMP_Explain", o, {0.5f, 1}, {0, -262}, {250, 80}, 17, TextAnchor::UpperLeft);
    // A bare holder for two faces of equal size: one to take the reward, one for a reward already
    // taken. The second starts hidden, so a new panel shows the reward as available.
    GameObject* button = Placed("Button_Reward", o, {0.5f, 0}, {0, 14}, {240, 60});
    GameObject* active = Stretched("ActiveButton", button);
    ButtonFace(active, Theme::PrimaryButton);
    Label(active, "Text", 22, TextAnchor::MiddleCenter)->SetText(Text("ui_article_gain"));
    GameObject* inactive = Stretched("InActiveButton", button);
    ButtonFace(inactive, Theme::Slate);
    Label(inactive, "Text", 22, TextAnchor::MiddleCenter)->SetText(Text("ui_article_complete"));
    inactive->SetActive(false);
    panel->ActiveButton = active;
    panel->InActiveButton = inactive;
    // Only the available face takes the tap: a taken reward's face has no button.
    engine::Ref<UISearchReward_Lobby_Building> ref(panel);
    auto* tap = active->AddComponent<engine::ui::Button>();
    tap->OnClick().AddListener([ref] {
        if (auto* p = ref.Get())
            p->OnClickReward();
    });
    panel->Button_Reward = tap;
}

void BuildRewardLobby(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Picture(Stretched("Background", &root), "UIResource/stage_lobby_bg_world_02", true);
    TextAt("Title", &root, {0.5f, 1}, {0, -24}, {600, 50}, 32, TextAnchor::MiddleCenter)
        ->SetText(Text("ui_search_reward_lobby"));
    for (int i = 0; i < 4; ++i)
        BuildLobbyBuilding(&root, i);
    // The box for the key count stands in the lower right corner; the caption is fixed here and
    // the component gets only the number's text.
    GameObject* box = ui_template::Frame("UISearchReward_ListBox", &root, {1, 0}, {-20, 20}, {300, 60});
    auto* list = box->AddComponent<UISearchReward_ListBox>();
    TextAt("KeyLabel", box, {0, 0.5f}, {16, 0}, {160, 40}, 20)->SetText(Text("ui_box_key_value"));
    list->TMP_KeyValue = TextAt("TMP_KeyValue", box, {1, 0.5f}, {-12, 0}, {100, 40}, 22, TextAnchor::MiddleRight);
    BackButton(root);
}

void BuildStatusBuilding(GameObject* parent, int index)
{
    const std::string name = "UISearchStatus_Building_" + std::to_string(index);
    // The panels stack downwards from the top right corner, their top edges at -20, -160, -300 and
    // -440. With a height of 130 they keep gaps of 10, and the last ends at -570.
    GameObject* o = ui_template::Frame(name.c_str(), parent, {1, 1}, {-20, -20.0f - 140.0f * static_cast<float>(index)},
                                       {640, 130});
    auto* panel = o->AddComponent<UISearchStatus_Building>();
    panel->BuildingIndex = index;
    panel->BuildingImage = Picture(Placed("BuildingImage", o, {0, 0.5f}, {10, 0}, {96, 96}), "");
    panel->Name = TextAt("Name", o, {0, 1}, {120, -8}, {240, 30}, 20);
    panel->Level = TextAt("Level", o, {0, 1}, {360, -8}, {100, 30}, 18);
    panel->Ratio = Bar("Ratio", o, {0, 1}, {120, -46}, {240, 18});
    panel->ExpRatio = TextAt("ExpRatio", o, {0, 1}, {370, -40}, {120, 30}, 17);
    panel->Explain = TextAt("Explain", o, {0, 0}, {120, 8}, {360, 50}, 16, TextAnchor::UpperLeft);
    GameObject* gain = Placed("ButtonGain", o, {1, 0.5f}, {-12, 0}, {130, 60});
    panel->ButtonBack = Picture(gain, "Sprites/button_blue", true);
    // The entries are told apart by position: 0 is gray and 1 is blue, the one the button starts
    // with. Swapping them would swap the looks.
    panel->Buttonsprite = {"Sprites/button_gray", "Sprites/button_blue"};
    panel->ButtonText = TextAt("ButtonText", gain, {0.5f, 0.5f}, {0, 0}, {126, 56}, 18, TextAnchor::MiddleCenter);
    engine::Ref<UISearchStatus_Building> ref(panel);
    auto* button = gain->AddComponent<engine::ui::Button>();
    button->OnClick().AddListener([ref] {
        if (auto* p = ref.Get())
            p->OnClickGain();
    });
    panel->ButtonGain = button;
    // Made last so that it covers the whole panel, the gain button included. The field holds the
    // image, but it is the object that is switched off here, so showing the shade means activating
    // the image's object.
    GameObject* dim = Stretched("Dim", o);
    panel->Dim = Fill(dim, Theme::Dim);
    dim->SetActive(false);
}

/// The status page: every world's row (the buildings' panels stand beside it).
void BuildStatus(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    ui_template::VerticalListView<UISearchStatus_List_World>("UISearchStatus_List_World", &root, {0, 1}, {20, -20},
                                                             {560, 560}, StatusRowTemplate, 3);
    // The index passed here becomes the panel's BuildingIndex and also sets how far down it
    // stands.
    for (int i = 0; i < 4; ++i)
        BuildStatusBuilding(&root, i);
}

/// The search status window: under its title, every world's row and the buildings' panels;
/// the back button closes it.
void BuildStatusWindow(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Picture(Stretched("Background", &root), "UIResource/stage_lobby_bg_world_02", true);
    TextAt("Title", &root, {0.5f, 1}, {0, -10}, {600, 44}, 30, TextAnchor::MiddleCenter)
        ->SetText(Text("ui_search_status"));
    GameObject* body = Stretched("Body", &root);
    // Leaves the top 60 to the title. The body is made 60 shorter than the window and then moved
    // down by 30, half of that, so its bottom edge still meets the window's.
    RectTransform::Of(*body).SetSizeDelta({0, -60});
    RectTransform::Of(*body).SetAnchoredPosition({0, -30});
    // The page comes from its own template, so the window adds just the background, the title and
    // the back button around it.
    engine::Templates::Instantiate(StatusTemplate, body);
    BackButton(root);
}

/// A chest of the result: its frame, the chest that rocks, and its tap.
void BuildChest(GameObject* parent, UISearchReward* /*popup*/, int index)
{
    // The index counts from 1, so places and rates are taken with index - 1. The chests start at x
    // 10, 130 and 250, and the last one ends at 360 in a row of 370.
    const std::string name = "AttainmentReward_" + std::to_string(index);
    GameObject* o = Placed(name.c_str(), parent, {0, 0.5f}, {10.0f + 120.0f * static_cast<float>(index - 1), 0},
                          {110, 110});
    auto* chest = o->AddComponent<UISearchReward_AttainmentReward>();
    chest->Index = index;
    chest->Image_Background = ButtonFace(o, Theme::InnerPanel);
    // A separate object inside the frame, so that the chest can move while the frame and the rate
    // stay still.
    GameObject* box = Placed("ChestImage", o, {0.5f, 0.5f}, {0, 8}, {80, 80});
    chest->ChestImage = box;
    chest->Image_Box = Picture(box, "UIResource/stage_box_reward");
    // One entry for each chest: an index outside 1 to 3 would read past this table, so adding a
    // chest means adding a rate.
    static const char* const Rates[] = {"30%", "70%", "100%"};
    TextAt("Rate", o, {0.5f, 0}, {0, 2}, {100, 24}, 16, TextAnchor::MiddleCenter)->SetText(Rates[index - 1]);
    engine::Ref<UISearchReward_AttainmentReward> ref(chest);
    auto* button = o->AddComponent<engine::ui::Button>();
    button->OnClick().AddListener([ref] {
        if (auto* c = ref.Get())
            c->OnClickReward();
    });
    chest->Reward = button;
}

void BuildSearchReward(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, Theme::Dim, true);
    GameObject* frame = ui_template::Frame("Frame", &root, {0.5f, 0.5f}, {0, 0}, {1120, 640});
    // The popup's component sits on the frame, while the window component sits on the root that
    // covers the screen.
    auto* popup = frame->AddComponent<UISearchReward>();

    GameObject* top = Placed("Top", frame, {0.5f, 1}, {0, -16}, {1080, 200});
    popup->Image_Background = Picture(Stretched("Image_Background", top), "");
    GameObject* band = Placed("Band", top, {0, 0}, {0, 0}, {1080, 60});
    Fill(band, Theme::WithAlpha(Theme::SearchBand, 0.82f));
    popup->SiteName = TextAt("SiteName", top, {0, 1}, {16, -10}, {600, 44}, 30);
    popup->SiteSearchPercent = TextAt("SiteSearchPercent", band, {0, 0.5f}, {16, 0}, {440, 40}, 20);
    popup->SearchPercent = TextAt("SearchPercent", band, {0, 0.5f}, {460, 0}, {100, 40}, 24);
    // The row is 110 high in a band of 60 and is raised by 40, so it spans 15 to 125 above the
    // band's lower edge and stands out over the background picture.
    GameObject* chests = Placed("Chests", band, {1, 0.5f}, {-10, 40}, {370, 110});
    for (int i = 1; i <= 3; ++i)
        BuildChest(chests, popup, i);
    // The progress number alone: the band already reads it with its caption and "%" beside
    // the chests it opens, so this copy is kept but not drawn, instead of a bare number.
    popup->AttainmentPercent = TextAt("AttainmentPercent", top, {1, 1}, {-10, -6}, {370, 30}, 20, TextAnchor::MiddleCenter);
    popup->AttainmentPercent->GameObject().SetActive(false);

    // The rewards: the box and the first reward, then the buildings' points.
    GameObject* rewards = Placed("Rewards", frame, {0, 1}, {20, -236}, {420, 300});
    Fill(rewards, Theme::InnerPanel);
    popup->RewardBox = Picture(Placed("RewardBox", rewards, {0, 1}, {16, -16}, {120, 120}), "");
    popup->RewardSlot = Widget<UICommonRewardSlot>("UI/CommonUI/UICommonRewardSlot", rewards, {0, 1}, {160, -26},
                                                   {100, 100});
    for (int i = 0; i < 3; ++i)
    {
        const std::string name = "Building_" + std::to_string(i);
        // The cells start at x 16, 150 and 284 and are 120 wide, so the last ends at 404 within
        // the 420 of the panel.
        GameObject* cell = Placed(name.c_str(), rewards, {0, 0}, {16.0f + 134.0f * static_cast<float>(i), 16}, {120, 130});
        engine::ui::Image* icon = Picture(Placed("Icon", cell, {0.5f, 1}, {0, 0}, {90, 90}), "");
        // Placed on the icon and not on the cell, because the popup's list holds the icons: from
        // an icon's object the count and the shade can be reached.
        auto* count = icon->GameObject().AddComponent<UISearchReward_Building>();
        count->Count = TextAt("Count", cell, {0.5f, 0}, {0, 0}, {120, 32}, 20, TextAnchor::MiddleCenter);
        // Covers the icon and the number together, since it is stretched over the cell and made
        // after both.
        GameObject* dim = Stretched("Dim", cell);
        Fill(dim, Theme::Dim);
        dim->SetActive(false);
        count->Dim = dim;
        popup->Buildings.emplace_back(icon);
    }

    // The heroines that went.
    GameObject* party = Placed("Characters", frame, {1, 1}, {-20, -236}, {640, 300});
    Fill(party, Theme::InnerPanel);
    for (int i = 0; i < search_party::FigureSlots; ++i)
    {
        const std::string name = "Character_" + std::to_string(i);
        // The figures start at x 10, 220 and 430 and are 200 wide, which fills the panel of 640
        // with margins of 10. A further slot would need narrower figures.
        GameObject* o = Placed(name.c_str(), party, {0, 0}, {10.0f + 210.0f * static_cast<float>(i), 10}, {200, 280});
        auto* character = o->AddComponent<UISearchReward_SDCharacter>();
        GameObject* active = Stretched("ActiveObj", o);
        character->ActiveObj = active;
        Picture(Placed("Shadow", active, {0.5f, 0}, {0, 96}, {120, 30}), "Sprites/Battle/shadow");
        GameObject* figure = Placed("SDChar", active, {0.5f, 0}, {0, 60}, {200, 200});
        auto* sd = figure->AddComponent<UICommonSDImage>();
        sd->Window = figure;
        character->SDChar = sd;
        character->TMP_Name = TextAt("TMP_Name", active, {0.5f, 0}, {0, 24}, {200, 28}, 18, TextAnchor::MiddleCenter);
        character->TMP_Level = TextAt("TMP_Level", active, {0.5f, 0}, {0, 0}, {200, 24}, 16, TextAnchor::MiddleCenter);
        // The outer object starts hidden, while the ActiveObj inside it stays on. A party smaller
        // than the number of slots therefore leaves no empty figure on show by default.
        o->SetActive(false);
        popup->Characters.emplace_back(character);
    }

    GameObject* buttons = Placed("Buttons", frame, {0.5f, 0}, {0, 20}, {1080, 64});
    // The label is left empty because this button carries two lines of its own, the caption at the
    // top and the search time at the bottom.
    GameObject* again = Action("ReSearchButton", buttons, {1, 0.5f}, {0, 0}, {320, 64}, Theme::PrimaryButton, "", popup,
                               &UISearchReward::OnClickReSearch);
    TextAt("Label", again, {0.5f, 1}, {0, -4}, {300, 30}, 22, TextAnchor::MiddleCenter)->SetText(Text("ui_research"));
    popup->ReSearchTime = TextAt("ReSearchTime", again, {0.5f, 0}, {0, 4}, {300, 26}, 16, TextAnchor::MiddleCenter);
    popup->ReSearchButton = again->GetComponent<engine::ui::Button>();
    // Moved left by 340: the 320 of the repeat button and a gap of 20.
    GameObject* newTeam = Action("Button_NewTeam", buttons, {1, 0.5f}, {-340, 0}, {240, 64}, Theme::Slate,
                                 Text("ui_new_team"), popup, &UISearchReward::OnClickNewTeam);
    popup->Button_NewTeam = newTeam->GetComponent<engine::ui::Button>();
    LabelButton<UISearch_Button_Exit>("Button_Exit", frame, {1, 1}, {26, 26}, {52, 52}, Theme::Slate, "X", 24);

    // The box opening over everything, out of sight until it plays.
    GameObject* direction = Stretched("DirectionWindow", &root);
    Fill(direction, Theme::WithAlpha(Theme::BoxOpeningVeil, 0.7f), true);
    GameObject* spine = Placed("OpenSpine", direction, {0.5f, 0.5f}, {0, 0}, {360, 300});
    auto* figure = spine->AddComponent<engine::skeleton::SkeletonGraphic>();
    figure->Initialize(UISearchReward::BoxSkeleton);
    // The figure takes no pointer hits of its own, and with unscaled time the opening plays at
    // normal speed even when the game is paused through its time scale.
    figure->SetRaycastTarget(false);
    figure->SetUnscaledTime(true);
    popup->OpenSpine = figure;
    popup->DirectionWindow = direction;
    direction->SetActive(false);
}

} // namespace

// Registers the builders of this group. The common character and reward slots, which the portrait
// and the result popup instantiate by name, are not among them and have to be registered as well.
void RegisterSearchTemplates()
{
    // This window and the status window take their names from their classes, so the name is
    // written in one place and a change there reaches the registration too.
    engine::Templates::Register("UI/" + std::string(UISearchReward::WindowName), BuildSearchReward);
    engine::Templates::Register("UI/UISearchRewardLobby", BuildRewardLobby);
    engine::Templates::Register(StatusRowTemplate, BuildStatusRow);
    engine::Templates::Register(StatusTemplate, BuildStatus);
    engine::Templates::Register("UI/" + std::string(UISearchStatus_List_World::WindowName), BuildStatusWindow);
    engine::Templates::Register(PortraitTemplate, BuildPortrait);
    engine::Templates::Register("UI/UISearch", BuildSearch);
}
