#include "modes/WorldTemplates.h"

#include <string>

#include "core/Type_Navigation.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/kit/WidgetParts.h"
#include "modes/UISearchStatus_List_World.h"
#include "modes/UIWorldWindow.h"
#include "modes/UIWorld_Button_EventDungeon.h"
#include "modes/UIWorld_Site.h"
#include "modes/UIWorld_TabControl.h"
#include "modes/UIWorld_Button_Adventure.h"
#include "modes/UIWorld_Button_Maze.h"
#include "modes/UIWorld_Button_Reward.h"
#include "modes/UIWorld_Button_SearchStatus.h"
#include "modes/UIWorld_Button_Site.h"
#include "modes/UIWorld_Button_Tower.h"
#include "stage/UIFastMission.h"
#include "ui/UICommonNaviation_Button.h"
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

constexpr engine::Color LockedColor = Theme::WithAlpha(Theme::WorldLocked, 0.78f);
constexpr int32_t StorySites = 8;
constexpr int32_t SearchCards = 8;
constexpr int32_t Factions = 6;
constexpr Vector2 SiteSize{250, 72};

std::string Text(const char* key)
{
    return TextManager::Instance().GetText(key);
}

/// Where site k (world k + 1) stands: rows of three from the middle down; world 1 sits where
/// the tutorial's spot on it expects it. The tower and maze buttons take the right edge beside
/// the third column, the daily dungeons a row under the sites, the back and quick battle
/// buttons the bottom corners: nothing overlaps.
Vector2 SitePosition(int32_t k)
{
    return {-300.0f + 300.0f * static_cast<float>(k % 3), 60.0f - 100.0f * static_cast<float>(k / 3)};
}

/// One face of a site: the world icon, its name and its level.
GameObject* SiteFace(const char* name, GameObject* site, UIWorld_Site* component, bool locked)
{
    GameObject* face = Stretched(name, site);
    CoverFace(face, locked ? LockedColor : Theme::Panel);
    auto* icon = Picture(Placed(locked ? "DisableSiteIcon" : "EnableSiteIcon", face, {0, 0.5f}, {6, 0}, {60, 60}), "");
    if (locked)
        component->DisableSiteIcon = icon;
    else
        component->EnableSiteIcon = icon;
    // The name keeps clear of the faction mark in the top-right corner, on one line: the
    // longest ("3. Ember Highlands") fits at this size.
    component->Name.emplace_back(TextAt("Name", face, {0, 1}, {72, -6}, {144, 30}, 15, TextAnchor::MiddleLeft));
    component->Level.emplace_back(TextAt("Level", face, {0, 0}, {72, 6}, {26, 24}, 15, TextAnchor::MiddleLeft));
    return face;
}

void BuildSite(GameObject* group, int32_t k)
{
    const int32_t worldID = k + 1;
    const std::string name = "World_" + std::to_string(worldID);
    GameObject* o = Placed(name.c_str(), group, {0.5f, 0.5f}, SitePosition(k), SiteSize);
    ButtonFace(o, Theme::Gold);
    auto* site = o->AddComponent<UIWorld_Site>();
    site->SiteID = worldID;
    auto* enter = o->AddComponent<UIWorld_Button_Site>();
    enter->Button = o->AddComponent<engine::ui::Button>();
    enter->Site = site;
    site->EnterButton = enter;
    for (int32_t faction = 1; faction <= Factions; ++faction)
        site->AffiliationMark.push_back(
            GameUtil::GetContentIconName(Type_ContentResources::Affiliation, faction).value_or(std::string()));

    site->Enable = SiteFace("Enable", o, site, false);
    // The world's exploration progress, a bare percentage, beside its caption on the open face.
    site->SearchPercent = TextAt("SearchPercent", site->Enable.Get(), {1, 0}, {-6, 6}, {44, 24}, 15,
                                 TextAnchor::MiddleRight);
    TextAt("SearchPercentCaption", site->Enable.Get(), {1, 0}, {-52, 6}, {100, 24}, 12, TextAnchor::MiddleRight)
        ->SetText(Text("ui_searchpercent"));
    GameObject* disable = SiteFace("Disable", o, site, true);
    site->Disable = disable;
    Picture(Placed("Lock", disable, {1, 0}, {-6, 6}, {28, 28}), "Sprites/icon_lock");
    // The locked face takes the taps over the whole site and explains the lock.
    GameObject* lock = Stretched("Button_Lock", disable);
    Fill(lock, engine::Color::Clear(), true);
    engine::Ref<UIWorld_Site> ref = site;
    lock->AddComponent<engine::ui::Button>()->OnClick().AddListener([ref] {
        if (ref)
            ref->OnClickLock();
    });
    disable->SetActive(false);
    site->Mark = Picture(Placed("Mark", o, {1, 1}, {-4, -4}, {26, 26}), "");
}

GameObject* Marker(GameObject* button)
{
    GameObject* marker = Placed("Marker", button, {0.5f, 0}, {0, -2}, {180, 6});
    Fill(marker, Theme::Gold);
    return marker;
}

