/*
 * Builds the lists of the lobby customisation screen in code and registers each builder under a
 * template path. There are three tabs, for heroines, wallpapers and music, and each has a window
 * builder and an item builder. A window passes its item's path to the list view, so the path
 * constant is what ties the two together. Builders create child objects, attach components and
 * store the children in the components' fields, leaving optional marks and covers inactive. The
 * reveal popups share one builder that differs only in its thumbnail.
 */
#include "lobby/LobbyChangeListTemplates.h"

#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/UILobbyBackgroundRewardPopup_Button_Use.h"
#include "lobby/UILobbyBackgroundThumbnail.h"
#include "lobby/UILobbyChangeBackGround_ListItem.h"
#include "lobby/UILobbyChangeMusic_ListItem.h"
#include "lobby/UILobbyChangeValkyrieListItem.h"
#include "lobby/UILobbyChange_Button_BgOrder.h"
#include "lobby/UILobbyChange_Button_Favourit.h"
#include "lobby/UILobbyChange_Button_Order.h"
#include "lobby/UILobbyChange_Button_Skin.h"
#include "lobby/UILobbyChange_Button_SortType.h"
#include "lobby/UILobbyChange_NewSkinNotice.h"
#include "ui/kit/WidgetParts.h"
#include "lobby/UILobbyChangeBackGroundList.h"
#include "lobby/UILobbyChangeMusicList.h"
#include "lobby/UILobbyChangeValkyrieList.h"
#include "ui/kit/ListTemplateParts.h"
#include "ui/UIButtonExit.h"
#include "ui/UICommonCharacterSlot.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/UIWindowBase.h"

