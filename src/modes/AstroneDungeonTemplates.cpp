/*
 * Builds the object trees of the daily dungeon window, its popup and the stage list's item in
 * code, and registers each builder under a resource path. BuildDungeon makes two views, a lobby
 * with three dungeon cards and the reward block, and a stage view with the list and the ready
 * panel. The helpers create widgets and set their fixed texts, while texts that depend on the
 * player stay empty and are handed to the components as pointers. The screen component comes last
 * and receives the parts gathered on the way.
 */
#include "modes/AstroneDungeonTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/kit/WidgetParts.h"
#include "modes/UIAstroneDungeon.h"
#include "modes/UIAstroneDungeon_BackGround.h"
#include "modes/UIAstroneDungeon_Button_Tab.h"
#include "modes/UIAstroneDungeon_KeyCount.h"
#include "modes/UIAstroneDungeon_List.h"
#include "modes/UIAstroneDungeon_List_Item.h"
#include "modes/UIAstroneDungeon_Popup.h"
#include "modes/UIAstroneDungeon_TeamInfo.h"
#include "resources/ResourceLoad.h"
#include "stage/StageTemplates.h"
#include "stage/UICommonSDReadyBattle.h"
#include "ui/UIProgressBarBase.h"
#include "ui/UISprite.h"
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
using ui_template::Label;
using ui_template::Picture;
using ui_template::Placed;
using ui_template::Stretched;
using namespace kit;

// Used twice, to register BuildItem and to tell the list what to create, so both sides keep the
// same path.
constexpr const char* ItemTemplate = "UI/CommonUI/UIAstroneDungeon_List_Item";
constexpr const char* LobbyBackground = "UIResource/stage_lobby_bg_world_02";
// A name for the icon lookup in Icon, not a sprite path like the background above.
constexpr const char* KeyIcon = "icon_item_astron_ticket_charge";
constexpr Vector2 ItemSize{380, 100};
constexpr float PanelPictureHeight = 120.0f; // the ready panel's stage picture
constexpr engine::Color SelectedColor = Theme::WithAlpha(Theme::DungeonSelected, 0.35f);

/// An image showing the pack's icon `name`; the icon is looked up now, so a missing one is
/// reported once.
engine::ui::Image* Icon(GameObject* o, const char* name)
{
    // The picture starts without a sprite, because the icon comes from ResourceLoad and not from a
    // path.
    engine::ui::Image* image = Picture(o, "");
    ui_sprite::Apply(*image, ResourceLoad::GetIcon(name));
    return image;
}

// The face, the button and the item component all sit on the root, so the whole row is the button.
// The texts stay empty here.
void BuildItem(GameObject& root)
{
    // The list places its items from the content's upper left corner by their centres.
    RectTransform& rect = RectTransform::Of(root);
    // Both anchors are the same point, so the size delta is the item's full size and does not grow
    // with the content.
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetSizeDelta(ItemSize);
    ButtonFace(&root, Theme::Panel);
    auto* item = root.AddComponent<UIAstroneDungeon_List_Item>();
    item->Button = root.AddComponent<engine::ui::Button>();
    GameObject* selected = Stretched("Selected", &root);
    CoverFace(selected, SelectedColor);
    // Clear of the face's round corners.
    Fill(Placed("Marker", selected, {0, 0.5f}, {0, 0}, {6, 84}), Theme::PrimaryButton);
    // A new item starts unselected; the component gets the object so that the mark can be
    // switched.
    selected->SetActive(false);
    item->Selected = selected;
    // The order must match IconIndex: 0 is the lock, then Mine, Treasure and Health. An open
    // Treasure stage gives 2 and so the treasure icon.
    item->Sprites_Icon = {"Sprites/icon_lock", "UIResource/astron_icon_mine", "UIResource/astron_icon_treasure",
                          "UIResource/astron_icon_fountain"};
    // Mine's icon stands here only as a start value; the right one depends on the tab and the
    // lock.
    item->Image_Icon = Picture(Placed("Image_Icon", &root, {0, 0.5f}, {14, 0}, {72, 72}), item->Sprites_Icon[1]);
    item->TMP_StageName = TextAt("TMP_StageName", &root, {0, 1}, {100, -10}, {266, 40}, 22);
    item->TMP_Difficulty = TextAt("TMP_Difficulty", &root, {0, 0}, {100, 10}, {266, 34}, 18);
    item->Colors_Difficulty = {Theme::DifficultyEasy, Theme::GoldLight, Theme::DifficultyHard};
}

