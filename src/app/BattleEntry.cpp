#include "app/BattleEntry.h"

#ifdef GC_DEV_TOOLS

#include <cstdio>
#include <string>

#include "app/ClientOptions.h"
#include "battle/cards/graph/BattleCharacterAppearDirectionController.h"
#include "battle/testing/HeadlessBattle.h"
#include "boot/resources/AssetBundleManager.h"
#include "boot/resources/ResourceLoad.h"
#include "battle/view/BattleViewInstaller.h"
#include "battle/view/fx/DataManager_CharacterFx.h"
#include "engine/GameObject.h"
#include "core/LogManager.h"
#include "core/game/TextManager.h"
#include "tables/Table_Manager.h"

int RunBattleEntry(engine::Engine& engine, const ClientOptions& options)
{
    std::optional<HeadlessBattle::Options> battle = HeadlessBattle::ParseBattle(options.battle);
    if (!battle)
    {
        std::fprintf(stderr, "game-client: --battle needs stage:<id>, story:<id>, pvp, pvp3v3 or maze:<floor>, not %s\n",
                     options.battle.c_str());
        return 2;
    }
    battle->seed = options.seed;
    if (options.frames)
        battle->maxFrames = *options.frames;
    battle->dumpTree = options.dumpTree;
    battle->mazePotion = options.mazePotion;
    // Stage and story battles run on the real presentation and the monsters' entrance
    // staging; arena and maze battles keep the stand-ins' until the arena's versus screen
    // exists. The cards still stand in.
    if (battle->mode == HeadlessBattle::Mode::Stage || battle->mode == HeadlessBattle::Mode::Story)
    {
        battle->installPresentation = BattleViewInstaller::Install;
        battle->monsterComponents = [](engine::GameObject& root, bool) {
            root.AddComponent<BattleCharacterAppearDirectionController>();
        };
        battle->unitComponents = BattleViewInstaller::AddUnitComponents;
    }

    // The content's built bundles stand for the downloaded ones: the entrance graphs come
    // from the graph bundle.
    ResourceLoad::SetDataFolder(GC_BUNDLE_DIR);
    AssetBundleManager::Instance().Init({});
    DataManager_CharacterFx::Instance().Init();

    // Only the result line goes to stdout.
    LogManager::SetEcho(nullptr);
    LogManager::Instance().Init();
    Table_Manager::Instance().Init(false);
    TextManager::Instance().Init();
    const HeadlessBattle::Result result = HeadlessBattle::Run(engine, *battle);
    LogManager::Instance().Save();
    std::fputs((result.line + "\n").c_str(), result.exitCode == 0 ? stdout : stderr);
    return result.exitCode;
}

#else

int RunBattleEntry(engine::Engine&, const ClientOptions&)
{
    return 2;
}

#endif
