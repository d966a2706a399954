#include "lobby/LobbyTemplates.h"

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/MessageManager.h"
#include "core/Type_Navigation.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyBackgroundTemplates.h"
#include "lobby/LobbyContentLock.h"
#include "lobby/LobbyChangeTemplates.h"
#include "lobby/LobbyExtrasTemplates.h"
#include "lobby/UIDirection_Lobby.h"
#include "lobby/UILobby3vs3ArenaButtonInfo.h"
#include "lobby/UILobbyArenaButtonInfo.h"
#include "lobby/UILobbyCharacter.h"
#include "lobby/UILobby_SpeechBalloon.h"
#include "lobby/UILobbyUIOnOff.h"
#include "lobby/UILobbyUserInfo.h"
#include "lobby/UILobbyWorldAreaButtons.h"
#include "lobby/UILobby_Buttons.h"
#include "lobby/UILobby_EventInfo.h"
#include "lobby/UIMegaMenu.h"
#include "lobby/UIMegaMenu_Button.h"
#include "ui/kit/UIUserCurrency.h"
#include "modes/ModeSeasonChecker.h"
#include "modes/MazeSeasonChecker.h"
#include "modes/TowerSeasonChecker.h"
#include "pvp/BattlePvPSeasonChecker.h"
#include "ui/kit/PopupTemplateParts.h"
#include "ui/UICommonGlobal_Button_OwnWindow.h"
#include "ui/UICommonIllustImage.h"
#include "ui/UIProgressBarBase.h"
#include "ui/UILoader.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/kit/Theme.h"

