/*
 * Brings up the services a test scene needs. Waking sets the frame rate, starts the log and adds
 * the debug mode if the object has none. A routine begun in Start waits one frame, then loads
 * texts, bundles, tables and effect data in that order. Only then does it send its two messages,
 * and the log is updated every frame.
 */
#include "devtools/Test_GameInit.h"

#include "battle/BattleCharacter.h"
#include "battle/view/fx/DataManager_CharacterFx.h"
#include "buildpaths/BuildPaths.h"
#include "core/LogManager.h"
#include "core/MessageManager.h"
#include "game/TextManager.h"
#include "devtools/GameDebugMode.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Manager.h"
#include "user/UserController.h"

// ---- Test_GameInit ----

void Test_GameInit::AwakeImpl()
{
    MessageListener::AwakeImpl();
    engine::Application::SetTargetFrameRate(60.0f);
    LogManager::Instance().Init();
    if (!GameObject().GetComponent<GameDebugMode>())
        GameObject().AddComponent<GameDebugMode>();
}

void Test_GameInit::Start() { StartRoutine(LoadNextFrame()); }

engine::Routine Test_GameInit::LoadNextFrame()
{
    co_await engine::NextFrame();
    TextManager::Instance().Init();
    // The content's built bundles stand for the downloaded ones, as in a development battle.
    ResourceLoad::SetDataFolder(GC_BUNDLE_DIR);
    AssetBundleManager::Instance().Init({});
    Table_Manager::Instance().Init(false);
    DataManager_CharacterFx::Instance().Init();
    // Sent once the Init calls above have returned, as its listeners may go on at once:
    // Test_Controller answers it by asking for the server settings.
    SendMessage(MessageID::Event_Init_LoadedStaticData);
    SendMessage(MessageID::Call_Audio_Ready);
}

void Test_GameInit::Update() { LogManager::Instance().Update(); }
