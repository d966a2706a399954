/*
 * Builds the tower's windows in code: the lobby with its items, the unlock popup and the floors
 * screen. Each builder receives an empty root, adds the visible parts, and binds them to the
 * fields of the components that run the screen. RegisterTowerTemplates stores the builders under
 * template names, and they run when a window or list item is instantiated, so it has to be called
 * before the first of them is opened. Parts that depend on the player's progress start switched
 * off and are left to the components.
 */
#include "modes/TowerTemplates.h"

#include <string>

#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/kit/WidgetParts.h"
#include "modes/ModeSeasonChecker.h"
#include "modes/TowerSeasonChecker.h"
#include "modes/UIPhantomTower_DecorationMove.h"
#include "modes/UIPhantomTower_List.h"
#include "modes/UIPhantomTower_scroll.h"
#include "modes/UIPhantomTower_LobbyPopup.h"
#include "modes/UIPhantom_Popup_NoButton.h"
#include "modes/UIPhantom_Popup_YesButton.h"
#include "modes/UIPhantomTower_Stage.h"
#include "modes/UIPhantomTower_Sector.h"
#include "modes/UIPhantomTower_TowerBody.h"
#include "modes/UIPhantom_Lobby_List.h"
#include "modes/UIPhantom_Lobby_ListItem.h"
#include "stage/StageTemplates.h"
#include "stage/UICommonSDReadyBattle.h"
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

// Used both to register the item and as the lobby list's slot, so the two names cannot drift
// apart.
constexpr const char* ItemTemplate = "UI/CommonUI/UIPhantom_Lobby_ListItem";
constexpr Vector2 ItemSize{300, 470};
constexpr float ItemSpacing = 40;
// Sets the width of the lobby list, the number of items shown without scrolling and the number of
// decorations, whose pictures are numbered from 1.
constexpr int32_t Towers = 3;

/// A gold "selected" frame filling `parent`, behind everything else of it.
GameObject* Outline(GameObject* parent)
{
    GameObject* outline = Stretched("Selected", parent);
    ButtonFace(outline, Theme::PrimaryButton, false);
    // Siblings are drawn in order, so the first one lies behind whatever is added to `parent`
    // before or after it.
    outline->SetAsFirstSibling();
    return outline;
}

// Tower lobby --------------------------------------------------------------------------------

void BuildTowerItem(GameObject& root)
{
    RectTransform::Of(root).SetSizeDelta(ItemSize);
    ButtonFace(&root, Theme::PrimaryButton);
    GameObject* body = Stretched("Body", &root);
    // A stretched rect with a size of -4 is 2 units smaller on each side, and the gold face of the
    // root shows there as a border.
    RectTransform::Of(*body).SetSizeDelta({-4, -4});
    PanelFace(body, Theme::Panel);
    auto* item = root.AddComponent<UIPhantom_Lobby_ListItem>();
    item->Button = root.AddComponent<engine::ui::Button>();
    item->TMP_Name = TextAt("TMP_Name", body, {0.5f, 1}, {0, -12}, {280, 36}, 24, TextAnchor::MiddleCenter);
    item->Image_Tower = Picture(Placed("Image_Tower", body, {0.5f, 1}, {0, -56}, {256, 300}), "");
    GameObject* power = Placed("Power", body, {0.5f, 0}, {0, 40}, {280, 60});
    TextAt("Title", power, {0.5f, 1}, {0, 0}, {280, 26}, 18, TextAnchor::MiddleCenter)
        ->SetText(Text("areaoftower_ui_power"));
    // The low power is aligned right and the high one left, so numbers of any length stay close to
    // the "~" between them: the fields end at 130 and start at 150 of the 280 units.
    item->TMP_LowPower = TextAt("TMP_LowPower", power, {0, 0}, {10, 0}, {120, 30}, 20, TextAnchor::MiddleRight);
    TextAt("Wave", power, {0.5f, 0}, {0, 0}, {30, 30}, 20, TextAnchor::MiddleCenter)->SetText("~");
    item->TMP_HighPower = TextAt("TMP_HighPower", power, {1, 0}, {-10, 0}, {120, 30}, 20, TextAnchor::MiddleLeft);
    // The cleared mark sits on the picture's foot; the lock cover over everything.
    GameObject* clear = Placed("Clear", body, {0.5f, 1}, {0, -300}, {200, 44});
    Fill(clear, Theme::PrimaryButton);
    Label(clear, "Text", 22, TextAnchor::MiddleCenter)->SetText(Text("areaoftower_ui_clear"));
    // The mark and the lock below start hidden; the item's component shows them once it knows its
    // tower.
    clear->SetActive(false);
    item->Clear = clear;
    // A child of the root and not of the body, added after it, so that it covers the whole item
    // with its border.
    GameObject* lock = Stretched("Lock", &root);
    CoverFace(lock, Theme::Dim);
    Picture(Placed("Icon", lock, {0.5f, 0.5f}, {0, 30}, {96, 96}), "Sprites/icon_lock");
    lock->SetActive(false);
    item->Lock = lock;
}