namespace
{

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using ui_template::CoverFace;
using ui_template::Label;
using ui_template::Panel;
using ui_template::Placed;
using ui_template::Stretched;

// The buttons' two tones of the lobby: the world button and the menu's close are the primary
// ones, every other the secondary.
constexpr ui_template::Dress Primary = ui_template::Dress::PrimaryButton;
constexpr ui_template::Dress Secondary = ui_template::Dress::SecondaryButton;

std::string LobbyText(const char* key)
{
    return TextManager::Instance().GetText(key);
}

engine::ui::Text* KeyText(GameObject* parent, const char* key, int size, TextAnchor align = TextAnchor::MiddleCenter)
{
    engine::ui::Text* text = Label(parent, "Text", size, align);
    text->SetText(LobbyText(key));
    return text;
}

/// A button of `T` in the frame of `dress` at `position` from `anchor`, labelled with `key`.
template <class T>
T* HudButton(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
             ui_template::Dress dress, const char* key, int fontSize = 22)
{
    GameObject* o = Placed(name, parent, anchor, position, size);
    ui_template::Dressed(o, dress, true);
    auto* control = o->AddComponent<engine::ui::Button>();
    if (key != nullptr)
        KeyText(o, key, fontSize);
    auto* button = o->AddComponent<T>();
    button->Button = control;
    return button;
}

/// A button of `T` in the secondary frame with the picture `sprite` at its left and the name `key`
/// beside it, as the menu's entries and the lobby's side buttons are.
template <class T>
T* IconHudButton(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                 const std::string& sprite, const char* key, int fontSize, float iconSize = 36.0f, float inset = 8.0f)
{
    T* button = HudButton<T>(name, parent, anchor, position, size, Secondary, nullptr);
    KeyText(ui_template::IconBeside(&button->GameObject(), sprite, iconSize, inset), key, fontSize);
    return button;
}

/// A square top-bar button of `T` at `position` from the top right: `sprite` above the name `key`.
template <class T>
T* IconButton(const char* name, GameObject* topRight, Vector2 position, const char* sprite, const char* key)
{
    T* button = HudButton<T>(name, topRight, {1.0f, 1.0f}, position, {68, 56}, Secondary, nullptr);
    GameObject* o = &button->GameObject();
    ui_template::Picture(Placed("Icon", o, {0.5f, 1.0f}, {0, -1}, {40, 40}), sprite);
    // The name may reach a little past the button's sides (the row leaves 8 px between
    // buttons), so that the longest English name ("Achievements") stands whole.
    KeyText(Placed("Name", o, {0.5f, 0.0f}, {0, 0}, {84, 16}), key, 12);
    return button;
}

void BuildUserInfo(GameObject* topLeft)
{
    GameObject* panel = Placed("UserInfo", topLeft, {0.0f, 1.0f}, {0, 0}, {420, 110});
    ui_template::Dressed(panel, ui_template::Dress::Panel, true);
    auto* open = panel->AddComponent<engine::ui::Button>();
    panel->AddComponent<UILobby_Button_UserInfo>()->Button = open;
    auto* info = panel->AddComponent<UILobbyUserInfo>();
    GameObject* grade = Placed("AccountRankGradeIcon", panel, {0.0f, 0.5f}, {12, 0}, {80, 80});
    info->AccountRankGradeIcon = grade->AddComponent<engine::ui::Image>();
    info->AccountRankGradeIcon->SetRaycastTarget(false);
    // Each number after what it is: "Lv." before the level, the power's caption before it.
    Label(Placed("LevelTitle", panel, {0.0f, 1.0f}, {100, -8}, {36, 36}), "Text", 20, TextAnchor::MiddleLeft)
        ->SetText("Lv.");
    info->UserLevel = Label(Placed("UserLevel", panel, {0.0f, 1.0f}, {136, -8}, {48, 36}), "Text", 24,
                            TextAnchor::MiddleLeft);
    info->UserName = Label(Placed("UserName", panel, {0.0f, 1.0f}, {188, -8}, {222, 36}), "Text", 24,
                           TextAnchor::MiddleLeft);
    KeyText(Placed("PowerTitle", panel, {0.0f, 1.0f}, {100, -46}, {84, 30}), "ui_power", 20, TextAnchor::MiddleLeft);
    info->UserPower = Label(Placed("UserPower", panel, {0.0f, 1.0f}, {184, -46}, {216, 30}), "Text", 22,
                            TextAnchor::MiddleLeft);
    GameObject* exp = Placed("ExpBar", panel, {0.0f, 0.0f}, {100, 12}, {300, 14});
    Panel(exp, Theme::ExpTrack)->SetRaycastTarget(false);
    GameObject* fill = Stretched("Fill", exp);
    Panel(fill, Theme::Gold)->SetRaycastTarget(false);
    auto* scrollbar = exp->AddComponent<engine::ui::Scrollbar>();
    scrollbar->SetHandleRect(&RectTransform::Of(*fill));
    scrollbar->SetInteractable(false);
    info->ExpBar = exp->AddComponent<UIProgressBarBase>();
    GameObject* subscription = Placed("Subscription", panel, {1.0f, 1.0f}, {-8, -8}, {28, 28});
    ui_template::Picture(subscription, "Sprites/lobby_mark_subscription");
    subscription->SetActive(false);
    info->Subscription = subscription;
}

void BuildTopRight(GameObject* topRight, std::vector<engine::Ref<GameObject>>& hideWhenOff)
{
    // The currency bar; the controller of the bars shows it when the opening has played.
    GameObject* currency = Placed("UserCurrency", topRight, {1.0f, 1.0f}, {-100, 0}, {420, 56});
    ui_template::Dressed(currency, ui_template::Dress::Panel);
    BuildUserCurrency(*currency);
    // The mailbox and achievement buttons left of the currency bar, in the same row, each its
    // picture over its name.
    IconButton<UICommonGlobal_Button_Mail>("Button_Mail", topRight, {-536, 0}, "Sprites/lobby_icon_mail",
                                           "ui_lobby_mail");
    IconButton<UICommonGlobal_Button_Achievement>("Button_Achievement", topRight, {-612, 0},
                                                  "Sprites/lobby_icon_achievement", "ui_lobby_achievement");
    HudButton<UILobby_Button_MegaMenu>("Button_Menu", topRight, {1.0f, 1.0f}, {0, 0}, {88, 56}, Secondary,
                                       "ui_lobby_menu");

    // The event indicator: one marker per event kind (4 is not used), its badge over a short
    // name of what the event raises or lowers ("ui_lobby_event_mark_<kind>").
    GameObject* eventUI = Placed("EventInfo", topRight, {1.0f, 1.0f}, {0, -70}, {520, 60});
    auto* eventInfo = topRight->AddComponent<UILobby_EventInfo>();
    eventInfo->EventUI = eventUI;
    auto* eventButton = eventUI->AddComponent<engine::ui::Button>();
    ui_template::Dressed(eventUI, ui_template::Dress::Panel, true);
    eventInfo->EventButtons.push_back(eventButton);
    constexpr float MarkerStep = 51.0f;
    for (int type = 1; type <= 10; ++type)
    {
        const std::string kind = std::to_string(type);
        GameObject* marker = Placed(("Event_" + kind).c_str(), eventUI, {1.0f, 0.5f},
                                    {-4.0f - MarkerStep * static_cast<float>(10 - type), 0}, {MarkerStep, 56});
        ui_template::Picture(Placed("Icon", marker, {0.5f, 1.0f}, {0, -2}, {32, 32}), "Sprites/lobby_event_" + kind);
        Label(Placed("Name", marker, {0.5f, 0.0f}, {0, 2}, {MarkerStep, 18}), "Text", 12, TextAnchor::MiddleCenter)
            ->SetText(LobbyText(("ui_lobby_event_mark_" + kind).c_str()));
        eventInfo->Events.push_back(marker);
    }
    hideWhenOff.push_back(eventUI);
}

/// The lock over a content button, off until the player model says the content is closed: a
/// lock mark with what opens it, and a tap that tells it.
GameObject* ContentLock(GameObject* button, Type_Contents content, engine::Ref<engine::ui::Text>& condition,
                        float conditionHeight = 80.0f)
{
    GameObject* lock = Stretched("ContentsLock", button);
    CoverFace(lock, Theme::Dim, true);
    ui_template::Picture(Placed("LockIcon", lock, {0.0f, 0.5f}, {30, 0}, {40, 40}), "Sprites/icon_lock");
    condition = Label(Placed("Condition", lock, {0.5f, 0.5f}, {24, 0}, {190, conditionHeight}), "Text", 16,
                      TextAnchor::MiddleCenter);
    lock->AddComponent<engine::ui::Button>()->OnClick().AddListener(
        [content] { MessageManager::SendMessage(MessageID::Call_Popup_ShowToast, lobby_lock::ConditionText(content)); });
    lock->SetActive(false);
    return lock;
}

void BuildArenaButtons(GameObject* left)
{
    GameObject* arena = Placed("Button_Arena", left, {0.0f, 0.5f}, {0, 60}, {260, 90});
    ui_template::Dressed(arena, Secondary, true);
    auto* arenaInfo = arena->AddComponent<UILobbyArenaButtonInfo>();
    arenaInfo->NavigationButton = arena->AddComponent<engine::ui::Button>();
    arenaInfo->TitleText = &KeyText(arena, "ui_lobby_arena", 26)->GameObject();
    arenaInfo->ArenaText = &Label(Placed("ArenaText", arena, {0.5f, 0.0f}, {0, 4}, {240, 26}), "Text", 18,
                                  TextAnchor::MiddleCenter)
                                ->GameObject();
    arenaInfo->GradeIcon = Placed("GradeIcon", arena, {0.0f, 0.5f}, {8, 0}, {56, 56});
    GameObject* dim = Stretched("Dim", arena);
    CoverFace(dim, Theme::Dim, true);
    arenaInfo->DimButton = dim->AddComponent<engine::ui::Button>();
    arenaInfo->Dim = dim;
    dim->SetActive(false);
    arenaInfo->ContetnsLockWindow = ContentLock(arena, Type_Contents::PvP, arenaInfo->LockCondition);

    GameObject* arena3 = Placed("Button_Arena3vs3", left, {0.0f, 0.5f}, {0, -40}, {260, 90});
    ui_template::Dressed(arena3, Secondary, true);
    auto* arena3Info = arena3->AddComponent<UILobby3vs3ArenaButtonInfo>();
    // A tap goes to the group arena; the navigation layer checks its lock and first visit.
    arena3->AddComponent<engine::ui::Button>()->OnClick().AddListener(
        [] { MessageManager::SendMessage(MessageID::Call_Navigation_Goto, Type_Navigation::PvP3vs3); });
    arena3Info->TitleText = &KeyText(arena3, "ui_lobby_arena_3vs3", 26)->GameObject();
    arena3Info->GradeIcon = Placed("GradeIcon", arena3, {0.0f, 0.5f}, {8, 0}, {56, 56});
    arena3Info->ContentsLockWindow = ContentLock(arena3, Type_Contents::PvP3vs3, arena3Info->LockCondition);
}

/// The heroine in the middle of the screen, her balloon beside her head.
void BuildHeroine(GameObject& root)
{
    GameObject* characterRoot = Placed("Character", &root, {0.5f, 0.0f}, {60, 0}, {560, 700});
    GameObject* illust = Stretched("Image_Illust", characterRoot);
    auto* image = UICommonIllustImage::AddTo(*illust);
    // The balloon's centre follows this point: at the height of her cheek, far enough to her
    // right that the balloon (420 wide) starts just past her head and leaves her face clear.
    GameObject* anchor = Placed("SpeechCharacterPos", characterRoot, {0.5f, 1.0f}, {330, -230}, {10, 10});

    GameObject* speechRoot = Placed("SpeechRoot", &root, {0.5f, 0.5f}, {0, 0}, {10, 10});
    GameObject* balloonObject = Placed("SpeechBalloon", speechRoot, {0.5f, 0.5f}, {0, 0}, {420, 130});
    balloonObject->AddComponent<engine::ui::Image>()->SetColor(Theme::Balloon);
    auto* balloon = balloonObject->AddComponent<UILobby_SpeechBalloon>();
    balloon->SpeechButton = balloonObject->AddComponent<engine::ui::Button>();
    GameObject* speech = Placed("Speech", balloonObject, {0.5f, 0.5f}, {0, 0}, {390, 110});
    balloon->Speech = Label(speech, "Text", 24, TextAnchor::MiddleCenter);
    balloon->Speech->SetColor(Theme::BalloonText);

    auto* character = root.AddComponent<UILobbyCharacter>();
    character->SpeechBalloon = balloon;
    character->CharacterImage = image;
    character->CharacterRoot = characterRoot;
    character->SpeechCharacterPos = anchor;
    character->SpeechRoot = speechRoot;
}

void BuildMegaMenu(GameObject& root)
{
    GameObject* menu = Stretched("MegaMenu", &root);
    auto* mega = menu->AddComponent<UIMegaMenu>();
    GameObject* window = Stretched("Window", menu);
    Panel(window, Theme::Shade(0.75f));
    mega->Window = window;
    // Our content's navigation targets, in menu order.
    const std::pair<const char*, Type_Navigation> entries[] = {
        {"ui_lobby_world", Type_Navigation::World},   {"ui_lobby_heroines", Type_Navigation::TavrinManagement},
        {"ui_lobby_story", Type_Navigation::Story},   {"ui_lobby_team", Type_Navigation::Team},
        {"ui_lobby_notice", Type_Navigation::Notice}, {"ui_lobby_help", Type_Navigation::Help},
        {"option_title", Type_Navigation::Setting},
        {"ui_lobby_collection", Type_Navigation::Collection},
        {"ui_research_heraldry", Type_Navigation::Research},
        {"ui_lobby_gacha", Type_Navigation::Gacha},
        {"ui_lobby_recruit", Type_Navigation::TavrinProduction},
        {"ui_lobby_shop", Type_Navigation::Shop},
        {"ui_lobby_season_pass", Type_Navigation::VeltraPath},
        {"ui_lobby_guild", Type_Navigation::Guild},
    };
    // Two columns, filled top to bottom, the left one first; the close button below them.
    constexpr int Rows = (static_cast<int>(std::size(entries)) + 1) / 2;
    constexpr float Top = 260.0f; // seven rows and the close button fit the screen
    constexpr float Step = 80.0f;
    int index = 0;
    for (const auto& [key, target] : entries)
    {
        const std::string name = "Menu_" + std::string(EnumToString(target));
        const float x = index < Rows ? -200.0f : 200.0f;
        const float y = Top - Step * static_cast<float>(index % Rows);
        // Each entry its icon beside its name.
        auto* entry = IconHudButton<UIMegaMenu_Button>(name.c_str(), window, {0.5f, 0.5f}, {x, y}, {360, 64},
                                                       "Sprites/lobby_menu_" + std::string(EnumToString(target)),
                                                       key, 26, 48.0f, 12.0f);
        entry->Type = UIMegaMenu_Button::ButtonType::Navigation;
        entry->Navigation = target;
        if (target == Type_Navigation::Guild)
        {
            entry->LockContent = Type_Contents::Guild;
            entry->Lock = ContentLock(&entry->GameObject(), Type_Contents::Guild, entry->LockCondition, 56.0f);
        }
        ++index;
    }
    HudButton<UIMegaMenu_Button>("Menu_Close", window, {0.5f, 0.5f}, {0, Top - Step * Rows - 20.0f}, {200, 56}, Primary,
                                 "ui_lobby_menu_close", 24)
        ->Type = UIMegaMenu_Button::ButtonType::Close;
}

void BuildLobby(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    GameObject* background = Stretched("Background", &root);
    Panel(background, engine::Color::Clear())->SetRaycastTarget(false);

    auto* direction = root.AddComponent<UIDirection_Lobby>();
    // Answers the arena button's season questions.
    root.AddComponent<BattlePvPSeasonChecker>();
    // Answer the world map's maze and tower buttons and the lobby screens of those modes. The
    // lobby scene re-syncs at each showing of this screen, so the clocks re-sync only when a
    // season turns while the screen is open.
    root.AddComponent<MazeSeasonChecker>()->ResyncOnFirstDates = false;
    root.AddComponent<TowerSeasonChecker>()->ResyncOnFirstDates = false;
    std::vector<engine::Ref<GameObject>> hideWhenOff;

    BuildHeroine(root);

    GameObject* topLeft = Placed("TopLeft", &root, {0.0f, 1.0f}, {16, -16}, {460, 130});
    BuildUserInfo(topLeft);
    GameObject* topRight = Placed("TopRight", &root, {1.0f, 1.0f}, {-16, -16}, {640, 130});
    BuildTopRight(topRight, hideWhenOff);

    // The world button is the right-hand group; scripts press it by its name.
    GameObject* world = Placed("Button_World", &root, {1.0f, 0.0f}, {-24, 24}, {300, 180});
    ui_template::Dressed(world, Primary, true);
    KeyText(world, "ui_lobby_world", 36);
    auto* worldArea = world->AddComponent<UILobbyWorldAreaButtons>();
    engine::Ref<UILobbyWorldAreaButtons> area = worldArea;
    world->AddComponent<engine::ui::Button>()->OnClick().AddListener([area] {
        if (area)
            area->OnClickArea(1);
    });

    GameObject* left = Placed("Left", &root, {0.0f, 0.5f}, {16, 0}, {280, 320});
    BuildArenaButtons(left);
    IconHudButton<UILobby_Button_Event>("Button_Event", left, {0.0f, 0.5f}, {0, -130}, {126, 56},
                                        "Sprites/lobby_button_event", "ui_lobby_event", 20);
    IconHudButton<UILobby_Button_HideUI>("Button_HideUI", left, {0.0f, 0.5f}, {134, -130}, {126, 56},
                                         "Sprites/lobby_button_hide", "ui_lobby_hide_ui", 20);
    // The lobby customisation: heroine, wallpaper, music and placement.
    IconHudButton<UILobby_Button_ChangeBack>("Button_ChangeBack", left, {0.0f, 0.5f}, {0, -194}, {260, 56},
                                             "Sprites/lobby_button_customise", "ui_lobby_change_open", 22);

    // The settings button is the bottom-left group; scripts press it by its name.
    GameObject* setting = &IconHudButton<UILobby_Button_Setting>("Button_Setting", &root, {0.0f, 0.0f}, {24, 24},
                                                                  {200, 56}, "Sprites/lobby_menu_Setting",
                                                                  "option_title", 22)
                               ->GameObject();

    // Shown while the HUD is away.
    auto* showUI = HudButton<UILobby_Button_ShowUI>("Button_ShowUI", &root, {1.0f, 0.0f}, {-24, 24}, {160, 56},
                                                    Secondary, "ui_lobby_show_ui");
    showUI->GameObject().SetActive(false);
    root.AddComponent<UILobbyUIOnOff>()->OnButton = &showUI->GameObject();

    // The banner strip and the exchange, promotion and first-purchase buttons.
    BuildLobbyExtras(root, *topLeft);

    BuildMegaMenu(root);

    direction->TopLeft = topLeft;
    direction->TopRight = topRight;
    direction->Right = world;
    direction->Left = left;
    direction->BottomLeft = setting;
    direction->HideWhenDeactiveObjects = std::move(hideWhenOff);
    direction->RecordPositions();
}

} // namespace

void RegisterLobbyTemplates()
{
    engine::Templates::Register("UI/" + std::string(UILoader::LobbyWindow), BuildLobby);
    RegisterLobbyExtrasTemplates();
    RegisterLobbyBackgroundTemplates();
    RegisterLobbyChangeTemplates();
}