void BuildAdventure(GameObject* root, GameObject* group)
{
    // The sites and the picker stand on the root, where the play-through scripts and the
    // tutorial's spot find them; the exploration face covers them.
    for (int32_t k = 0; k < StorySites; ++k)
        BuildSite(root, k);

    // The event world: shown only within its period.
    auto* event = ButtonAt<UIWorld_Button_EventDungeon>("World_100", group, {0.5f, 0.5f}, SitePosition(StorySites),
                                                        SiteSize);
    GameObject* window = Stretched("Window", &event->GameObject());
    ButtonFace(window, Theme::PrimaryButton, false);
    Label(window, "Text", 20, TextAnchor::MiddleCenter)->SetText(Text("local_name_event_world"));
    event->Window = window;

    const auto season = [&](auto* button, const char* label) {
        Label(&button->GameObject(), "Text", 20, TextAnchor::MiddleCenter)->SetText(Text(label));
        GameObject* close = Stretched("Close", &button->GameObject());
        CoverFace(close, Theme::Dim);
        // The lock stands in the top left corner, clear of the centred name; while the mode is
        // not open yet its condition reads under the button, as the lobby's locked contents do.
        Picture(Placed("Lock", close, {0, 1}, {6, -6}, {28, 28}), "Sprites/icon_lock");
        engine::ui::Text* condition =
            Label(Placed("Condition", close, {1, 0}, {0, -24}, {260, 22}), "Text", 14, TextAnchor::MiddleRight);
        close->SetActive(false);
        button->Close = close;
        button->Condition = condition;
    };
    season(ButtonAt<UIWorld_Button_Tower>("Button_Tower", group, {1, 0.5f}, {-20, 60}, {170, 72}, Theme::Slate),
           "content_name_20");
    season(ButtonAt<UIWorld_Button_Maze>("Button_Maze", group, {1, 0.5f}, {-20, -40}, {170, 72}, Theme::Slate),
           "content_name_13");

    const struct
    {
        const char* name;
        Type_Navigation target;
        const char* label;
    } dungeons[] = {{"Button_Dungeon_Ether", Type_Navigation::World_Dungeon_Ether, "ui_dailydungeon_mine"},
                    {"Button_Dungeon_Treasure", Type_Navigation::World_Dungeon_Treasure, "ui_dailydungeon_treasure"},
                    {"Button_Dungeon_Fountain", Type_Navigation::World_Dungeon_Fountain, "ui_dailydungeon_fountain"}};
    float x = -300.0f;
    for (const auto& d : dungeons)
    {
        auto* b = LabelButton<UICommonNaviation_Button>(d.name, group, {0.5f, 0.5f}, {x, -230}, {200, 56}, Theme::Slate,
                                                        Text(d.label), 20);
        b->Navigation = d.target;
        x += 300.0f;
    }

    // The quick battle picker, over the map; closing it comes back here.
    GameObject* picker = Placed("Button_FastMission", root, {1, 0}, {-20, 20}, {220, 56});
    ButtonFace(picker, Theme::PrimaryButton);
    Label(picker, "Text", 22, TextAnchor::MiddleCenter)->SetText(Text("ui_fast_mission"));
    engine::Ref<GameObject> self = root;
    picker->AddComponent<engine::ui::Button>()->OnClick().AddListener([self] {
        if (self)
            if (auto* window = self->GetComponent<UIWorldWindow>())
                window->SendMessage(MessageID::Call_UI_Push, std::string(UIFastMission_List::WindowName));
    });
}

/// One face of a search card: a clickable strip across the card's foot that calls `f`.
GameObject* CardFace(const char* name, GameObject* card, UIWorld_SearchSite* site, void (UIWorld_SearchSite::*f)(),
                     engine::Color color, const char* label)
{
    GameObject* face = Placed(name, card, {0.5f, 0}, {0, 8}, {244, 40});
    CoverFace(face, color, true);
    Label(face, "Text", 18, TextAnchor::MiddleCenter)->SetText(Text(label));
    engine::Ref<UIWorld_SearchSite> ref = site;
    face->AddComponent<engine::ui::Button>()->OnClick().AddListener([ref, f] {
        if (auto* s = ref.Get())
            (s->*f)();
    });
    face->SetActive(false);
    return face;
}

