/*
 * Adds the arena's own objects to a battle scene and builds the canvas tree that holds the loader.
 * Install only stores a callback, which does its work when it is handed a scene's parts, while
 * InstallCurtainHost builds under the given root at once.
 */
#include "pvp/PvPInstaller.h"

#include "battle/BattlePvPScene.h"
#include "battle/BattleScenes.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Canvas.h"
#include "pvp/BattlePvPSeasonChecker.h"
#include "pvp/PvPBattleHud.h"
#include "pvp/PvPTemplates.h"
#include "ui/UIGlobalCanvas.h"
#include "ui/UILoader.h"
#include "ui/kit/UITemplateParts.h"

namespace
{

void AddRoundBanner(engine::GameObject& root)
{
    // Registration has to come before the Instantiate below, which finds the banner by its
    // template name.
    RegisterPvP3vs3BattleTemplates();
    engine::GameObject* canvas = ui_template::Stretched("UIPvP3vs3BattleWinInfoCanvas", &root);
    canvas->AddComponent<engine::ui::Canvas>();
    // The match's result shows its own round marks.
    canvas->AddComponent<PvPBattleHudCover>();
    engine::Templates::Instantiate("UI/UIPvP3vs3BattleWinInfo", canvas);
}

} // namespace

namespace PvPInstaller
{

void Install()
{
    BattleScenes::SetInstaller("pvp", [](BattleSceneParts& parts) {
        // Battles without an arena scene get none of these additions.
        if (parts.PvPScene == nullptr)
            return;
        parts.PvPScene->GameObject().AddComponent<BattlePvPSeasonChecker>()->SetAutoMaintenanceCheck(true);
        PvPBattleHud::Build(*parts.Root);
        // The marks of a 3v3 match's rounds already fought, over the battle.
        if (parts.Root != nullptr)
            AddRoundBanner(*parts.Root);
    });
}

void InstallCurtainHost(engine::GameObject& root)
{
    RegisterPvPBattleTemplates();
    engine::GameObject* canvas = ui_template::Stretched("UIRoot", &root);
    canvas->AddComponent<engine::ui::Canvas>();
    ui_template::Stretched("UILoader", canvas)->AddComponent<UILoader>();
    engine::GameObject* global = ui_template::Stretched("UIGlobalCanvas", canvas);
    // The right side of an assignment is evaluated first, so the TopUIPlace object exists before
    // the UIGlobalCanvas component is added.
    global->AddComponent<UIGlobalCanvas>()->TopUIPlace = ui_template::Stretched("TopUIPlace", global);
}

} // namespace PvPInstaller
