/*
 * Builds the maze screen, its three popups and their row items in code, and registers each builder
 * under a template name. A builder receives the root object, adds the components, creates the
 * child objects and stores them in the components' public fields, which is how the component later
 * finds its parts. Lists and popups hold only the name of their row template, so that name has to
 * match a registered one. Click listeners that reach a component hold an engine::Ref and test it
 * before the call.
 */
#include "modes/MazeTemplates.h"

#include <string>
#include <tuple>

#include "core/MessageManager.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/kit/WidgetParts.h"
#include "modes/UIMazeMode.h"
#include "modes/UIMazeMode_Buttons.h"
#include "modes/UIMazeMode_AutoSelect.h"
#include "modes/UIMazeMode_StartMaze.h"
#include "modes/UIMazeTeamBackground.h"
#include "modes/UIMazeMode_CharacterList.h"
#include "modes/UIMazeMode_CharacterList_Slot.h"
#include "modes/UIMazeMode_Extras.h"
#include "modes/UIMazeBuff.h"
#include "modes/UIMazeMode_Popup_InfoList.h"
#include "modes/UIMazeMode_Popup_InfoList_Item.h"
#include "modes/UIMazeMode_Popup_SeasonInfoList.h"
#include "modes/UIMazeMode_Popup_SeasonInfoList_Item.h"
#include "modes/UIMazeMode_SeasonButton.h"
#include "modes/UIMazeBuff_Item.h"
#include "modes/UIMazeMode_BuffButton.h"
#include "modes/UIMazeMode_RecoveryButton.h"
#include "modes/UIMazeMode_RewardButton.h"
#include "modes/UIMazeMode_PlacementList.h"
#include "modes/UIMazeMode_PlacementList_Item.h"
#include "modes/UIMazeMode_TeamEdit_Button.h"
#include "modes/UISeasonFlowText.h"
#include "modes/UIMazeMode_FlowText.h"
#include "team/sort/UITeam_Button_Favorite.h"
#include "team/sort/UITeam_Button_SortType.h"
#include "ui/kit/PopupTemplateParts.h"
#include "ui/UICommonSDImage.h"
#include "ui/UIMaterialString.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/UIWindowBase.h"