UIWorld_SearchSite* BuildSearchCard(GameObject* group, int32_t k)
{
    const std::string name = "SearchSite_" + std::to_string(k);
    GameObject* card = Placed(name.c_str(), group, {0.5f, 0.5f},
                              {-450.0f + 300.0f * static_cast<float>(k % 4), 80.0f - 170.0f * static_cast<float>(k / 4)},
                              {260, 150});
    PanelFace(card, Theme::Panel, true);
    auto* site = card->AddComponent<UIWorld_SearchSite>();
    site->Colors_Text = {Theme::SiteText, Theme::SiteTextDim};
    for (int32_t faction = 1; faction <= 4; ++faction)
        site->Sprites_Emblem.push_back(
            GameUtil::GetContentIconName(Type_ContentResources::Affiliation, faction).value_or(std::string()));
    site->Sprites_Emblem.resize(4);
    site->Sprites_Emblem.push_back(UIWorld_SearchSite::LockedEmblemIcon);
    site->Image_Mark = Picture(Placed("Image_Mark", card, {0, 1}, {8, -8}, {30, 30}), "");
    site->TMP_Name = TextAt("TMP_Name", card, {0, 1}, {44, -6}, {170, 34}, 17);
    site->TMP_Percent = TextAt("TMP_Percent", card, {1, 1}, {-8, -6}, {64, 34}, 18, TextAnchor::MiddleRight);
    site->TMP_Status = TextAt("TMP_Status", card, {0.5f, 1}, {0, -44}, {240, 28}, 18, TextAnchor::MiddleCenter);
    site->TMP_Time = TextAt("TMP_Time", card, {0.5f, 1}, {0, -72}, {240, 28}, 20, TextAnchor::MiddleCenter);
    site->Search = CardFace("Search", card, site, &UIWorld_SearchSite::OnClickSearch, Theme::Slate, "ui_search_card_search");
    site->ImmediComplete = CardFace("ImmediComplete", card, site, &UIWorld_SearchSite::OnClickImmediComplete, Theme::PrimaryButton,
                                    "ui_immediate_commit");
    site->Complete = CardFace("Complete", card, site, &UIWorld_SearchSite::OnClickComplete, Theme::PrimaryButton,
                              "ui_search_card_complete");
    GameObject* lock = CardFace("Lock", card, site, &UIWorld_SearchSite::OnClickLock, Theme::Dim, "ui_search_impossible");
    Picture(Placed("Icon", lock, {0, 0.5f}, {8, 0}, {26, 26}), "Sprites/icon_lock");
    site->Lock = lock;
    // A world without Beginner stages is never drawn past its name: it stays on this face.
    lock->SetActive(true);
    site->TMP_Status->SetText(Text("ui_search_impossible"));
    site->TMP_Status->SetColor(site->Colors_Text[1]);
    return site;
}

void BuildSearch(UIWorld_TabControl* tabs, GameObject* group)
{
    // Opaque, and taking the taps, over the adventure face's sites.
    Picture(group, "UIResource/stage_lobby_bg_world_02", true);
    tabs->TMP_SearchCount = TextAt("TMP_SearchCount", group, {0.5f, 1}, {0, -120}, {400, 36}, 22,
                                   TextAnchor::MiddleCenter);
    for (int32_t k = 0; k < SearchCards; ++k)
        tabs->Sites.emplace_back(BuildSearchCard(group, k));
    LabelButton<UIWorld_Button_Reward>("Button_Reward", group, {1, 0}, {-130, 40}, {220, 56}, Theme::PrimaryButton,
                                       Text("ui_search_reward"), 20);
    // The status window: every world's search and the buildings' rewards on one page.
    GameObject* status = Placed("Button_StatusList", group, {1, 0}, {-370, 40}, {220, 56});
    ButtonFace(status, Theme::Slate);
    Label(status, "Text", 20, TextAnchor::MiddleCenter)->SetText(Text("ui_search_status"));
    engine::Ref<GameObject> window = &tabs->GameObject();
    status->AddComponent<engine::ui::Button>()->OnClick().AddListener([window] {
        if (window)
            if (auto* w = window->GetComponent<UIWorldWindow>())
                w->SendMessage(MessageID::Call_UI_Push, std::string(UISearchStatus_List_World::WindowName));
    });
}

void BuildWorld(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    root.AddComponent<UIWindowBase>();
    Picture(Stretched("Background", &root), "UIResource/stage_lobby_bg_world_02");
    root.AddComponent<UIWorldWindow>();
    auto* tabs = root.AddComponent<UIWorld_TabControl>();

    GameObject* adventureGroup = Stretched("AdventureGroup", &root);
    tabs->AdventureGroup = adventureGroup;
    BuildAdventure(&root, adventureGroup);
    GameObject* searchGroup = Stretched("SearchGroup", &root);
    tabs->SearchGroup = searchGroup;
    BuildSearch(tabs, searchGroup);
    auto* adventure = LabelButton<UIWorld_Button_Adventure>("Button_Adventure", &root, {0.5f, 1}, {-110, -40},
                                                            {200, 56}, Theme::Slate, Text("ui_battle"), 22);
    tabs->Stage = Marker(&adventure->GameObject());
    auto* search = LabelButton<UIWorld_Button_SearchStatus>("Button_SearchStatus", &root, {0.5f, 1}, {110, -40},
                                                            {200, 56}, Theme::Slate, Text("ui_search"), 22);
    tabs->Search = Marker(&search->GameObject());

    // The adventure face comes first.
    tabs->Search->SetActive(false);
    searchGroup->SetActive(false);

    BackButton(root);
}

} // namespace

void RegisterWorldTemplates()
{
    engine::Templates::Register("UI/" + std::string(UIWorldWindow::WindowName), BuildWorld);
}