void BuildTowerLobby(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    // The lobby screen's tower clock leaves with it: the tower's screens keep their own, which
    // answers the date questions of the lobby, the unlock popup and the floors screen.
    root.AddComponent<TowerSeasonChecker>();
    Picture(Stretched("Background", &root), "UIResource/tower_lobby_bg");
    GameObject* title = Frame("Title", &root, {0.5f, 1}, {0, -20}, {360, 56});
    Label(title, "Text", 30, TextAnchor::MiddleCenter)->SetText(Text("content_name_20"));

    // 3 * 300 + 2 * 40 = 980: the view is exactly as wide as its items with the gaps between them.
    const float width = Towers * ItemSize.x + (Towers - 1) * ItemSpacing;
    RectTransform* contentRect = nullptr;
    // Hands back the view and, through the last argument, the rect of its content. The list
    // component goes on the view, the grid and the items on the content.
    GameObject* view = ScrollView("TowerList", &root, {0.5f, 0.5f}, {0, -10}, {width, ItemSize.y}, true, &contentRect);
    GameObject* content = &contentRect->GameObject();
    auto* grid = content->AddComponent<engine::ui::GridLayoutGroup>();
    grid->SetCellSize(ItemSize);
    grid->SetSpacing({ItemSpacing, 0});
    // One fixed row makes the grid grow sideways, so the towers stand side by side.
    grid->SetConstraint(engine::ui::GridConstraint::FixedRowCount);
    grid->SetConstraintCount(1);
    auto* list = view->AddComponent<UIPhantom_Lobby_List>();
    list->ContentWindow = contentRect;
    list->SlotObject = ItemTemplate;
    list->NotScrollMaxCount = Towers;

    GameObject* free = Frame("FreeUnlock", &root, {0, 1}, {24, -20}, {300, 56});
    TextAt("Title", free, {0, 0.5f}, {14, 0}, {200, 40}, 20, TextAnchor::MiddleLeft)
        ->SetText(Text("areaoftower_ui_free_unlock"));
    GameObject* count = Placed("FreeCount", free, {1, 0.5f}, {-14, 0}, {70, 40});
    Label(count, "Text", 24, TextAnchor::MiddleRight);
    // Label puts its text on a child, the first and only one here, and the UIMaterialString goes
    // on that same object. Another child added to `count` before it would be picked up instead.
    list->FreeCount = count->GetChild(0)->AddComponent<UIMaterialString>();
    GameObject* rest = Frame("RestTime", &root, {1, 1}, {-24, -20}, {380, 56});
    list->TMP_RestTime = Label(rest, "Text", 20, TextAnchor::MiddleCenter);
    BackButton(root);
}

// Unlock popup -------------------------------------------------------------------------------

