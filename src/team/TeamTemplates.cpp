/*
 * Builds the team editor and the slot of its heroine list in code, and registers the builders
 * under template names. BuildTeamMain sets up the root, the tabs and the list, and calls the other
 * builders to fill in the placement grid, the info button and the tab parts. The builders create
 * objects, store them in the fields of the widget components and hide what must not show at first;
 * later changes are left to those components. Creation order matters: later siblings lie in front
 * of earlier ones, and the save controller has to be added before the window.
 */
#include "team/TeamTemplates.h"

#include "team/TeamTabTemplates.h"

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/kit/WidgetParts.h"
#include "model/Data_Character_Valkyrie.h"
#include "team/UITeamBackground.h"
#include "team/UITeamCharacterInfoButton.h"
#include "team/UITeamCharacterList.h"
#include "team/UITeamCharacterListSlot.h"
#include "team/UITeamCharacterPlacement.h"
#include "team/UITeamCharacterSlot.h"
#include "team/UITeamSaveContorller.h"
#include "team/UITeamTap.h"
#include "team/UITeamWindow.h"
#include "ui/UICommonSDImage.h"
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
using ui_template::Picture;
using ui_template::Placed;
using ui_template::Stretched;
using namespace kit;

// Used both to register the slot and to tell the list what to create, so the two names cannot
// drift apart.
constexpr const char* ListSlotTemplate = "UI/CommonUI/UITeamCharacterListSlot";
// The grid: columns left to right, cells of a column from the front row (low) to the back.
constexpr int GridColumns = 8;
// Rows are numbered from the front, so Cell0 is the front row and Cell3 the back row.
constexpr int GridRows = 4;
// Also sets the width of the whole area: 8 columns of 115 make 920.
constexpr float CellStepX = 115.0f;
constexpr float CellStepY = 62.0f;

/// A labelled button whose click runs `onClick`.
GameObject* Clickable(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                      engine::Color color, const std::string& label, std::function<void()> onClick)
{
    // The label is shown as given. Callers with a text id pass it through Text() first, while
    // signs such as "X" go in directly.
    GameObject* o = Placed(name, parent, anchor, position, size);
    ButtonFace(o, color);
    ui_template::Label(o, "Text", 20, TextAnchor::MiddleCenter)->SetText(label);
    o->AddComponent<engine::ui::Button>()->OnClick().AddListener(std::move(onClick));
    return o;
}

// Returns the same object, so a part can be created, hidden and stored in one expression. The
// reference stays usable while the object is inactive.
GameObject* Hidden(GameObject* o)
{
    o->SetActive(false);
    return o;
}

