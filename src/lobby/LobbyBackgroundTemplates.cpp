/*
 * Builds the object trees of the lobby wallpapers in code and registers each builder under a
 * template name. Small helpers make a positioned child, give it a sized and ordered renderer, or
 * assemble a picture part with its two renderers. A wallpaper builder lays out the Background
 * child first and then adds the wallpaper component to the root with its hours and, where used,
 * cloud speeds and night objects. Child order matters, because the parts find their renderers and
 * clouds by child index.
 */
#include "lobby/LobbyBackgroundTemplates.h"

#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "lobby/LobbyBackgroundObjectCat.h"
#include "lobby/LobbyBackgroundObjectCloud.h"
#include "lobby/LobbyBackgroundObjectReflection.h"
#include "lobby/LobbyBackgroundObjectSprite.h"
#include "lobby/LobbyBackgroundObjectSunMoon.h"
#include "lobby/LobbyBackground_01.h"
#include "lobby/LobbyBackground_02.h"
#include "lobby/LobbyBackground_Beach.h"
#include "lobby/RandomFadeInOut.h"

namespace
{

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// The wallpaper camera shows 12.8 x 7.2 units over the 1280 x 720 reference screen.
constexpr Vector2 WallpaperScreen{12.8f, 7.2f};
constexpr const char* WallpaperImages = "LobbyBackgrounds/Images/";

GameObject* WallpaperChild(const char* name, GameObject* parent, Vector3 position)
{
    GameObject* o = GameObject::Create(name, parent);
    o->Transform().SetLocalPosition(position);
    return o;
}

// An empty sprite name leaves the renderer without a picture, which suits the two-renderer parts:
// they set their own sprite for each period.
engine::SpriteRenderer* WallpaperRenderer(GameObject* o, Vector2 size, int order, const std::string& sprite = {})
{
    auto* renderer = o->AddComponent<engine::SpriteRenderer>();
    renderer->SetSize(size);
    renderer->SetSortingOrder(order);
    if (!sprite.empty())
        renderer->SetSprite(WallpaperImages + sprite);
    return renderer;
}

/// A part of kind T over two renderers (children 0 and 1, made before the part takes them).
template <class T>
T* WallpaperPicturePart(const char* name, GameObject* parent, Vector3 position, Vector2 size, int order)
{
    GameObject* o = WallpaperChild(name, parent, position);
    WallpaperRenderer(WallpaperChild("Renderer1", o, {}), size, order);
    // One order higher than the first, so a part takes up two orders: the sky uses 0 and 1, the
    // hills 5 and 6.
    WallpaperRenderer(WallpaperChild("Renderer2", o, {}), size, order + 1);
    return o->AddComponent<T>();
}

void WallpaperCloud(const char* name, GameObject* parent, int32_t index, float y, float firstX, float secondX,
           const char* sprite, Vector2 size)
{
    GameObject* o = WallpaperChild(name, parent, {0, y, 0});
    WallpaperRenderer(WallpaperChild("Cloud1", o, {firstX, 0, 0}), size, 3, sprite);
    WallpaperRenderer(WallpaperChild("Cloud2", o, {secondX, 0.3f, 0}), size, 3, sprite);
    // The index picks the entry of the wallpaper's CloudDurationList, so each index used needs one
    // there.
    o->AddComponent<LobbyBackgroundObjectCloud>()->Index = index;
}

void WallpaperCat(GameObject* parent, Vector3 position)
{
    auto* cat = WallpaperPicturePart<LobbyBackgroundObjectCat>("Cat", parent, position, {0.96f, 0.96f}, 8);
    cat->AfternoonImageNameList = {"lobby_cat_sit", "lobby_cat_lie", "lobby_cat_stretch"};
    // Two night poses for three afternoon ones: the stretching cat curls up at night.
    cat->NightImageNameList = {"lobby_cat_sit_night", "lobby_cat_lie_night"};
    cat->CrossFade = true;
}

/// The five-period meadow: sky, sun and moon, clouds, hills, a river and the cat.
void BuildMeadow(GameObject& root)
{
    GameObject* background = WallpaperChild("Background", &root, {});
    auto* sky = WallpaperPicturePart<LobbyBackgroundObjectSprite>("Sky", background, {}, WallpaperScreen, 0);
    // Indexed by period number, 0 to 4, so the names must stay in the order dawn, morning,
    // afternoon, evening, night.
    sky->ImageNameList = {"lobby_sky_dawn", "lobby_sky_morning", "lobby_sky_afternoon", "lobby_sky_evening",
                          "lobby_sky_night"};
    sky->CrossFade = true;

    GameObject* stars = WallpaperChild("Stars", background, {0, 1.8f, 0});
    // Half the screen's height is 3.6, centred at 1.8, so the stars fill the top half, from 0 to
    // 3.6. Order 2 lies over the sky and sun and under the clouds at 3.
    WallpaperRenderer(stars, {WallpaperScreen.x, WallpaperScreen.y / 2}, 2, "lobby_stars");
    auto* twinkle = stars->AddComponent<RandomFadeInOut>();
    twinkle->Min = 0.4f;
    twinkle->DurationMin = 1.5f;
    twinkle->DurationMax = 3.0f;
    GameObject* risingStars = WallpaperChild("StarsRising", background, {0, 1.8f, 0});
    // This second copy has no flicker and starts at half alpha.
    WallpaperRenderer(risingStars, {WallpaperScreen.x, WallpaperScreen.y / 2}, 2, "lobby_stars")->SetAlpha(0.5f);

    // The wheel's centre is at -3.2 and its arms are 5 long: at angle 0, midnight, the moon is at
    // the top, at 1.8, and the sun at -8.2, below the screen's edge at -3.6.
    GameObject* wheel = WallpaperChild("SunMoon", background, {0, -3.2f, 0});
    WallpaperRenderer(WallpaperChild("Sun", wheel, {0, -5.0f, 0}), {0.96f, 0.96f}, 1, "lobby_sun");
    WallpaperRenderer(WallpaperChild("Moon", wheel, {0, 5.0f, 0}), {0.8f, 0.8f}, 1, "lobby_moon");
    auto* sunMoon = wheel->AddComponent<LobbyBackgroundObjectSunMoon>();
    sunMoon->Sun = wheel->GetChild(0);
    sunMoon->Moon = wheel->GetChild(1);
    // The sun rides above the hills from six to six; the moon from twenty past four.
    sunMoon->HideSun = -270.0f;
    // The angle is hour / 24 * -360: 6 gives -90 and 18 gives -270.
    sunMoon->ShowSun = -90.0f;
    sunMoon->HideMoon = -360.0f;
    // 245 / 360 * 24 is 16.33, so the moon appears at 16:20 and goes at midnight, at -360.
    sunMoon->ShowMoon = -245.0f;

    WallpaperCloud("Clouds", background, 0, 2.4f, -3.0f, 9.0f, "lobby_cloud_a", {1.6f, 0.8f});
    WallpaperCloud("CloudsHigh", background, 1, 3.0f, 2.0f, 12.0f, "lobby_cloud_b", {1.2f, 0.6f});

    auto* hills = WallpaperPicturePart<LobbyBackgroundObjectSprite>("Hills", background, {0, -1.8f, 0},
                                                           {WallpaperScreen.x, WallpaperScreen.y / 2}, 5);
    hills->ImageNameList = {"lobby_hills_night", "lobby_hills_day", "lobby_hills_day", "lobby_hills_day",
                            "lobby_hills_night"};
    auto* river = WallpaperPicturePart<LobbyBackgroundObjectSprite>("River", background, {0, -3.3f, 0}, {WallpaperScreen.x, 0.6f}, 6);
    river->ImageNameList = {"lobby_river_night", "lobby_river_day", "lobby_river_day", "lobby_river_day",
                            "lobby_river_night"};
    // The reflection looks for a renderer on its own object, so it goes on Renderer1 and not on
    // the river object, which has none.
    river->GameObject().GetChild(0)->AddComponent<LobbyBackgroundObjectReflection>();
    WallpaperCat(background, {3.6f, -2.3f, 0});

    auto* wallpaper = root.AddComponent<LobbyBackground_01>();
    wallpaper->CloudDurationList = {0.3f, 0.5f};
    wallpaper->DawnTime = 4;
    wallpaper->MorningTime = 7;
    wallpaper->AfternoonTime = 11;
    // Hour 17 gives -255, inside both windows set above, so the sun and moon both show in the
    // evening; with an hour before 16:20 the moon would not.
    wallpaper->EveningTime = 17;
    wallpaper->NightTime = 20;
    wallpaper->Night = {stars};
    wallpaper->EveningToNight = {risingStars};
    wallpaper->FromNight = {risingStars};
}

/// The two-period town: the lamps come on at night.
void BuildTown(GameObject& root)
{
    GameObject* background = WallpaperChild("Background", &root, {});
    auto* sky = WallpaperPicturePart<LobbyBackgroundObjectSprite>("Sky", background, {}, WallpaperScreen, 0);
    // Only afternoon (2) and night (4) have pictures; changing to a period with an empty name
    // fades the part out.
    sky->ImageNameList = {"", "", "lobby_town_sky_afternoon", "", "lobby_town_sky_night"};
    sky->CrossFade = true;
    WallpaperCloud("Clouds", background, 0, 2.5f, -2.0f, 10.0f, "lobby_town_cloud", {1.4f, 0.7f});
    auto* town = WallpaperPicturePart<LobbyBackgroundObjectSprite>("Town", background, {0, -1.8f, 0},
                                                          {WallpaperScreen.x, WallpaperScreen.y / 2}, 5);
    town->ImageNameList = {"", "", "lobby_town_day", "", "lobby_town_night"};
    WallpaperCat(background, {-4.2f, -2.6f, 0});
    GameObject* lamps = WallpaperChild("Lamps", background, {0, 0.6f, 0});
    WallpaperRenderer(lamps, {WallpaperScreen.x, WallpaperScreen.y / 2}, 2, "lobby_stars");
    // The defaults stand: alpha between 0 and 1, one second a fade, no delay.
    lamps->AddComponent<RandomFadeInOut>();

    auto* wallpaper = root.AddComponent<LobbyBackground_02>();
    wallpaper->CloudDurationList = {0.4f};
    wallpaper->AfternoonTime = 6;
    wallpaper->NightTime = 18;
    wallpaper->Night = {lamps};
}

/// The seasonal beach: a whole picture per period.
void BuildBeach(GameObject& root)
{
    // No picture is built here: each period's scene is a template of its own, registered below.
    WallpaperChild("Background", &root, {});
    auto* wallpaper = root.AddComponent<LobbyBackground_Beach>();
    wallpaper->AfternoonTime = 6;
    wallpaper->NightTime = 18;
}

void WallpaperBeachScene(GameObject& root, const char* sprite)
{
    // The renderer sits on the scene's root itself and fills the whole 12.8 x 7.2 view.
    WallpaperRenderer(&root, WallpaperScreen, 0, sprite);
}

} // namespace

void RegisterLobbyBackgroundTemplates()
{
    const std::string folder = "LobbyBackgrounds/";
    engine::Templates::Register(folder + "LobbyBackground_01", BuildMeadow);
    // Shares its builder with the name above, so a change to BuildMeadow shows in both.
    engine::Templates::Register(folder + "wallpaper_sunrise", BuildMeadow);
    engine::Templates::Register(folder + "wallpaper_starlight", BuildTown);
    engine::Templates::Register(folder + "wallpaper_festival", BuildBeach);
    // The lambda supplies the sprite name, since a registered builder is given only the root.
    engine::Templates::Register(folder + "LobbyBackground_BeachAfternoon",
                                [](GameObject& root) { WallpaperBeachScene(root, "lobby_beach_afternoon"); });
    engine::Templates::Register(folder + "LobbyBackground_BeachNight",
                                [](GameObject& root) { WallpaperBeachScene(root, "lobby_beach_night"); });
}