/// A dungeon's card in the lobby: its picture, name and the player's floor there.
void BuildTab(GameObject* lobby, TapAstrone tab, float x, const char* label)
{
    const std::string name = "Button_Tab_" + std::string(EnumToString(tab));
    // The button is 4 larger than the face on each side, 360 by 400 against 352 by 392, which
    // leaves a thin rim in the button's colour.
    auto* button = ButtonAt<UIAstroneDungeon_Button_Tab>(name.c_str(), lobby, {0.5f, 0.5f}, {x, 50}, {360, 400},
                                                         Theme::PrimaryButton);
    button->TapIndex = tab;
    GameObject* face = Placed("Face", &button->GameObject(), {0.5f, 0.5f}, {0, 0}, {352, 392});
    PanelFace(face, Theme::Panel);
    // The backgrounds are counted from Mine at 0, hence the minus one: Treasure, 2, takes entry 1.
    // The tab must not be None, which would give the index -1.
    const std::string picture = std::string(UIAstroneDungeon_BackGround::StoryBackgroundFolder) +
                                UIAstroneDungeon_BackGround::StoryBackgrounds[static_cast<int>(tab) - 1];
    Picture(Placed("Picture", face, {0.5f, 1}, {0, -8}, {336, 189}), picture);
    TextAt("Name", face, {0.5f, 0}, {0, 130}, {336, 44}, 28, TextAnchor::MiddleCenter)->SetText(Text(label));
    // Left without text, unlike the name above, because the floor depends on the player's clears.
    button->CurrentFloor = TextAt("CurrentFloor", face, {0.5f, 0}, {0, 80}, {336, 36}, 22, TextAnchor::MiddleCenter);
    Fill(Placed("Rule", face, {0.5f, 0}, {0, 70}, {300, 2}), Theme::PrimaryButton);
    TextAt("Enter", face, {0.5f, 0}, {0, 20}, {336, 40}, 22, TextAnchor::MiddleCenter)->SetText(Text("ui_stage_start"));
}

/// The dungeon's own background stands behind the panel, so the panel's stage picture is
/// left out and the rows under it move up into its place: the reward row then clears the
/// daily count and the gold range that sit over the bottom buttons.
void FitPanel(UICommonSDReadyBattle& ready)
{
    GameObject& body = ready.GameObject();
    // The picture's height plus a gap of 10, so each row moves up by 130.
    const float lift = PanelPictureHeight + 10.0f;
    if (ready.Image_Background)
        ready.Image_Background->GameObject().SetActive(false);
    for (size_t i = 0; i < body.ChildCount(); ++i)
    {
        GameObject* child = body.GetChild(i);
        RectTransform& rect = RectTransform::Of(*child);
        if (child == &ready.Image_Background->GameObject() || rect.AnchorMin().y < 1.0f)
            continue;
        // Only children anchored to the top edge get this far; those anchored lower keep their
        // place.
        const Vector2 at = rect.AnchoredPosition();
        rect.SetAnchoredPosition({at.x, at.y + lift});
    }
}

/// The screen's widgets, gathered while the views are built: the screen itself is added
/// last, so that it wakes (and hides the stage view) after the parts inside that view woke
/// and subscribed.
struct DungeonWidgets
{
    // The view of one dungeon, with the list and the ready panel; Lobby is the other view, with
    // the cards and the reward.
    GameObject* Stage = nullptr;
    GameObject* Lobby = nullptr;
    UIAstroneDungeon_List* List = nullptr;
    // Leaves the window, while ButtonToLobby only goes back to the lobby view.
    GameObject* ButtonToBack = nullptr;
    GameObject* ButtonToLobby = nullptr;
    engine::ui::Button* Button_Reward = nullptr;
    GameObject* Button_Reward_Dim = nullptr;
    UICommonSDReadyBattle* ReadyBattle = nullptr;
    engine::ui::Text* TMP_BattleableCount = nullptr;
    engine::ui::Text* TMP_RewardPercent = nullptr;
    UIProgressBarBase* RewardGauge = nullptr;
    engine::ui::Image* Image_Reward = nullptr;
};