void BuildLobbyPopup(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, Theme::Dim, true);
    GameObject* frame = Frame("Frame", &root, {0.5f, 0.5f}, {0, 0}, {680, 440});
    // The component sits on the root while its parts lie in the frame, so each one has to be bound
    // here.
    auto* popup = root.AddComponent<UIPhantomTower_LobbyPopup>();
    // Two lines for the paid step's longer question.
    popup->TMP_Check = TextAt("TMP_Check", frame, {0.5f, 1}, {0, -14}, {620, 76}, 26, TextAnchor::MiddleCenter);
    popup->TMP_Notice = TextAt("TMP_Notice", frame, {0.5f, 1}, {0, -98}, {620, 36}, 20, TextAnchor::MiddleCenter);

    // The reward and paid blocks have the same place and size, so just one may be active at a
    // time. The popup starts with the reward block on and the paid block off.
    GameObject* reward = Placed("Reward", frame, {0.5f, 0.5f}, {0, -8}, {620, 150});
    TextAt("Title", reward, {0.5f, 1}, {0, 0}, {600, 30}, 18, TextAnchor::MiddleCenter)
        ->SetText(Text("ui_first_clear_reward"));
    // Left empty: the popup adds one child per reward when it learns its tower.
    GameObject* rewards = Placed("RewardList", reward, {0.5f, 0}, {0, 8}, {512, 100});
    popup->Reward = reward;
    popup->RewardList = rewards;

    GameObject* paid = Placed("Paid", frame, {0.5f, 0.5f}, {0, -8}, {620, 150});
    Fill(Placed("Back", paid, {0.5f, 0.5f}, {0, 0}, {300, 80}), Theme::InnerPanel);
    Picture(Placed("Icon", paid, {0.5f, 0.5f}, {-90, 0}, {56, 56}), "Sprites/icon_diamond");
    GameObject* cost = Placed("Cost", paid, {0.5f, 0.5f}, {30, 0}, {180, 44});
    Label(cost, "Text", 26, TextAnchor::MiddleLeft);
    // As with the lobby's free count, the component shares the object with the text, so the string
    // and the color are found in one place.
    popup->Cost = cost->GetChild(0)->AddComponent<UIMaterialString>();
    paid->SetActive(false);
    popup->Paid = paid;

    // Both buttons have a component type of their own that handles the tap. Their object names
    // belong to the paths by which other code looks them up.
    LabelButton<UIPhantom_Popup_NoButton>("Button_No", frame, {0.5f, 0}, {-130, 28}, {220, 60}, Theme::Slate,
                                          Text("ui_cancel"), 22);
    LabelButton<UIPhantom_Popup_YesButton>("Button_Yes", frame, {0.5f, 0}, {130, 28}, {220, 60}, Theme::PrimaryButton,
                                           Text("ui_ok"), 22);
}

// Floors screen ------------------------------------------------------------------------------

UIPhantomTower_Stage* BuildFloor(GameObject* content, int32_t index)
{
    // The name counts from 1 like the floors, while `index` counts from 0.
    const std::string name = "Stage_" + std::to_string(index + 1);
    // The y is the floor's lower edge: with a margin of 20 and a space of 130, index 0 stands at
    // 20 and index 1 at 150. The height is 20 less than the space, which leaves a gap of 20
    // between floors.
    GameObject* o = Placed(name.c_str(), content, {0.5f, 0},
                           {0, UIPhantomTower_List::LadderMargin + UIPhantomTower_List::FloorSpace * static_cast<float>(index)},
                           {320, UIPhantomTower_List::FloorSpace - 20});
    // The pivot at the bottom is what makes that y the lower edge; a centered pivot would sink
    // each floor by half its height.
    RectTransform::Of(*o).SetPivot({0.5f, 0});
    auto* stage = o->AddComponent<UIPhantomTower_Stage>();
    stage->Selected = Outline(o);
    // The body leaves a margin in which the selected frame shows.
    GameObject* body = Stretched("Body", o);
    // 6 units on each side stay free, and the outline behind the body shows in them.
    RectTransform::Of(*body).SetSizeDelta({-12, -12});
    ButtonFace(body, Theme::Panel);
    // The listeners hold this reference instead of the raw pointer, so a tap that arrives after
    // the widget is gone does nothing.
    engine::Ref<UIPhantomTower_Stage> self = stage;
    body->AddComponent<engine::ui::Button>()->OnClick().AddListener([self] {
        if (self)
            self->OnClickEnter();
    });
    Picture(Placed("Door", body, {0, 0.5f}, {12, 0}, {64, 80}), "UIResource/tower_floor_door");
    stage->TMP_Floor = TextAt("TMP_Floor", body, {0.5f, 0.5f}, {-10, 0}, {120, 60}, 40, TextAnchor::MiddleCenter);
    // Shares its place with the floor number, so the number has to be emptied when the mark is
    // shown.
    GameObject* cleared = Placed("Cleared", body, {0.5f, 0.5f}, {-10, 0}, {64, 64});
    Picture(cleared, "UIResource/tower_floor_cleared");
    stage->Cleared = cleared;
    // Lies on the body's button and has a listener of its own, so a tap on the box asks for the
    // reward and not for the floor.
    GameObject* reward = Placed("Button_FirstReward", body, {1, 0.5f}, {-12, 0}, {64, 64});
    Picture(reward, "UIResource/stage_box_reward", true);
    reward->AddComponent<engine::ui::Button>()->OnClick().AddListener([self] {
        if (self)
            self->OnClickFirstReward();
    });
    // Added last and on the floor itself, so it covers the body, the reward box and the selected
    // frame together.
    GameObject* dim = Stretched("Dim", o);
    CoverFace(dim, Theme::Dim);
    stage->Dim = dim;
    return stage;
}