namespace
{

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using ui_template::Fill;
using ui_template::Frame;
using ui_template::Label;
using ui_template::Picture;
using ui_template::Placed;
using ui_template::Stretched;
using namespace kit;

// Each row name is used twice, once by the list or popup that needs the row and once in
// RegisterMazeTemplates. Sharing the constant keeps the two from drifting apart.
constexpr const char* SlotTemplate = "UI/SubUI/UIMazeMode_CharacterList_Slot";
constexpr const char* BuffItemTemplate = "UI/SubUI/UIMazeBuff_Item";
constexpr const char* FloorItemTemplate = "UI/SubUI/UIMazeMode_Popup_InfoList_Item";
constexpr const char* GradeItemTemplate = "UI/SubUI/UIMazeMode_Popup_SeasonInfoList_Item";
// Shared by the placement slots, their two buttons and the edit menu, so the menu covers exactly
// one slot.
constexpr Vector2 PlacementSize{150, 200};

/// A plain button of `color` with a centred label that calls `onClick` on `target`.
template <class T, class F>
GameObject* CallButton(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                       engine::Color color, const std::string& label, T* target, F onClick)
{
    GameObject* o = Placed(name, parent, anchor, position, size);
    ButtonFace(o, color);
    Label(o, "Text", 18, TextAnchor::MiddleCenter)->SetText(label);
    // The listener keeps a Ref instead of the raw pointer and tests it on each click, so a click
    // whose target is gone does nothing. onClick is captured by value because the listener lives
    // on after this function returns.
    engine::Ref<T> ref(target);
    o->AddComponent<engine::ui::Button>()->OnClick().AddListener([ref, onClick] {
        if (T* t = ref.Get())
            onClick(*t);
    });
    return o;
}

// Builds one heroine card of the list. Nearly all of it hangs from Panel, while Dim, DetailButton
// and SlotNumber hang from the root, so switching Panel off leaves those three in place.
void BuildListSlot(GameObject& root)
{
    // Anchored to the top left corner, as the floor and grade rows are, so a row's offset counts
    // from there whatever the size of its parent.
    RectTransform::Of(root).SetAnchors({0, 1}, {0, 1});
    RectTransform::Of(root).SetSizeDelta({180, 105});
    auto* slot = root.AddComponent<UIMazeMode_CharacterList_Slot>();
    slot->Button = root.AddComponent<engine::ui::Button>();
    Fill(&root, Theme::InnerPanel, true);
    GameObject* panel = Stretched("Panel", &root);
    slot->Panel = panel;
    // GradeFrame is the one image on the card and GradeFrames the set it can be given, built from
    // a name prefix and Grades. GradeMark and Awaken follow the same pattern.
    slot->GradeFrame = Picture(Stretched("GradeFrame", panel), "");
    slot->GradeFrames = Numbered("frame_grade_", Grades);
    slot->Portrait = Picture(Placed("Portrait", panel, {0, 0.5f}, {6, 0}, {90, 90}), "Sprites/character_silhouette");
    slot->GradeMark = Picture(Placed("GradeMark", panel, {0, 1}, {4, -4}, {22, 22}), "");
    slot->GradeMarks = Numbered("mark_grade_", Grades);
    slot->Awaken = Picture(Placed("Awaken", panel, {0, 0}, {4, 4}, {22, 22}), "");
    slot->AwakenMarks = Numbered("mark_awaken_", AwakenSteps);
    slot->Affiliation = Picture(Placed("Affiliation", panel, {0, 0}, {72, 4}, {22, 22}), "");
    // The text column starts at x 100, right of the portrait, which ends at 6 + 90 = 96. Name ends
    // at 100 + 74 = 174, inside the 180 wide card.
    slot->Name = TextAt("Name", panel, {0, 1}, {100, -6}, {74, 24}, 14);
    TextAt("LevelLabel", panel, {0, 1}, {100, -32}, {28, 22}, 13)->SetText("Lv.");
    // Begins where the "Lv." label ends, 100 + 28 = 128, so the number follows it without a gap.
    slot->Level = TextAt("Level", panel, {0, 1}, {128, -32}, {46, 22}, 14);
    slot->Power = TextAt("Power", panel, {0, 0}, {100, 26}, {74, 22}, 13);
    slot->Rebirth = Stars(panel, {0, 0}, {100, 8}, 12);
    // The badge and its text are stored separately: the text is changed through TeamNumberText,
    // while switching TeamNumber off hides both, since the text is its child.
    GameObject* number = Placed("TeamNumber", panel, {0, 1}, {64, -6}, {28, 28});
    Fill(number, Theme::PrimaryButton);
    slot->TeamNumber = number;
    slot->TeamNumberText = TextAt("TeamNumberText", number, {0.5f, 0.5f}, {0, 0}, {28, 28}, 16, TextAnchor::MiddleCenter);
    GameObject* selected = Stretched("Selected", panel);
    Picture(selected, "Sprites/frame_selection");
    // The selection frame starts hidden. Dim below gets no such call and stays active as built,
    // until the state is set through slot->Dim.
    selected->SetActive(false);
    slot->Selected = selected;
    GameObject* dim = Stretched("Dim", &root);
    Fill(dim, Theme::Dim);
    slot->Dim = dim;
    slot->DetailButton = Placed("DetailButton", &root, {1, 0}, {-4, 4}, {40, 28});
    ButtonFace(slot->DetailButton.Get(), Theme::Slate, false);
    slot->SlotNumber = TextAt("SlotNumber", &root, {0.5f, 0.5f}, {0, 0}, {60, 40}, 24, TextAnchor::MiddleCenter);
}

// Fills the placement list with eight slots and the edit menu. Slots are appended in index order
// to a list that starts empty, so Items[i] holds the item whose ListIndex is i; keep the two in
// step when changing the loop.
void BuildPlacement(GameObject* root, UIMazeMode_PlacementList* list)
{
    GameObject* area = Placed("Placement", root, {0, 0.5f}, {20, 10}, {670, 440});
    for (int32_t i = 0; i < 8; ++i)
    {
        const std::string name = "PlacementSlot_" + std::to_string(i);
        // Two rows of four. For i = 5 this gives column 1 and the second row, so x 168 and y -232.
        // The last column ends at 3 * 168 + 150 = 654 of 670, the second row at 232 + 200 = 432 of
        // 440.
        const Vector2 at{static_cast<float>(i % 4) * 168.0f, i < 4 ? 0.0f : -232.0f};
        GameObject* o = Frame(name.c_str(), area, {0, 1}, at, PlacementSize);
        auto* item = o->AddComponent<UIMazeMode_PlacementList_Item>();
        item->ListIndex = i;
        item->Empty = Stretched("Empty", o);
        // The visible number counts from 1 while ListIndex counts from 0, so slot 0 shows "1".
        TextAt("EmptyNumber", item->Empty.Get(), {0.5f, 0.5f}, {0, 0}, {60, 40}, 28, TextAnchor::MiddleCenter)
            ->SetText(std::to_string(i + 1));
        item->Filled = Stretched("Filled", o);
        Fill(item->Filled.Get(), Theme::InnerPanel);
        // The figure and the level hang from the slot and not from Filled, so switching Filled off
        // does not hide them. SDImage->Window and LevelRoot are the handles for that.
        GameObject* figure = Placed("SD", o, {0.5f, 0}, {0, 30}, {140, 160});
        item->SDImage = figure->AddComponent<UICommonSDImage>();
        item->SDImage->Window = figure;
        GameObject* level = Placed("Level", o, {0.5f, 0}, {0, 4}, {120, 24});
        item->LevelRoot = level;
        TextAt("LevelLabel", level, {0, 0.5f}, {0, 0}, {34, 24}, 14)->SetText("Lv.");
        item->Level = TextAt("LevelValue", level, {0, 0.5f}, {34, 0}, {80, 24}, 14);
        GameObject* change = Stretched("Change", o);
        Picture(change, "Sprites/frame_selection");
        change->SetActive(false);
        item->Change = change;
        // This button and EditButton both cover the whole slot and differ in their tint and in the
        // handler they call. As they overlap completely, the stored objects are what allows them
        // to be switched one at a time.
        item->SelectionButton = CallButton("SelectionButton", o, {0.5f, 0.5f}, {0, 0}, PlacementSize,
                                           Theme::WithAlpha(engine::Color::White(), 0.08f), "", item,
                                           [](UIMazeMode_PlacementList_Item& s) { s.OnClickSelection(); });
        item->EditButton = CallButton("EditButton", o, {0.5f, 0.5f}, {0, 0}, PlacementSize, engine::Color::Clear(), "", item,
                                      [](UIMazeMode_PlacementList_Item& s) { s.OnClickEdit(); });
        list->Items.emplace_back(item);
    }
    // One menu serves all eight slots. It is built at the place of the first slot, and the list
    // keeps the handle through which it can be moved or hidden.
    GameObject* menu = Placed("EditMenu", area, {0, 1}, {0, 0}, PlacementSize);
    PanelFace(menu, Theme::Panel, true);
    list->EditMenu = menu;
    const std::pair<UIMazeMode_TeamEdit_Button::Kind, const char*> kinds[] = {
        {UIMazeMode_TeamEdit_Button::Kind::Change, "maze_ui_team_change"},
        {UIMazeMode_TeamEdit_Button::Kind::Detail, "maze_ui_team_detail"},
        {UIMazeMode_TeamEdit_Button::Kind::Release, "maze_ui_team_release"},
        {UIMazeMode_TeamEdit_Button::Kind::End, "maze_ui_team_end"}};
    // Buttons are 40 high with a step of 48, so their tops lie at 8, 56, 104 and 152 and the last
    // ends at 192 of the 200 high menu. A fifth would end at 240 and stick out.
    float y = -8;
    for (const auto& [kind, key] : kinds)
    {
        // The text key doubles as the object's name. Type tells the four otherwise equal buttons
        // apart, and List ties them to the placement list they act on.
        auto* button = LabelButton<UIMazeMode_TeamEdit_Button>(key, menu, {0.5f, 1}, {0, y}, {134, 40}, Theme::Slate,
                                                               Text(key), 16);
        button->Type = kind;
        button->List = list;
        y -= 48;
    }
}

// Builds the full-screen window. UIMazeMode gets only the floor panel and the all-clear banner;
// the ticker, placement, heroine list and buttons each have a component of their own. The
// placement list has to exist before the dim covers, whose click listeners refer to it.
void BuildMaze(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Picture(Stretched("Background", &root), "UIResource/stage_lobby_bg_world_02");
    auto* screen = root.AddComponent<UIMazeMode>();

    GameObject* blur = Stretched("Blur", &root);
    auto* background = blur->AddComponent<UIMazeTeamBackground>();
    GameObject* cover = Stretched("Cover", blur);
    Fill(cover, Theme::WithAlpha(Theme::Cover, 0.45f));
    background->Cover = cover;

    // The floor panel and the all-clear banner share the top left corner.
    GameObject* floor = Frame("FloorPanel", &root, {0, 1}, {20, -12}, {330, 96});
    // Frame returns the inner object that content is added to, so its parent is the outer frame.
    // Storing the parent lets the panel be switched as a whole; hiding only the inner object would
    // leave the outer one on screen.
    screen->FloorPanel = floor->Parent();
    TextAt("FloorLabel", floor, {0, 1}, {12, -6}, {120, 30}, 18)->SetText(Text("maze_ui_floor"));
    screen->TMP_Floor = TextAt("TMP_Floor", floor, {0, 0}, {12, 6}, {100, 54}, 44);
    screen->TMP_MonsterLevel = TextAt("TMP_MonsterLevel", floor, {1, 0}, {-12, 10}, {200, 30}, 17, TextAnchor::MiddleRight);
    GameObject* clear = Frame("AllClear", &root, {0, 1}, {20, -12}, {330, 96});
    TextAt("AllClearText", clear, {0.5f, 0.5f}, {0, 0}, {310, 60}, 26, TextAnchor::MiddleCenter)
        ->SetText(Text("maze_ui_all_clear"));
    // Hidden from the start, as it has the same position and size as the floor panel and the two
    // would overlap.
    clear->Parent()->SetActive(false);
    screen->AllClear = clear->Parent();

    // The season ticker runs in a strip beside the floor panel.
    GameObject* ticker = Placed("FlowText", &root, {0, 1}, {370, -20}, {480, 30});
    auto* flow = ticker->AddComponent<UIMazeMode_FlowText>();
    // The three lines are all created at the same spot, so spacing them out is not done here.
    // TextList holds them in the order Text_0 to Text_2.
    for (int i = 0; i < 3; ++i)
        flow->TextList.emplace_back(TextAt(("Text_" + std::to_string(i)).c_str(), ticker, {0, 0.5f}, {0, 0}, {400, 30},
                                           17, TextAnchor::MiddleLeft));
    // The banner hangs from the root and not from the ticker, 200 above the middle of the screen,
    // so it can be switched without touching the ticker. It starts hidden.
    GameObject* banner = Placed("SeasonBanner", &root, {0.5f, 0.5f}, {0, 200}, {520, 50});
    Fill(banner, Theme::WithAlpha(Theme::SeasonBanner, 0.85f));
    flow->BannerText = TextAt("BannerText", banner, {0.5f, 0.5f}, {0, 0}, {500, 44}, 20, TextAnchor::MiddleCenter);
    banner->SetActive(false);
    flow->Banner = banner;

    // The component sits on the root itself, next to UIMazeMode, while its slots go under the
    // Placement child. The pointer is needed again below for the dim covers.
    auto* placement = root.AddComponent<UIMazeMode_PlacementList>();
    BuildPlacement(&root, placement);

    // The heroine list on the right, with its sort and filter above and its counts below.
    GameObject* side = Frame("ListPanel", &root, {1, 1}, {-16, -12}, {410, 620});
    GameObject* row = Placed("SortRow", side, {0, 1}, {0, -6}, {400, 40});
    auto* sort = ButtonAt<UITeam_Button_SortType>("Button_SortType", row, {0, 0.5f}, {10, 0}, {150, 34}, Theme::Slate);
    // Each sort type gets a full-size face with its own label. They are appended in this order, so
    // index 2 is the power face; reordering the keys changes which label an index shows.
    for (const char* key : {"ui_team_sort_grade", "ui_team_sort_level", "ui_team_sort_power", "ui_team_sort_rebirth"})
    {
        GameObject* look = Stretched(key, &sort->GameObject());
        Label(look, "Text", 16, TextAnchor::MiddleCenter)->SetText(Text(key));
        sort->SortTypes.emplace_back(look);
    }
    auto* favorite = ButtonAt<UITeam_Button_Favorite>("Button_Favorite", row, {0, 0.5f}, {170, 0}, {60, 34}, Theme::Slate);
    // On and Off fill the same area of the button, each with its own icon, so the favorite state
    // is shown by switching between two objects.
    favorite->On = Stretched("On", &favorite->GameObject());
    Picture(favorite->On.Get(), "Sprites/icon_favorite_on");
    favorite->Off = Stretched("Off", &favorite->GameObject());
    Picture(favorite->Off.Get(), "Sprites/icon_favorite_off");

    RectTransform* content = nullptr;
    // ScrollView returns the view and hands back the content through its last argument, so content
    // is null until this call. The list component goes on the view, and the slots belong in the
    // content.
    GameObject* view = ScrollView("List", side, {0, 1}, {10, -52}, {390, 500}, false, &content);
    auto* list = view->AddComponent<UIMazeMode_CharacterList>();
    list->ContentWindow = content;
    list->SlotObject = SlotTemplate;
    list->ScrollableMaxItemCount = 5;
    // Has the same position and size as the list view above, so it covers exactly the cards.
    // Change both together, or some cards stay uncovered. A click on it goes to OnClickDim, and it
    // starts hidden.
    GameObject* listDim = Placed("ListDim", side, {0, 1}, {10, -52}, {390, 500});
    Fill(listDim, Theme::Dim, true);
    engine::Ref<UIMazeMode_CharacterList> listRef(list);
    listDim->AddComponent<engine::ui::Button>()->OnClick().AddListener([listRef] {
        if (auto* l = listRef.Get())
            l->OnClickDim();
    });
    listDim->SetActive(false);
    list->Dim = listDim;
    list->InfoButton = CallButton("InfoButton", side, {1, 1}, {-10, -8}, {150, 34}, Theme::PrimaryButton,
                                  Text("maze_ui_team_detail"), list,
                                  [](UIMazeMode_CharacterList& l) { l.OnClickInfo(); });
    // Starts hidden; the list holds the object and can switch it on when there is a heroine to
    // show details for.
    list->InfoButton->SetActive(false);
    TextAt("AliveLabel", side, {0, 0}, {10, 18}, {120, 34}, 17)->SetText(Text("maze_ui_alive"));
    list->TMP_AliveCount = TextAt("TMP_AliveCount", side, {0, 0}, {130, 18}, {60, 34}, 17);
    TextAt("DeadLabel", side, {1, 0}, {-80, 18}, {120, 34}, 17, TextAnchor::MiddleRight)->SetText(Text("maze_ui_dead"));
    list->TMP_DeadCount = TextAt("TMP_DeadCount", side, {1, 0}, {-10, 18}, {60, 34}, 17, TextAnchor::MiddleRight);

    // The dim covers of the change mode: over the bottom bar and over the list.
    GameObject* dimRight = Placed("DimRight", &root, {1, 1}, {-16, -12}, {410, 620});
    GameObject* dimBottom = Placed("DimBottom", &root, {0, 0}, {0, 0}, {860, 90});
    // Both covers behave alike: a click sends the unselect event through the placement list, so
    // clicking outside the slots gives up the current choice. The Ref makes the click harmless
    // once the list is gone.
    for (GameObject* dim : {dimRight, dimBottom})
    {
        Fill(dim, Theme::Dim, true);
        engine::Ref<UIMazeMode_PlacementList> ref(placement);
        dim->AddComponent<engine::ui::Button>()->OnClick().AddListener([ref] {
            if (auto* p = ref.Get())
                p->SendMessage(MessageID::Event_Maze_UnselectionCharacter);
        });
    }
    placement->DimRight = dimRight;
    placement->DimBottom = dimBottom;

    // The bottom bar.
    LabelButton<UIMazeMode_AutoSelect>("Button_AutoSelect", &root, {0, 0}, {160, 20}, {200, 56}, Theme::Slate,
                                       Text("maze_ui_auto"), 20);
    auto* start = ButtonAt<UIMazeMode_StartMaze>("Button_Start", &root, {1, 0}, {-440, 20}, {240, 80}, Theme::PrimaryButton);
    // The start button has two full-size faces, Normal with a single heart cost and Event with
    // two. Each carries its own start text, because a face is switched as a whole.
    GameObject* normal = Stretched("Normal", &start->GameObject());
    start->NormalFace = normal;
    TextAt("StartText", normal, {0.5f, 1}, {0, -6}, {220, 34}, 24, TextAnchor::MiddleCenter)->SetText(Text("maze_ui_start"));
    start->TMP_Heart = TextAt("TMP_Heart", normal, {0.5f, 0}, {0, 6}, {220, 30}, 18, TextAnchor::MiddleCenter);
    GameObject* eventFace = Stretched("Event", &start->GameObject());
    start->EventFace = eventFace;
    TextAt("StartText", eventFace, {0.5f, 1}, {0, -6}, {220, 34}, 24, TextAnchor::MiddleCenter)->SetText(Text("maze_ui_start"));
    // The event face places this value on the left, an arrow in the middle and TMP_EventHeart on
    // the right, so it reads as a change from one cost to the other.
    start->TMP_EventBefore = TextAt("TMP_EventBefore", eventFace, {0, 0}, {16, 6}, {90, 30}, 16, TextAnchor::MiddleCenter);
    start->TMP_EventHeart = TextAt("TMP_EventHeart", eventFace, {1, 0}, {-16, 6}, {90, 30}, 18, TextAnchor::MiddleCenter);
    TextAt("Arrow", eventFace, {0.5f, 0}, {0, 6}, {40, 30}, 18, TextAnchor::MiddleCenter)->SetText(">");
    // Hangs from the button and not from a face, so it does not depend on which face is shown. The
    // offset of 26 lifts the 22 high line clear of the button, with 4 between them.
    auto* ticket = TextAt("TicketCost", &start->GameObject(), {1, 1}, {-4, 26}, {160, 22}, 14, TextAnchor::MiddleRight);
    ticket->SetText(Text("maze_ui_ticket_cost"));
    // Stores the object instead of the text component, since the text is fixed and only its
    // visibility is left to change.
    start->TicketCost = &ticket->GameObject();
    GameObject* startDim = Stretched("Dim", &start->GameObject());
    CoverFace(startDim, Theme::Dim);
    startDim->SetActive(false);
    start->Dim = startDim;

    // The run's buffs, the revival, the floor rewards and the season grade, under the ticker.
    GameObject* tools = Placed("Tools", &root, {0, 1}, {370, -58}, {480, 56});
    LabelButton<UIMazeMode_BuffButton>("Button_Buff", tools, {0, 0.5f}, {0, 0}, {100, 50}, Theme::Slate,
                                       Text("maze_ui_buff"), 18);
    auto* revival = ButtonAt<UIMazeMode_RecoveryButton>("Button_Revival", tools, {0, 0.5f}, {108, 0}, {100, 50},
                                                        Theme::Slate);
    TextAt("Text", &revival->GameObject(), {0.5f, 1}, {0, -2}, {100, 26}, 16, TextAnchor::MiddleCenter)
        ->SetText(Text("maze_ui_revival"));
    revival->PotionCount = AmountAt("PotionCount", &revival->GameObject(), {10, -12});
    // Unlike the start button's cover, this one is not switched off here, so it stays active until
    // its state is set through revival->Dim.
    GameObject* revivalDim = Stretched("Dim", &revival->GameObject());
    CoverFace(revivalDim, Theme::Dim);
    revival->Dim = revivalDim;
    LabelButton<UIMazeMode_RewardButton>("Button_FloorReward", tools, {0, 0.5f}, {216, 0}, {110, 50}, Theme::Slate,
                                         Text("maze_ui_reward_floor"), 16);
    auto* season = ButtonAt<UIMazeMode_SeasonButton>("Button_Season", tools, {0, 0.5f}, {334, 0}, {146, 50}, Theme::PrimaryButton);
    // The icon ends at 4 + 42 = 46 and the title runs from 48 to 144 of the 146 wide button, so a
    // long grade name has no room to spare.
    season->Icon = Picture(Placed("Icon", &season->GameObject(), {0, 0.5f}, {4, 0}, {42, 42}), "");
    season->Title = TextAt("Title", &season->GameObject(), {0, 0.5f}, {48, 0}, {96, 46}, 14);

    BackButton(root);
}

// Popups --------------------------------------------------------------------------------------

/// The frame of a maze popup with its title and close button.
GameObject* PopupFrame(GameObject& root, const char* titleKey, Vector2 size)
{
    // Callers add their content to the returned frame and their own component to the root or to
    // the scroll view. The window component is added here, so a caller must not add it again.
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(Stretched("Shade", &root), Theme::Dim, true);
    GameObject* frame = Frame("Frame", &root, {0.5f, 0.5f}, {0, 0}, size);
    // The centred title is 120 narrower than the frame, which leaves 60 free on each side and
    // keeps it away from the close button. A 680 wide popup gets a 560 wide title.
    TextAt("Title", frame, {0.5f, 1}, {0, -8}, {size.x - 120, 40}, 24, TextAnchor::MiddleCenter)->SetText(Text(titleKey));
    // The message names no window, so which one closes is decided by its receiver. Nothing is
    // captured, so the listener depends on no object of this popup.
    ui_template::CloseButton(frame)->OnClick().AddListener([] { MessageManager::SendMessage(MessageID::Call_UI_Pop); });
    return frame;
}

void BuildBuffItem(GameObject& root)
{
    // Sets a size but no anchors, unlike the other row templates, because the VerticalLayoutGroup
    // added in BuildBuffPopup places these rows.
    RectTransform::Of(root).SetSizeDelta({600, 64});
    auto* item = root.AddComponent<UIMazeBuff_Item>();
    Fill(&root, Theme::InnerPanel);
    item->Icon = Picture(Placed("Icon", &root, {0, 0.5f}, {8, 0}, {52, 52}), "");
    item->Text = TextAt("Text", &root, {0, 0.5f}, {70, 0}, {520, 56}, 18);
}

void BuildBuffPopup(GameObject& root)
{
    auto* popup = root.AddComponent<UIMazeBuff>();
    GameObject* frame = PopupFrame(root, "maze_ui_buff_title", {680, 540});
    RectTransform* content = nullptr;
    GameObject* view = ScrollView("List", frame, {0.5f, 1}, {0, -60}, {620, 460}, false, &content);
    // With the pivot at the top centre, -60 is the distance from the frame's top to the view's
    // top, which leaves room for the title. The view ends at 60 + 460 = 520 of 540. The other two
    // popups do the same.
    RectTransform::Of(*view).SetPivot({0.5f, 1});
    // The layout group stacks the 64 high rows with 6 between them. Six rows take 6 * 64 + 5 * 6 =
    // 414 and fit the 460 high view; a seventh makes 484 and needs scrolling.
    auto* layout = content->GameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
    layout->SetSpacing(6);
    popup->ItemParent = content;
    popup->Scroll = view->GetComponent<engine::ui::ScrollRect>();
    popup->ItemTemplate = BuffItemTemplate;
}

void BuildFloorItem(GameObject& root)
{
    RectTransform::Of(root).SetAnchors({0, 1}, {0, 1});
    RectTransform::Of(root).SetSizeDelta({900, 100});
    auto* item = root.AddComponent<UIMazeMode_Popup_InfoList_Item>();
    Fill(&root, Theme::InnerPanel);
    item->TMP_Floor = TextAt("TMP_Floor", &root, {0, 0.5f}, {20, 0}, {160, 60}, 26);
    // An empty holder for the reward icons, which are not built here. It ends at 200 + 560 = 760,
    // just before the current-floor badge, which begins at 900 - 16 - 120 = 764.
    item->RewardParent = Placed("Rewards", &root, {0, 0.5f}, {200, 0}, {560, 80});
    GameObject* current = Placed("Current", &root, {1, 0.5f}, {-16, 0}, {120, 40});
    Fill(current, Theme::PrimaryButton);
    TextAt("Text", current, {0.5f, 0.5f}, {0, 0}, {120, 40}, 16, TextAnchor::MiddleCenter)->SetText(Text("maze_ui_current"));
    item->Current = current;
}

// The list component goes on the scroll view, not on the root, and creates its rows from
// FloorItemTemplate. The 900 wide rows leave 50 spare in the 950 wide view.
void BuildFloorPopup(GameObject& root)
{
    RectTransform* content = nullptr;
    GameObject* frame = PopupFrame(root, "maze_ui_reward_floor_title", {980, 560});
    GameObject* view = ScrollView("List", frame, {0.5f, 1}, {0, -60}, {950, 480}, false, &content);
    RectTransform::Of(*view).SetPivot({0.5f, 1});
    auto* list = view->AddComponent<UIMazeMode_Popup_InfoList>();
    list->ContentWindow = content;
    list->SlotObject = FloorItemTemplate;
    list->ScrollableMaxItemCount = 5;
}

void BuildGradeItem(GameObject& root)
{
    RectTransform::Of(root).SetAnchors({0, 1}, {0, 1});
    RectTransform::Of(root).SetSizeDelta({480, 100});
    auto* item = root.AddComponent<UIMazeMode_Popup_SeasonInfoList_Item>();
    Fill(&root, Theme::InnerPanel);
    item->GradeIcon = Picture(Placed("GradeIcon", &root, {0, 0.5f}, {8, 0}, {72, 72}), "");
    // The name and the condition end before the diamond (238), so neither runs under it.
    item->Name = TextAt("Name", &root, {0, 1}, {84, -6}, {146, 30}, 15);
    item->Condition = TextAt("Condition", &root, {0, 0}, {84, 6}, {146, 56}, 13);
    // Counted from the right edge, the diamond spans 238 to 294, the box 300 to 356 and the claim
    // button 362 to 472 of the 480 wide row, with gaps of 6.
    item->DiamondParent = Placed("Diamond", &root, {1, 0.5f}, {-186, 0}, {56, 56});
    GameObject* box = Placed("Box", &root, {1, 0.5f}, {-124, 0}, {56, 56});
    item->Box = Picture(box, "", true);
    engine::Ref<UIMazeMode_Popup_SeasonInfoList_Item> ref(item);
    // The box is a button of its own beside the claim button. Both listeners capture the same Ref
    // to the row item, which holds the logic for both clicks.
    box->AddComponent<engine::ui::Button>()->OnClick().AddListener([ref] {
        if (auto* i = ref.Get())
            i->OnClickBox();
    });
    // A plain UIButtonBase is enough, because the click is wired to the item here instead of being
    // handled by a button class of its own.
    auto* claim = ButtonAt<UIButtonBase>("ClaimButton", &root, {1, 0.5f}, {-8, 0}, {110, 64}, Theme::Slate);
    claim->Button->OnClick().AddListener([ref] {
        if (auto* i = ref.Get())
            i->OnClickClaim();
    });
    item->ClaimButton = claim;
    // The name also picks the field the face is stored in, and any name other than Receive or
    // Complete lands in Shortcut. A fourth entry would therefore overwrite Shortcut unless that
    // choice is extended.
    for (auto [name, key, color] : {std::tuple{"Receive", "maze_ui_reward_receive", Theme::PrimaryButton},
                                    std::tuple{"Complete", "maze_ui_reward_complete", Theme::Panel},
                                    std::tuple{"Shortcut", "maze_ui_reward_shortcut", Theme::Slate}})
    {
        GameObject* face = Stretched(name, &claim->GameObject());
        ButtonFace(face, color, false);
        Label(face, "Text", 17, TextAnchor::MiddleCenter)->SetText(Text(key));
        // All three faces start hidden, so the button shows no label until the item switches one
        // on. They share a single click listener, so OnClickClaim has to tell the states apart
        // itself.
        face->SetActive(false);
        (std::string(name) == "Receive" ? item->Receive : std::string(name) == "Complete" ? item->Complete : item->Shortcut) = face;
    }
}

// Has the same structure as the floor popup, with a narrower frame for the 480 wide grade rows and
// a list component of its own.
void BuildGradePopup(GameObject& root)
{
    GameObject* frame = PopupFrame(root, "maze_ui_season_title", {560, 560});
    RectTransform* content = nullptr;
    GameObject* view = ScrollView("List", frame, {0.5f, 1}, {0, -60}, {500, 480}, false, &content);
    RectTransform::Of(*view).SetPivot({0.5f, 1});
    auto* list = view->AddComponent<UIMazeMode_Popup_SeasonInfoList>();
    list->ContentWindow = content;
    list->SlotObject = GradeItemTemplate;
    list->ScrollableMaxItemCount = 5;
}

} // namespace

// Has to run before one of these names is requested. The builders know the row templates by name
// alone, so the order of the calls below does not matter.
void RegisterMazeTemplates()
{
    engine::Templates::Register(SlotTemplate, BuildListSlot);
    engine::Templates::Register(BuffItemTemplate, BuildBuffItem);
    engine::Templates::Register(FloorItemTemplate, BuildFloorItem);
    engine::Templates::Register(GradeItemTemplate, BuildGradeItem);
    engine::Templates::Register("UI/UIMazeBuff", BuildBuffPopup);
    engine::Templates::Register("UI/UIMaze_Info", BuildFloorPopup);
    engine::Templates::Register("UI/UIMaze_SeasonInfo", BuildGradePopup);
    // The path is put together from UIMazeMode::WindowName, so renaming the window there carries
    // over to its template.
    engine::Templates::Register("UI/" + std::string(UIMazeMode::WindowName), BuildMaze);
}