/// The reward block: the icon that rocks when the gauge is full, the gauge, its percent and
/// the claim button.
void BuildReward(DungeonWidgets& w, GameObject* lobby)
{
    // A child of the lobby, so the reward block shows and hides together with that view.
    GameObject* block = Frame("Reward", lobby, {0.5f, 0}, {0, 20}, {640, 96});
    w.Image_Reward = Picture(Placed("Image_Reward", block, {0, 0.5f}, {16, 0}, {72, 72}), "UIResource/stage_box_reward");
    w.RewardGauge = StageProgressBar("RewardGauge", block, {0, 0.5f}, {104, 10}, {300, 22});
    w.TMP_RewardPercent = TextAt("TMP_RewardPercent", block, {0, 0.5f}, {104, -22}, {300, 30}, 20);
    GameObject* reward = Placed("Button_Reward", block, {1, 0.5f}, {-16, 0}, {190, 60});
    ButtonFace(reward, Theme::PrimaryButton);
    Label(reward, "Text", 22, TextAnchor::MiddleCenter)->SetText(Text("ui_reward"));
    // No listener yet: the click needs the screen component, which BuildDungeon adds later.
    w.Button_Reward = reward->AddComponent<engine::ui::Button>();
    // Over the face while the gauge is short of full, so a button that takes no tap looks it.
    w.Button_Reward_Dim = Stretched("Dim", reward);
    CoverFace(w.Button_Reward_Dim, Theme::Dim);
}

// Gives both back buttons the same place and look. What a click does is left to the caller.
GameObject* CornerButton(const char* name, GameObject& root)
{
    GameObject* o = Placed(name, &root, {0, 0}, {20, 20}, {120, 56});
    ButtonFace(o, Theme::Slate);
    Label(o, "Text", 22, TextAnchor::MiddleCenter)->SetText("<");
    o->AddComponent<engine::ui::Button>();
    return o;
}

// Builds from back to front: the background, the counts, the two views, then the corner buttons.
// The click handlers that need the screen are connected at the end, once it exists.
void BuildDungeon(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    GameObject* background = Stretched("Background", &root);
    Picture(background, LobbyBackground);
    // The list holds the lobby's picture alone. The dungeons' pictures are named in the
    // component's StoryBackgrounds, which BuildTab reads too.
    background->AddComponent<UIAstroneDungeon_BackGround>()->Sprits_Astrone = {LobbyBackground};
    // Filled step by step below and by BuildReward, and copied into the screen once every part
    // exists.
    DungeonWidgets w;

    // The counts over both views: entries left and keys held.
    GameObject* counts = Frame("Counts", &root, {0, 1}, {20, -16}, {560, 52});
    w.TMP_BattleableCount = TextAt("TMP_BattleableCount", counts, {0, 0.5f}, {16, 0}, {280, 44}, 22);
    GameObject* keys = Placed("KeyCount", counts, {1, 0.5f}, {-12, 0}, {220, 44});
    Icon(Placed("Icon", keys, {0, 0.5f}, {0, 0}, {40, 40}), KeyIcon);
    // The key count has its own component and text, so the screen is given no pointer to it.
    auto* keyCount = keys->AddComponent<UIAstroneDungeon_KeyCount>();
    keyCount->TMP_Count = TextAt("TMP_Count", keys, {0, 0.5f}, {48, 0}, {170, 40}, 22);

    w.Lobby = Stretched("Lobby", &root);
    // The cards are 360 wide and 400 apart, which leaves gaps of 40. The text and picture names
    // call the Health dungeon the fountain.
    BuildTab(w.Lobby, TapAstrone::Mine, -400, "ui_dailydungeon_mine");
    BuildTab(w.Lobby, TapAstrone::Treasure, 0, "ui_dailydungeon_treasure");
    BuildTab(w.Lobby, TapAstrone::Health, 400, "ui_dailydungeon_fountain");
    BuildReward(w, w.Lobby);

    w.Stage = Stretched("Stage", &root);
    GameObject* listPanel = Frame("ListPanel", w.Stage, {0, 1}, {20, -84}, {430, 540});
    GameObject* view = Placed("ListStage", listPanel, {0.5f, 0.5f}, {0, 0}, {404, 520});
    // The scroll content inside the view; the list needs it as the parent area for its items.
    RectTransform& content = StageVerticalView(view);
    w.List = view->AddComponent<UIAstroneDungeon_List>();
    w.List->ContentWindow = &content;
    // A template path, not an object, so the item template must be registered before the list
    // creates its first row.
    w.List->SlotObject = ItemTemplate;
    // Five items of height 100 take 500 of the view's 520, not counting any spacing.
    w.List->ScrollableMaxItemCount = 5;
    w.ReadyBattle = StageReadyPanel(w.Stage);
    w.ReadyBattle->GameObject().AddComponent<UIAstroneDungeon_TeamInfo>();
    // Runs after the panel is built, because it moves only the children present at the time of the
    // call. It must run once, as a second call would lift the rows by another 130.
    FitPanel(*w.ReadyBattle);

    // Out of the screen from the lobby view; back to the lobby view from a dungeon.
    w.ButtonToBack = CornerButton("ButtonToBack", root);
    // This component supplies the click's action, so no listener is added for this button below.
    w.ButtonToBack->AddComponent<UIWindowBackButton>();
    w.ButtonToLobby = CornerButton("ButtonToLobby", root);
    // Both buttons share one corner, so only one may show at a time. The window begins in the
    // lobby, where the way out is the one needed.
    w.ButtonToLobby->SetActive(false);

    auto* screen = root.AddComponent<UIAstroneDungeon>();
    screen->Stage = w.Stage;
    screen->Lobby = w.Lobby;
    screen->ListStage = w.List;
    screen->ButtonToBack = w.ButtonToBack;
    screen->ButtonToLobby = w.ButtonToLobby;
    screen->Button_Reward = w.Button_Reward;
    screen->Button_Reward_Dim = w.Button_Reward_Dim;
    screen->ReadyBattle = w.ReadyBattle;
    screen->TMP_BattleableCount = w.TMP_BattleableCount;
    screen->TMP_RewardPercent = w.TMP_RewardPercent;
    screen->RewardGauge = w.RewardGauge;
    screen->Image_Reward = w.Image_Reward;
    // The handlers hold a reference they can test, not a bare pointer, so a click after the screen
    // is gone does nothing.
    engine::Ref<UIAstroneDungeon> self = screen;
    w.Button_Reward->OnClick().AddListener([self] {
        if (self)
            self->OnClickReward();
    });
    // CornerButton returns the object and has already added the Button, so the lookup finds one.
    w.ButtonToLobby->GetComponent<engine::ui::Button>()->OnClick().AddListener([self] {
        if (self)
            self->OnClickToLobby();
    });
}