// Lays out one cell of the heroine list and hands its parts to UITeamCharacterListSlot. Marks that
// depend on the heroine's state start hidden, so a new cell shows no leader, equipped or selection
// mark until the component turns it on.
void BuildListSlot(GameObject& root)
{
    RectTransform::Of(root).SetAnchors({0, 1}, {0, 1});
    RectTransform::Of(root).SetSizeDelta({140, 150});
    auto* item = root.AddComponent<UITeamCharacterListSlot>();
    item->Button = root.AddComponent<engine::ui::Button>();
    Fill(&root, engine::Color::Clear(), true);
    GameObject* window = Stretched("Window", &root);
    item->Window = window;
    item->CharacterGradeFrame =
        Picture(Placed("CharacterGradeFrame", window, {0.5f, 1}, {0, -4}, {100, 100}), "");
    // The whole set of grade frames is handed over, so the component can change the frame when the
    // cell shows another heroine. The grade marks and awakening steps work the same way.
    item->GradeFrameSprites = Numbered("frame_grade_", Grades);
    item->CharacterPhoto = Picture(Placed("CharacterPhoto", window, {0.5f, 1}, {0, -8}, {92, 92}),
                                   "Sprites/character_silhouette");
    // The photo is created after the frame and would cover it. As first sibling it lies behind,
    // and being 92 wide against 100 it leaves the frame's edge visible.
    item->CharacterPhoto->GameObject().SetAsFirstSibling();
    item->CharacterGradeMark = Picture(Placed("CharacterGradeMark", window, {0, 1}, {22, -8}, {22, 22}), "");
    item->GradeMarkSprites = Numbered("mark_grade_", Grades);
    item->CharacterAwaken = Picture(Placed("CharacterAwaken", window, {1, 1}, {-22, -8}, {20, 20}), "");
    item->AwakenSprites = Numbered("mark_awaken_", AwakenSteps);
    item->CharacterAffiliation =
        Picture(Placed("CharacterAffiliation", window, {0, 1}, {22, -84}, {22, 22}), "");
    item->AffiliationSprites = {"icon_faction_rosemary", "icon_faction_volkslock", "icon_faction_fairysong",
                                "icon_faction_zwaensara", "icon_faction_asirian"};
    item->RebirthStars = Stars(window, {0.5f, 1}, {-25, -96}, 10);
    item->CharacterName =
        TextAt("CharacterName", window, {0.5f, 0}, {0, 30}, {136, 22}, 15, TextAnchor::MiddleCenter);
    item->CharacterLevel = TextAt("CharacterLevel", window, {0, 0}, {34, 8}, {60, 20}, 14);
    item->CharacterPower =
        TextAt("CharacterPower", window, {1, 0}, {-40, 8}, {76, 20}, 14, TextAnchor::MiddleRight);
    item->LeaderMark = Hidden(Placed("LeaderMark", window, {1, 1}, {-20, -30}, {24, 24}));
    Picture(item->LeaderMark.Get(), "Sprites/mark_leader");
    item->Equiped = Hidden(Placed("Equiped", window, {0.5f, 1}, {0, -54}, {100, 100}));
    Fill(item->Equiped.Get(), Theme::Dim);
    TextAt("Text", item->Equiped.Get(), {0.5f, 0.5f}, {0, 0}, {100, 30}, 18, TextAnchor::MiddleCenter)
        ->SetText("E");
    // Takes the same place and size as LeaderMark, so the two would cover each other if both were
    // shown.
    item->PvP3vs3Number = Hidden(Placed("PvP3vs3Number", window, {1, 1}, {-20, -30}, {24, 24}));
    // The three figures lie on top of one another, so one at a time should be active. Figure n is
    // entry n - 1: the figure "2" is PvP3vs3Numbers[1]. Their parent is hidden as well, so both it
    // and the figure must be switched on.
    for (int i = 1; i <= 3; ++i)
    {
        const std::string name = "Number" + std::to_string(i);
        GameObject* figure = Hidden(Stretched(name.c_str(), item->PvP3vs3Number.Get()));
        Fill(figure, Theme::Slate);
        ui_template::Label(figure, "Text", 16, TextAnchor::MiddleCenter)->SetText(std::to_string(i));
        item->PvP3vs3Numbers.emplace_back(figure);
    }
    item->PvP3vs3Disable = Hidden(Placed("PvP3vs3Disable", window, {0.5f, 1}, {0, -54}, {100, 100}));
    Fill(item->PvP3vs3Disable.Get(), Theme::Dim);
    // Added last and four units larger than the dimming covers at the same position, so it stays
    // visible around them.
    item->Selection = Hidden(Placed("Selection", window, {0.5f, 1}, {0, -54}, {104, 104}));
    Picture(item->Selection.Get(), "Sprites/frame_selection");
}