namespace
{

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using ui_template::CoverFace;
using ui_template::Fill;
using ui_template::Picture;
using ui_template::Placed;
using ui_template::Stretched;

// Each item path is used twice, for registration and by the list view of its window, so both must
// go through the constant.
constexpr const char* ValkyrieItemTemplate = "UI/CommonUI/UILobbyChangeValkyrieListItem";
constexpr const char* BackGroundItemTemplate = "UI/CommonUI/UILobbyChangeBackGround_ListItem";
constexpr const char* MusicItemTemplate = "UI/CommonUI/UILobbyChangeMusic_ListItem";


/// The tab window's list area below its bar of buttons.
constexpr Vector2 ListSize{524, 470};
// The bar sits at the top of the window and the list at the bottom. Together they take 56 + 470 =
// 526 units of height, so a taller bar needs a shorter list or a taller window.
constexpr float BarHeight = 56;

/// A new mark in the top right corner of `parent`, hidden.
GameObject* NewMark(const char* name, GameObject* parent)
{
    GameObject* mark = Placed(name, parent, {1, 1}, {-2, -2}, {18, 18});
    Picture(mark, "Sprites/red_dot");
    mark->SetActive(false);
    return mark;
}

// Shared start of the three tab windows: stretches the root over its parent and returns the bar,
// as wide as the list, for the caller to fill with buttons.
GameObject* WindowRoot(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    return Placed("Bar", &root, {0, 1}, {0, 0}, {524, BarHeight});
}

// Heroine tab ------------------------------------------------------------------------------------

void BuildValkyrieItem(GameObject& root)
{
    // Both anchors are the same top left point, so the size delta below is the item's actual size
    // and does not vary with the parent.
    RectTransform::Of(root).SetAnchors({0, 1}, {0, 1});
    RectTransform::Of(root).SetSizeDelta({104, 104});
    auto* item = root.AddComponent<UILobbyChangeValkyrieListItem>();
    item->Button = root.AddComponent<engine::ui::Button>();
    Fill(&root, engine::Color::Clear(), true);
    // The slot is a template of its own, looked up each time an item is built, so it has to be
    // registered by then. If it cannot be made, the item is still built but its CharacterSlot is
    // not set here.
    GameObject* cell = engine::Templates::Instantiate("UI/CommonUI/UICommonCharacterSlot", &root);
    if (cell != nullptr)
    {
        cell->SetName("CharacterSlot");
        // Four units smaller than the 104 unit item, which leaves a narrow margin between
        // neighbouring slots.
        RectTransform::Of(*cell).SetSizeDelta({100, 100});
        item->CharacterSlot = cell->GetComponent<UICommonCharacterSlot>();
    }
}

void BuildValkyrieWindow(GameObject& root)
{
    GameObject* bar = WindowRoot(root);
    // The left-hand buttons step by width plus a gap of 8: 0 + 150 + 8 = 158, then 158 + 60 + 8 =
    // 226. Changing one width means moving every button after it.
    auto* sort = kit::ButtonAt<UILobbyChange_Button_SortType>("Button_SortType", bar, {0, 0.5f},
                                                                           {0, 0}, {150, 48});
    // The order of the keys fixes the indices in SortTypes: 0 is grade, 1 is affiliation and 2 is
    // name. Each key serves both as the object's name and as the key of its text.
    for (const char* key :
         {"ui_character_sort_grade", "ui_lobby_change_sort_affiliation", "ui_lobby_change_sort_name"})
        sort->SortTypes.emplace_back(
            kit::Look(key, &sort->GameObject(), Theme::Slate, kit::Text(key), 20));
    auto* order = kit::ButtonAt<UILobbyChange_Button_Order>("Button_Order", bar, {0, 0.5f},
                                                                         {158, 0}, {60, 48});
    // Down and Up are two faces of one button, both kept by the component; the same pair is built
    // for the wallpaper tab.
    order->Down = kit::Look("Down", &order->GameObject(), Theme::Slate,
                                         kit::Text("ui_character_order_down"), 20);
    order->Up = kit::Look("Up", &order->GameObject(), Theme::Slate,
                                       kit::Text("ui_character_order_up"), 20);
    // Both faces carry the same text and differ only in theme, slate for Off and gold for On.
    auto* favorite = kit::ButtonAt<UILobbyChange_Button_Favourit>(
        "Button_Favorite", bar, {0, 0.5f}, {226, 0}, {150, 48});
    favorite->Off = kit::Look("Off", &favorite->GameObject(), Theme::Slate,
                                           kit::Text("ui_character_filter_favorite"), 20);
    favorite->On = kit::Look("On", &favorite->GameObject(), Theme::Gold,
                                          kit::Text("ui_character_filter_favorite"), 20);
    // Anchored to the right edge of the bar, apart from the row of buttons that starts at the
    // left.
    auto* skin = kit::ButtonAt<UILobbyChange_Button_Skin>("Button_Skin", bar, {1, 0.5f}, {0, 0},
                                                                       {136, 48});
    // This face is not stored anywhere, because it stays in place all the time; only SkinOnObj,
    // added after it, is switched.
    kit::Look("SkinOff", &skin->GameObject(), Theme::InnerPanel,
                           kit::Text("ui_character_skin"), 20);
    skin->SkinOnObj = kit::Look("SkinOnObj", &skin->GameObject(), Theme::Gold,
                                             kit::Text("ui_character_skin"), 20);
    skin->SkinOnObj->SetActive(false);
    GameObject* notice = Stretched("NewSkinNotice", &skin->GameObject());
    // The component goes on the notice, which stays active, and only the mark below it starts
    // hidden. Put on the mark itself, it would sit on an inactive object.
    auto* newSkin = notice->AddComponent<UILobbyChange_NewSkinNotice>();
    newSkin->Newmark = NewMark("Newmark", notice);

    ui_template::VerticalListView<UILobbyChangeValkyrieList>("List", &root, {0.5f, 0}, {0, 0}, ListSize,
                                                             ValkyrieItemTemplate, 4);
}

// Wallpaper tab ----------------------------------------------------------------------------------

void BuildBackGroundItem(GameObject& root)
{
    RectTransform::Of(root).SetAnchors({0, 1}, {0, 1});
    // The height of 148 is shared out as a 4 unit inset, the 112 unit picture, a 2 unit gap, the
    // 28 unit name and 2 units below it. A change to one of these affects the rest.
    RectTransform::Of(root).SetSizeDelta({208, 148});
    auto* item = root.AddComponent<UILobbyChangeBackGround_ListItem>();
    item->Button = root.AddComponent<engine::ui::Button>();
    ui_template::ButtonFace(&root, Theme::InnerPanel);
    item->FrontImage = Picture(Placed("FrontImage", &root, {0.5f, 1}, {0, -4}, {200, 112}), "");
    item->Name_Description = kit::TextAt("Name_Description", &root, {0.5f, 0}, {0, 2}, {200, 28},
                                                      18, TextAnchor::MiddleCenter);
    GameObject* panel = Placed("Eventpanel", &root, {0, 1}, {4, -8}, {120, 28});
    Picture(panel, "Sprites/lobby_limited_ribbon");
    kit::TextAt("Text", panel, {0, 0.5f}, {6, 0}, {100, 28}, 15)
        ->SetText(kit::Text("ui_lobby_change_limited"));
    // The ribbon, the lock and the new mark all start inactive, so a fresh item looks like an
    // ordinary unlocked wallpaper until they are switched on.
    panel->SetActive(false);
    item->Eventpanel = panel;
    // Has the same anchor, offset and size as FrontImage so that the shade covers exactly the
    // picture and leaves the name readable. Change both together.
    GameObject* lock = Placed("Lock", &root, {0.5f, 1}, {0, -4}, {200, 112});
    Fill(lock, Theme::Shade(0.55f));
    Picture(Placed("Icon", lock, {0.5f, 0.5f}, {0, 0}, {48, 48}), "Sprites/icon_lock");
    // Hides the icon too, since it is a child of the lock.
    lock->SetActive(false);
    item->Lock = lock;
    item->NoticeMark = NewMark("NoticeMark", &root);
}

void BuildBackGroundWindow(GameObject& root)
{
    GameObject* bar = WindowRoot(root);
    // Not the order button of the heroine tab but a separate component type, so a change to one
    // does not reach the other.
    auto* order = kit::ButtonAt<UILobbyChange_Button_BgOrder>("Button_BgOrder", bar, {0, 0.5f},
                                                                           {0, 0}, {60, 48});
    order->Down = kit::Look("Down", &order->GameObject(), Theme::Slate,
                                         kit::Text("ui_character_order_down"), 20);
    order->Up = kit::Look("Up", &order->GameObject(), Theme::Slate,
                                       kit::Text("ui_character_order_up"), 20);
    ui_template::VerticalListView<UILobbyChangeBackGroundList>("List", &root, {0.5f, 0}, {0, 0}, ListSize,
                                                               BackGroundItemTemplate, 3);
}

// Music tab --------------------------------------------------------------------------------------

void BuildMusicItem(GameObject& root)
{
    RectTransform::Of(root).SetAnchors({0, 1}, {0, 1});
    // Across the 450 units the disc ends at 90, the name runs from 104 to 324, and the button area
    // takes the last 112, of which 12 are margin. A longer name field would run into the buttons.
    RectTransform::Of(root).SetSizeDelta({450, 100});
    auto* item = root.AddComponent<UILobbyChangeMusic_ListItem>();
    item->Button = root.AddComponent<engine::ui::Button>();
    ui_template::ButtonFace(&root, Theme::InnerPanel);
    GameObject* selection = Stretched("SelectionMark", &root);
    Picture(selection, "Sprites/frame_selection");
    selection->SetActive(false);
    item->SelectionMark = selection;
    GameObject* disc = Placed("DOcdobj", &root, {0, 0.5f}, {10, 0}, {80, 80});
    Picture(disc, "Sprites/lobby_music_disc");
    // The field holds the spin component and not the disc object, so the item can reach the
    // rotation directly.
    item->DOcdobj = disc->AddComponent<UILobbyChangeMusic_Spin>();
    item->Bgm_Name = kit::TextAt("Bgm_Name", &root, {0, 0.5f}, {104, 0}, {220, 40}, 22);
    // BgmOn and BgmOff share one rectangle, so only one should be active at a time. BgmOn carries
    // the "play" text and BgmOff the "playing" text; a new item starts with BgmOn showing.
    GameObject* on = Placed("BgmOn", &root, {1, 0.5f}, {-12, 0}, {100, 44});
    ui_template::ButtonFace(on, Theme::Slate, false);
    kit::TextAt("Text", on, {0.5f, 0.5f}, {0, 0}, {100, 44}, 18, TextAnchor::MiddleCenter)
        ->SetText(kit::Text("ui_lobby_change_play"));
    item->BgmOn = on;
    GameObject* off = Placed("BgmOff", &root, {1, 0.5f}, {-12, 0}, {100, 44});
    ui_template::ButtonFace(off, Theme::Gold, false);
    kit::TextAt("Text", off, {0.5f, 0.5f}, {0, 0}, {100, 44}, 18, TextAnchor::MiddleCenter)
        ->SetText(kit::Text("ui_lobby_change_playing"));
    off->SetActive(false);
    item->BgmOff = off;
    // Stretched over the whole item, unlike the wallpaper lock, which covers just the picture.
    GameObject* lock = Stretched("Lock", &root);
    CoverFace(lock, Theme::Shade(0.55f));
    lock->SetActive(false);
    item->Lock = lock;
    item->NoticeMark = NewMark("NoticeMark", &root);
}

void BuildMusicWindow(GameObject& root)
{
    // The returned bar is not needed, as this tab has no buttons, but the call still stretches the
    // root and keeps the layout the same as in the other tabs.
    WindowRoot(root);
    ui_template::VerticalListView<UILobbyChangeMusicList>("List", &root, {0.5f, 0}, {0, 0}, ListSize,
                                                          MusicItemTemplate, 4);
}

// Wallpaper presentation -------------------------------------------------------------------------

/// The popup that presents a wallpaper just received; its use button opens the customisation
/// screen so that it can be put on at once.
// The reveal of one wallpaper: each wallpaper has its own popup, whose thumbnail is the
// wallpaper's (the content's reward_effect_name names it).
void BuildRewardWallpaper(GameObject& root, const char* thumbnail)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Fill(&root, Theme::Shade(0.7f), true);
    // Centred on the same point as the thumbnail, (0, 30), so the glow stays behind its middle;
    // move the two together.
    Picture(Placed("Glow", &root, {0.5f, 0.5f}, {0, 30}, {420, 420}), "Sprites/lobby_reward_glow");
    kit::TextAt("Title", &root, {0.5f, 0.5f}, {0, 190}, {600, 48}, 32, TextAnchor::MiddleCenter)
        ->SetText(kit::Text("ui_reward_wallpaper_title"));
    GameObject* thumb = Placed("Thumbnail", &root, {0.5f, 0.5f}, {0, 30}, {400, 224});
    thumb->AddComponent<engine::ui::Image>();
    // Goes on the object that already has the Image. The icon name is the only thing that differs
    // between the reveal popups.
    thumb->AddComponent<UILobbyBackgroundThumbnail>()->IconName = thumbnail;
    // Two buttons 200 wide at -110 and 110 span -210 to -10 and 10 to 210, which leaves a gap of
    // 20 around the centre line.
    auto* use = kit::ButtonAt<UILobbyBackgroundRewardPopup_Button_Use>(
        "Button_Use", &root, {0.5f, 0.5f}, {-110, -150}, {200, 56}, Theme::Gold);
    kit::TextAt("Text", &use->GameObject(), {0.5f, 0.5f}, {0, 0}, {200, 56}, 22,
                             TextAnchor::MiddleCenter)
        ->SetText(kit::Text("ui_reward_wallpaper_use"));
    auto* close = kit::ButtonAt<UIButtonExit>("Button_Close", &root, {0.5f, 0.5f}, {110, -150},
                                                           {200, 56}, Theme::Slate);
    kit::TextAt("Text", &close->GameObject(), {0.5f, 0.5f}, {0, 0}, {200, 56}, 22,
                             TextAnchor::MiddleCenter)
        ->SetText(kit::Text("ui_reward_wallpaper_close"));
}

} // namespace