// The root covers the screen with a dim layer and carries the popup component; the visible window
// is a smaller frame inside it.
void BuildPopup(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, Theme::Dim, true);
    GameObject* window = Frame("Window", &root, {0.5f, 0.5f}, {0, 0}, {600, 340});
    auto* popup = root.AddComponent<UIAstroneDungeon_Popup>();
    TextAt("Title", window, {0.5f, 1}, {0, -14}, {560, 44}, 26, TextAnchor::MiddleCenter)->SetText(Text("item_name_2000"));
    Icon(Placed("Icon", window, {0.5f, 1}, {0, -76}, {88, 88}), KeyIcon);
    // The component writes this text, so it gets the pointer and the text stays empty here.
    popup->TMP_Amount = TextAt("TMP_Amount", window, {0.5f, 0.5f}, {0, -36}, {560, 64}, 22, TextAnchor::MiddleCenter);
    // Made before the buttons, since both click handlers copy it.
    engine::Ref<UIAstroneDungeon_Popup> self = popup;
    // Centred 120 to the left, with OK 120 to the right: at a width of 200 each, 40 stays free
    // between them.
    auto* cancel = Placed("ButtonCancle", window, {0.5f, 0}, {-120, 22}, {200, 60});
    ButtonFace(cancel, Theme::Slate);
    Label(cancel, "Text", 22, TextAnchor::MiddleCenter)->SetText(Text("ui_cancel"));
    popup->ButtonCancle = cancel->AddComponent<engine::ui::Button>();
    popup->ButtonCancle->OnClick().AddListener([self] {
        if (self)
            self->OnClickCancel();
    });
    auto* ok = Placed("ButtonOK", window, {0.5f, 0}, {120, 22}, {200, 60});
    ButtonFace(ok, Theme::PrimaryButton);
    Label(ok, "Text", 22, TextAnchor::MiddleCenter)->SetText(Text("ui_ok"));
    popup->ButtonOK = ok->AddComponent<engine::ui::Button>();
    popup->ButtonOK->OnClick().AddListener([self] {
        if (self)
            self->OnClickOK();
    });
}

} // namespace

// Call this before anything asks for these paths. It passes on the builder functions and builds no
// object itself.
void RegisterAstroneDungeonTemplates()
{
    engine::Templates::Register(ItemTemplate, BuildItem);
    // The window and popup paths come from the screen's own name constants, so a changed name
    // carries over. ItemTemplate already includes the folder.
    engine::Templates::Register("UI/" + std::string(UIAstroneDungeon::WindowName), BuildDungeon);
    engine::Templates::Register("UI/" + std::string(UIAstroneDungeon::PopupName), BuildPopup);
}