// Builds one standing place of the team. The parts are added from back to front: cell, shadow,
// blank picture, figure, level plates, then the buttons and the edit menu, which have to lie over
// the figure.
UITeamCharacterSlot* BuildSlot(GameObject* parent, int index)
{
    const std::string name = "Slot" + std::to_string(index);
    GameObject* root = Placed(name.c_str(), parent, {0, 0}, {0, 0}, {160, 200});
    // With the pivot at the bottom centre, the position of the slot is the point the figure stands
    // on, and its height grows upwards from there.
    RectTransform::Of(*root).SetPivot({0.5f, 0});
    auto* slot = root->AddComponent<UITeamCharacterSlot>();
    slot->Cell = Hidden(Placed("Cell", root, {0.5f, 0}, {0, -24}, {150, 70}));
    Picture(slot->Cell.Get(), "Sprites/team_cell");
    slot->Shadow = Placed("Shadow", root, {0.5f, 0}, {0, -8}, {120, 30});
    Picture(slot->Shadow.Get(), "Sprites/Battle/shadow");
    slot->Empty = Placed("Empty", root, {0.5f, 0}, {0, 10}, {90, 90});
    Picture(slot->Empty.Get(), "Sprites/ingame_slot_blank");
    GameObject* figure = Placed("CharRenderImage", root, {0.5f, 0}, {0, 0}, {150, 190});
    auto* sd = figure->AddComponent<UICommonSDImage>();
    sd->Window = figure;
    slot->CharRenderImage = sd;
    // Switched off after the component is set up. Of the slot's contents, the blank picture and
    // the shadow are what remains active, so a new slot looks empty.
    figure->SetActive(false);
    slot->Normal = Hidden(Placed("Normal", root, {0.5f, 0}, {0, -30}, {110, 26}));
    Fill(slot->Normal.Get(), Theme::Slate);
    slot->Level1 =
        TextAt("Level", slot->Normal.Get(), {0.5f, 0.5f}, {0, 0}, {110, 26}, 16, TextAnchor::MiddleCenter);
    // Shares its place with Normal, so one of the two is meant to show. Each plate has its own
    // label: Level1 belongs to Normal and Level2 to Leader, and the level has to be written to the
    // one that is shown.
    slot->Leader = Hidden(Placed("Leader", root, {0.5f, 0}, {0, -30}, {110, 26}));
    Fill(slot->Leader.Get(), Theme::PrimaryButton);
    slot->Level2 =
        TextAt("Level", slot->Leader.Get(), {0.5f, 0.5f}, {0, 0}, {110, 26}, 16, TextAnchor::MiddleCenter);
    Picture(Placed("Crown", slot->Leader.Get(), {0, 0.5f}, {-4, 0}, {24, 24}), "Sprites/mark_leader");
    slot->Change = Hidden(Placed("Change", root, {0.5f, 0}, {0, 10}, {130, 130}));
    Picture(slot->Change.Get(), "Sprites/ingame_target_slot_frame");
    // The click handlers capture this reference instead of the plain pointer. If the slot is gone
    // when a click arrives, Get() gives null and the click does nothing.
    engine::Ref<UITeamCharacterSlot> self(slot);
    slot->SelectionButton =
        Hidden(Clickable("SelectionButton", root, {0.5f, 0}, {0, 150}, {120, 40}, Theme::PrimaryButton, "▼",
                         [self]
                         {
                             if (auto* s = self.Get())
                                 s->OnClickSelection();
                         }));
    // Lies exactly over SelectionButton, with the same position and size. Both start hidden, and
    // showing both would let this later one cover the other.
    slot->TeamEditButton = Hidden(Clickable("TeamEditButton", root, {0.5f, 0}, {0, 150}, {120, 40},
                                            Theme::Slate, Text("ui_team_edit"),
                                            [self]
                                            {
                                                if (auto* s = self.Get())
                                                    s->OnClickTeamEdit();
                                            }));
    slot->CharacterEdit = Hidden(Placed("CharacterEdit", root, {0.5f, 0}, {0, 200}, {260, 56}));
    PanelFace(slot->CharacterEdit.Get(), Theme::Panel, true);
    // The menu's buttons go under this object, so their paths run through "CharacterEdit". The
    // object's name must stay in step with whatever looks them up by path.
    GameObject* edit = slot->CharacterEdit.Get();
    BuildTeamSlotMenu(*edit);
    return slot;
}