// Hands over builders and creates no objects itself, so it has to run before the first of these
// paths is instantiated.
void RegisterLobbyChangeListTemplates()
{
    engine::Templates::Register(ValkyrieItemTemplate, BuildValkyrieItem);
    engine::Templates::Register(BackGroundItemTemplate, BuildBackGroundItem);
    engine::Templates::Register(MusicItemTemplate, BuildMusicItem);
    // The window paths, including the space before "window", must match exactly what the
    // customisation screen asks for. The numbers 01, 02 and 03 stand for heroines, wallpapers and
    // music.
    engine::Templates::Register("UI/SubUI/UILobby_Change_Tab window01", BuildValkyrieWindow);
    engine::Templates::Register("UI/SubUI/UILobby_Change_Tab window02", BuildBackGroundWindow);
    engine::Templates::Register("UI/SubUI/UILobby_Change_Tab window03", BuildMusicWindow);
    // The starlight wallpaper's reveal keeps the plain name.
    const std::pair<const char*, const char*> reveals[] = {
        {"UI/fx_reward_wallpaper", "thumb_wallpaper_starlight"},
        {"UI/fx_reward_wallpaper_sunrise", "thumb_wallpaper_sunrise"},
        {"UI/fx_reward_wallpaper_festival", "thumb_wallpaper_festival"},
        {"UI/fx_reward_wallpaper_harbour", "thumb_wallpaper_harbour"},
        {"UI/fx_reward_wallpaper_dusk", "thumb_wallpaper_dusk"},
    };
    // The lambda copies the thumbnail pointer, because the array is gone when this function
    // returns and a captured reference to it would dangle. The pointer itself stays valid since it
    // refers to a string literal; a name built at run time would have to be captured as a
    // std::string. A new reveal needs only another row in the array.
    for (const auto& reveal : reveals)
        engine::Templates::Register(reveal.first, [thumbnail = reveal.second](GameObject& root)
                                    { BuildRewardWallpaper(root, thumbnail); });
}
