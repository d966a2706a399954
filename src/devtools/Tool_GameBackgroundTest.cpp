#include "devtools/Tool_GameBackgroundTest.h"

#include <string>

#include "battle/view/background/BattleStageBackgroundLayerController.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

void Tool_GameBackgroundTest::SetBackground(Name_IngameBackground name)
{
    BackgroundName = name;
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
        position.x += PanSpeed * engine::Time::DeltaTime();
        transform.SetPosition(position);
    }
}

Tool_CharacterInfoManager& Tool_CharacterInfoManager::Instance()
{
    static Tool_CharacterInfoManager instance;
    return instance;
}