// Creates the grid as bare position marks and then the four slots that stand on it. Slots are not
// children of the cells, so a heroine can change cell without her slot changing its parent.
void BuildPlacement(GameObject& root)
{
    GameObject* area =
        Placed("CharacterPlacement", &root, {0.5f, 1}, {0, -90}, {GridColumns * CellStepX, 380});
    auto* placement = area->AddComponent<UITeamCharacterPlacement>();
    GameObject* grid = Placed("Placement", area, {0, 0}, {0, 0}, {GridColumns * CellStepX, 380});
    // The pivot at the lower left makes the column positions below count from the corner of the
    // area.
    RectTransform::Of(*grid).SetPivot({0, 0});
    placement->Placement = grid;
    for (int x = 0; x < GridColumns; ++x)
    {
        const std::string column = "Column" + std::to_string(x);
        // The half step puts a mark in the middle of its column: 57.5 for column 0, 172.5 for
        // column 1 and 862.5 for column 7, which is again 57.5 from the right edge at 920.
        GameObject* col =
            Placed(column.c_str(), grid, {0, 0}, {CellStepX * (static_cast<float>(x) + 0.5f), 70}, {10, 10});
        // Row z is shifted by z times 12 and z times 62 within its column, so Cell3 stands 36 to
        // the right of Cell0 and 186 above it.
        for (int z = 0; z < GridRows; ++z)
        {
            const std::string cell = "Cell" + std::to_string(z);
            // Back rows stand higher and slightly to the right, as seen from the front.
            Placed(cell.c_str(), col, {0.5f, 0.5f},
                   {static_cast<float>(z) * 12.0f, static_cast<float>(z) * CellStepY}, {10, 10});
        }
    }
    GameObject* slots = Stretched("Slots", area);
    // The order is part of the contract: SlotList[i] is the object "Slot" plus i, for i from 0 to
    // 3.
    for (int i = 0; i < 4; ++i)
        placement->SlotList.emplace_back(BuildSlot(slots, i));
    engine::Ref<UITeamCharacterPlacement> self(placement);
    placement->CloseButton =
        Hidden(Clickable("CloseButton", area, {1, 1}, {-40, -10}, {60, 50}, Theme::Slate, "X",
                         [self]
                         {
                             if (auto* p = self.Get())
                                 p->OnClickClose();
                         }));
}

// Builds a small anchor object with two children, so moving the anchor carries the detail button
// and the close button along together.
void BuildInfoButton(GameObject& root)
{
    GameObject* follow = Placed("CharacterInfoButton", &root, {0, 0}, {0, 0}, {10, 10});
    auto* info = follow->AddComponent<UITeamCharacterInfoButton>();
    engine::Ref<UITeamCharacterInfoButton> self(info);
    // Level with the close button over the slot's top edge: higher up it would cover the team
    // slots' power boxes.
    info->Window = Placed("Window", follow, {0.5f, 0.5f}, {-16, 60}, {104, 40});
    info->CharacterDetailButton = Clickable("CharacterDetailButton", info->Window.Get(), {0.5f, 0.5f}, {0, 0},
                                            {104, 40}, Theme::Slate, Text("ui_team_detail"),
                                            [self]
                                            {
                                                if (auto* i = self.Get())
                                                    i->OnClickDetail();
                                            });
    // A sibling of Window and not its child, so hiding Window alone leaves it in place. Centred at
    // 60 and 40 wide it starts at 40, while Window, centred at -16 and 104 wide, ends at 36: a gap
    // of 4.
    info->CloseButton = Clickable("CloseButton", follow, {0.5f, 0.5f}, {60, 60}, {40, 40}, Theme::Slate, "X",
                                  [self]
                                  {
                                      if (auto* i = self.Get())
                                          i->OnClickClose();
                                  });
}