void BuildTowerFloors(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Picture(Stretched("Background", &root), "UIResource/tower_floors_bg");
    // Two components share the root: one is bound to the tower's name and decorations, the other
    // to the ladder and the ready panel.
    auto* scrollPart = root.AddComponent<UIPhantomTower_scroll>();
    auto* list = root.AddComponent<UIPhantomTower_List>();

    GameObject* name = Frame("TowerName", &root, {0, 1}, {24, -20}, {400, 56});
    scrollPart->TMP_TowerName = Label(name, "Text", 26, TextAnchor::MiddleCenter);
    // One floating decoration per tower, beside the ladder; only the shown tower's is on.
    for (int32_t id = 1; id <= Towers; ++id)
    {
        const std::string decoration = "Decoration_" + std::to_string(id);
        GameObject* o = Placed(decoration.c_str(), &root, {0, 0.5f}, {470, 40}, {150, 150});
        Picture(o, "UIResource/tower_decoration_" + std::to_string(id));
        o->AddComponent<UIPhantomTower_DecorationMove>();
        o->SetActive(false);
        // Added in the order of the IDs, so the decoration of tower `id` is at index id - 1.
        scrollPart->Decorations.emplace_back(o);
    }

    // The ladder: floor 1 at the bottom of its content.
    RectTransform* ladder = nullptr;
    // 540 units high, the height of the part of the ladder that can be seen at once. The content's
    // rect comes back through the last argument.
    GameObject* view = ScrollView("Ladder", &root, {0, 0}, {60, 96}, {380, 540}, false, &ladder);
    auto* scroll = view->GetComponent<engine::ui::ScrollRect>();
    GameObject* content = &ladder->GameObject();
    // Anchor and pivot at the bottom keep floor 1 in place while the height changes, so a shorter
    // tower loses space at the top.
    ladder->SetAnchors({0.5f, 0}, {0.5f, 0});
    ladder->SetPivot({0.5f, 0});
    // Room for the full set of widgets. A tower with fewer floors needs less: five floors take 2 *
    // 20 + 5 * 130 = 690.
    ladder->SetSizeDelta({380, UIPhantomTower_List::LadderHeight(UIPhantomTower_List::MaxFloors)});
    // 380 - 320 = 60 units wide and as high as the content. It is created before the floors, so
    // they are drawn over it.
    GameObject* pole = Stretched("Pole", content);
    RectTransform::Of(*pole).SetSizeDelta({-320, 0});
    Fill(pole, Theme::Ladder);
    // Holds the sector and the tower body on one object; the list reaches the floors through
    // Sector, then Body, then Stages.
    GameObject* sectorObject = GameObject::Create("Sector", content);
    RectTransform::Of(*sectorObject).StretchToParent();
    auto* sector = sectorObject->AddComponent<UIPhantomTower_Sector>();
    auto* body = sectorObject->AddComponent<UIPhantomTower_TowerBody>();
    sector->Body = body;
    // Filled from the bottom floor up, since the position in Stages is the floor number less one.
    // All widgets are made now, and those a tower does not need are hidden later.
    for (int32_t i = 0; i < UIPhantomTower_List::MaxFloors; ++i)
        body->Stages.emplace_back(BuildFloor(sectorObject, i));
    // Off until a tower is entered, so the unfilled floors are not seen.
    sectorObject->SetActive(false);
    list->Scroll = scroll;
    list->Sector = sector;
    UICommonSDReadyBattle* ready = StageReadyPanel(&root);
    // Taller than the stage window's, so that the floor's reward row with its counts clears the
    // team and start buttons under it.
    RectTransform::Of(ready->GameObject()).SetSizeDelta({616, 696});
    // The panel may lie in a thin border that is its parent. It has to grow along, staying 4 units
    // larger so that 2 show on each side.
    if (GameObject* trim = ready->GameObject().Parent())
        RectTransform::Of(*trim).SetSizeDelta({620, 700});
    list->ReadyBattle = ready;
    BackButton(root);
}

} // namespace

// Window templates are named "UI/" plus the window's own name, the bare name being what a push
// request carries. The names come from the classes, so the template and the push cannot differ.
void RegisterTowerTemplates()
{
    engine::Templates::Register(ItemTemplate, BuildTowerItem);
    engine::Templates::Register("UI/" + std::string(UIPhantom_Lobby_List::WindowName), BuildTowerLobby);
    engine::Templates::Register("UI/" + std::string(UIPhantomTower_LobbyPopup::WindowName), BuildLobbyPopup);
    engine::Templates::Register("UI/" + std::string(UIPhantomTower_scroll::WindowName), BuildTowerFloors);
}
