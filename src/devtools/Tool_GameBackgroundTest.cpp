/*
 * Previews one battle background inside the stage battle scene. The loader waits for the static
 * data, reads the test data and requests the scene; when a scene change ends, it looks for the
 * layer controller and puts the pan tool on the same object. The tool builds the background in
 * Start from the fields the loader fills in right after adding it, so they have to be set before
 * Start runs. Update then moves the camera frame by frame.
 */
#include "devtools/Tool_GameBackgroundTest.h"

#include <string>

#include "battle/view/background/BattleStageBackgroundLayerController.h"
#include "core/LogManager.h"
#include "core/SceneName.h"
#include "core/Test_Manager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Transform.h"

void Tool_GameBackgroundTest::SetBackground(Name_IngameBackground name)
{
    BackgroundName = name;
    // A name without text is still stored, but the controller is not called.
    const std::string text(EnumToString(name));
    if (!text.empty() && BattleBackgroundLayerController)
        BattleBackgroundLayerController->CreateBackground(text);
}

void Tool_GameBackgroundTest::Start()
{
    if (CreateStartup)
        SetBackground(BackgroundName);
}

void Tool_GameBackgroundTest::Update()
{
    // The engine's frame time is already the smoothed one.
    if (engine::GameObject* camera = MainCamera.Get())
    {
        engine::Transform& transform = camera->Transform();
        engine::Vector3 position = transform.Position();
        // Scaled by the frame time, so the speed holds at different frame rates: a frame of 0.05 s
        // moves the camera 0.4 units.
        position.x += PanSpeed * engine::Time::DeltaTime();
        transform.SetPosition(position);
    }
}

void Tool_GameBackgroundTestLoader::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_Init_LoadedStaticData);
    AddListener(MessageID::Event_SceneChange_End);
}

void Tool_GameBackgroundTestLoader::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_Init_LoadedStaticData)
    {
        // Read before the scene is requested, because MapName is needed once the scene change
        // ends.
        Test_Manager::Instance().Load();
        SendMessage(MessageID::Call_Scene_Load, SceneName::BattleStageScene);
        return;
    }
    // The flag is set only when a controller is found, so a scene without one leaves the loader
    // waiting for the next scene change.
    if (msgID != MessageID::Event_SceneChange_End || _shown)
        return;
    engine::Scene* scene = engine::Engine::Current() ? engine::Engine::Current()->ActiveScene() : nullptr;
    if (!scene)
        return;
    for (engine::GameObject* root : scene->Roots())
    {
        engine::GameObject* layers = root->FindInChildren("BattleStageBackgroundLayerController");
        auto* controller = layers ? layers->GetComponent<BattleStageBackgroundLayerController>() : nullptr;
        if (!controller)
            continue;
        _shown = true;
        // The rig's common parent moves every camera of the parallax layers together.
        engine::GameObject* camera = root->FindInChildren("CameraMove");
        auto* tool = layers->AddComponent<Tool_GameBackgroundTest>();
        tool->BattleBackgroundLayerController = controller;
        // Without a "CameraMove" object the main camera is panned; with neither, the reference
        // stays null and Update moves nothing.
        tool->MainCamera = camera ? camera : root->FindInChildren("Main Camera");
        tool->BackgroundName = Test_Manager::Instance().TestData.MapName;
        tool->CreateStartup = true;
        LogManager::Log("Tool_GameBackgroundTest: " + std::string(EnumToString(tool->BackgroundName)));
        return;
    }
}