void BuildTeamMain(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, Theme::Backdrop, true);
    // The save controller listens before the window, so that a change the window answers
    // with a save request (the 3v3 automatic selection) is already marked.
    root.AddComponent<UITeamSaveContorller>();
    auto* window = root.AddComponent<UITeamWindow>();

    GameObject* background = Stretched("Background", &root);
    auto* blur = background->AddComponent<UITeamBackground>();
    blur->BlurBackGround = Hidden(Stretched("BlurBackGround", background));
    Fill(blur->BlurBackGround.Get(), Theme::Dim);

    GameObject* title = Frame("Title", &root, {0, 1}, {20, -12}, {360, 52});
    TextAt("TitleText", title, {0.5f, 0.5f}, {0, 0}, {340, 48}, 26, TextAnchor::MiddleCenter)
        ->SetText(Text("ui_team_title"));

    // Tab windows: the team tab holds the placement; the formation tab's window comes with
    // the formation lists.
    GameObject* tabs = Stretched("Tap", &root);
    auto* tap = tabs->AddComponent<UITeamTap>();
    GameObject* teamTab = Stretched("TapWindow_Team", tabs);
    GameObject* formationTab = Hidden(Stretched("TapWindow_Formation", tabs));
    // Index 0 is the team tab and index 1 the formation tab, here and in TapSubWindowList. Keep
    // both lists in the same order; the team tab is the one active at the start.
    tap->TapWindowList = {teamTab, formationTab};
    tap->TapSubWindowList = {Stretched("TapSubWindow_Team", tabs),
                             Hidden(Stretched("TapSubWindow_Formation", tabs))};
    // The first entry is for the chosen tab and the second for the others, in step with the two
    // font colours below.
    tap->TapButtonSprite = {"Sprites/ui_option_tab_on", "Sprites/ui_option_tab"};
    tap->TapButtonTextFontColor = {engine::Color::White(), Theme::Muted};

    BuildPlacement(*teamTab);

    // ScrollView fills this pointer in, so the list can take it as ContentWindow after that call
    // and not before.
    RectTransform* content = nullptr;
    GameObject* view = ScrollView("CharacterList", &root, {0.5f, 0}, {0, 84}, {1240, 160}, true, &content);
    RectTransform::Of(*view).SetPivot({0.5f, 0});
    PanelFace(view, Theme::Panel, true);
    auto* list = view->AddComponent<UITeamCharacterList>();
    list->ContentWindow = content;
    list->SlotObject = ListSlotTemplate;
    // A cell is 140 wide and the view 1240. Eight cells take 1120 and nine take 1260, so even
    // without gaps the ninth no longer fits whole.
    list->ScrollableMaxItemCount = 9;
    BuildInfoButton(root);
    // Has to come after the tabs were created, because it adds its parts to them.
    BuildTeamTabParts(root);
    // This part is optional and is looked for when the editor is built. Without a registered
    // template the editor simply goes without the enemy panel.
    if (engine::Templates::Exists(team_template::PvP3vs3TeamEnemyInfo))
        engine::Templates::Instantiate(team_template::PvP3vs3TeamEnemyInfo, &root);

    // Added after the lists and the tab parts so that it lies in front of them when it is switched
    // on. The back button follows it and so lies above the cover.
    window->LeaderChangeInputLock = Hidden(Stretched("LeaderChangeInputLock", &root));
    Fill(window->LeaderChangeInputLock.Get(), engine::Color::Clear(), true);
    BackButton(root);
}

} // namespace

// Has to run before anything asks for the editor or a list slot by name. It also registers the
// templates of the tabs, so one call covers the whole team editor.
void RegisterTeamTemplates()
{
    engine::Templates::Register("UI/UITeam_Main", BuildTeamMain);
    engine::Templates::Register(ListSlotTemplate, BuildListSlot);
    RegisterTeamTabTemplates();
}
