#include "boot/SceneController.h"

#include <utility>

#include "core/LogManager.h"
#include "core/MessageManager.h"
#include "core/Msg_DeliveryData.h"
#include "core/SceneName.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/tween/Tweening.h"
#include "model/UIStateInfoManager.h"

namespace
{

std::string& FirstScene()
{
    static std::string name(EnumToString(SceneName::MainScene));
    return name;
}

// The scene's name from a load request: the text form of a SceneName value.
std::string SceneNameOf(const engine::Payload& data)
{
    if (const SceneName* scene = data.As<SceneName>())
        return std::string(EnumToString(*scene));
    return data.ValueOr<std::string>({});
}

// The root named like its scene, in the scene of that name loaded last.
engine::Ref<engine::GameObject> FindSceneRoot(const std::string& sceneName)
{
    const std::vector<engine::Scene*> scenes = engine::Engine::Current()->LoadedScenes();
    for (auto scene = scenes.rbegin(); scene != scenes.rend(); ++scene)
    {
        if ((*scene)->Name() != sceneName)
            continue;
        for (engine::GameObject* root : (*scene)->Roots())
            if (root->Name() == sceneName)
                return engine::Ref<engine::GameObject>(root);
        break;
    }
    return {};
}

} // namespace

void SceneController::SetFirstSceneName(std::string name)
{
    FirstScene() = std::move(name);
}

const std::string& SceneController::FirstSceneName()
{
    return FirstScene();
}

void SceneController::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Call_Scene_Load);
    AddListener(MessageID::Call_Scene_Push);
    AddListener(MessageID::Call_Scene_Pop);
    AddListener(MessageID::Call_Scene_Back);
    AddListener(MessageID::Call_Scene_MesssageAfterLoad);
    AddListener(MessageID::Event_SceneChange_Start_ActionEnd);
    AddListener(MessageID::Event_SceneChange_End_ActionEnd);
    AddListener(MessageID::Call_Scene_ResetReady);
    AddListener(MessageID::Call_Game_Reset);
}

void SceneController::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Call_Scene_Load:
        // Locked also when the request is then dropped; the running change unlocks at its end.
        SendMessageImmediate(MessageID::Call_InputEvent_Lock);
        LoadReady(SceneNameOf(data), false);
        break;
    case MessageID::Call_Scene_Push:
        SendMessageImmediate(MessageID::Call_InputEvent_Lock);
        if (!_loading)
        {
            LoadReady(SceneNameOf(data), true);
            // The curtain closes by itself only for a load.
            MessageManager::SendMessage(MessageID::Event_SceneChange_Start_ActionBegin);
        }
        break;
    case MessageID::Call_Scene_Back:
        if (!_preLoadedSceneName.empty() && !_loading)
        {
            LoadReady(_preLoadedSceneName, false);
            MessageManager::SendMessage(MessageID::Event_SceneChange_Start_ActionBegin);
        }
        break;
    case MessageID::Call_Scene_Pop:
        Pop();
        break;
    case MessageID::Call_Scene_MesssageAfterLoad:
        if (auto delivery = data.As<Msg_DeliveryData>())
            _sceneDeliveryQueue.push_back(std::move(delivery));
        break;
    case MessageID::Event_SceneChange_Start_ActionEnd:
        if (_resetReady)
        {
            _resetReady = false;
            MessageManager::SendMessage(MessageID::Call_Game_Reset);
        }
        else if (_loading && !_loadRunning)
        {
            StartRoutine(Load(_loadingSceneName));
        }
        break;
    case MessageID::Event_SceneChange_End_ActionEnd:
        _loading = false;
        _loadingScenePop = false;
        break;
    case MessageID::Call_Scene_ResetReady:
        _resetReady = true;
        MessageManager::SendMessage(MessageID::Event_SceneChange_Start_ActionBegin);
        break;
    case MessageID::Call_Game_Reset:
        GameReset();
        break;
    default:
        break;
    }
}

void SceneController::LoadReady(const std::string& sceneName, bool push)
{
    if (_loading)
        return;
    _loadingSceneName = sceneName;
    _loadingScenePop = false;
    _loading = true;
    _loadingScenePush = push;
    SendMessageImmediate(MessageID::Event_SceneChange_Start, sceneName);
}

void SceneController::LoadScene(const std::string& sceneName)
{
    StartRoutine(Load(sceneName));
}

engine::Routine SceneController::Load(std::string sceneName)
{
    _loadRunning = true;
    co_await engine::NextFrame();

    engine::Engine* engine = engine::Engine::Current();
    // Loading is synchronous here: the factory has built the scene's roots already.
    engine->LoadScene(sceneName, true);
    engine::Ref<engine::GameObject> unloading;
    if (engine::GameObject* previous = _currentScene.Get())
    {
        previous->SetActive(false);
        _preLoadedSceneName = previous->Name();
        engine->UnloadScene(previous->GetScene());
        unloading = engine::Ref<engine::GameObject>(previous);
    }
    // The engine destroys an unloaded scene's objects at the end of this frame, so the unload
    // is done when the one-frame wait that follows it begins; an unload still under way after
    // it is waited for, and the frame's wait follows again.
    co_await engine::NextFrame();
    if (unloading)
    {
        co_await engine::WaitUntil([unloading] { return !unloading; });
        co_await engine::NextFrame();
    }

    _currentScene = FindSceneRoot(sceneName);
    if (!_currentScene)
    {
        LogManager::LogError("Load Scene : NULL !!! [" + sceneName + "]");
        co_await engine::NextFrame();
        SendMessage(MessageID::Call_InputEvent_Unlock);
        // The change still ends: the curtain opens on the empty name, and a later load is
        // accepted even when no curtain answers.
        _loading = false;
        _loadingScenePop = false;
        _loadRunning = false;
        SendMessage(MessageID::Event_SceneChange_End, std::string());
        co_return;
    }
    SendSceneDeliveryMessage();

    co_await engine::NextFrame();
    // The scene may have gone meanwhile (a pop): objects made from now on need a live home.
    if (engine::GameObject* root = _currentScene.Get())
        engine->SetActiveScene(root->GetScene());
    SendMessage(MessageID::Event_SceneChange_End, sceneName);
#ifdef GC_DEV_TOOLS
    LogManager::Log(sceneName);
#endif

    co_await engine::NextFrame();
    SendMessage(MessageID::Call_InputEvent_Unlock);
    _loadRunning = false;
}

void SceneController::SendSceneDeliveryMessage()
{
    while (!_sceneDeliveryQueue.empty())
    {
        const std::shared_ptr<Msg_DeliveryData> delivery = std::move(_sceneDeliveryQueue.front());
        _sceneDeliveryQueue.pop_front();
        SendMessage(delivery->SendMessageID, delivery->SendMessageData);
    }
}

void SceneController::Pop()
{
    engine::GameObject* root = _currentScene.Get();
    if (root == nullptr)
        return;
    std::erase_if(_pushSceneList, [root](const engine::Ref<engine::GameObject>& pushed) { return pushed == root; });
    StartRoutine(LoadSceAsy(root->Name()));
}

engine::Routine SceneController::LoadSceAsy(std::string sceneName)
{
    // The current root is the popped scene's; it goes with its scene, so the next load
    // unloads nothing.
    engine::GameObject* root = _currentScene.Get();
    if (root != nullptr && root->Name() == sceneName)
    {
        const engine::Ref<engine::GameObject> gone(root);
        engine::Engine::Current()->UnloadScene(root->GetScene());
        co_await engine::WaitUntil([gone] { return !gone; });
    }
    _loading = false;
    _loadingScenePop = false;
    SendMessage(MessageID::Event_Scene_PopEnd);
}

void SceneController::GameReset()
{
    engine::Time::SetTimeScale(1.0f);
    engine::tween::KillAll();
    // Every subscriber of Call_Game_Reset still hears it: the bus walks the chain that stood
    // when the delivery began.
    MessageManager::Instance().Clear();
    UIStateInfoManager::Instance().Clear();
    StartRoutine(Reset());
}

engine::Routine SceneController::Reset()
{
    engine::Engine* engine = engine::Engine::Current();
    std::vector<engine::Ref<engine::GameObject>> roots;
    if (engine::Scene* active = engine->ActiveScene())
    {
        for (engine::GameObject* root : active->Roots())
            roots.emplace_back(root);
        engine->UnloadScene(active);
    }
    co_await engine::WaitUntil(
        [roots]
        {
            for (const auto& root : roots)
                if (root)
                    return false;
            return true;
        });
    // The first scene alone, with new controllers: its persistent root (this controller's
    // object among them) goes at the end of this frame, and the first scene builds a new one
    // as it loads; every other scene is unloaded by the single load.
    for (engine::GameObject* root : engine->PersistentScene().Roots())
        engine::GameObject::Destroy(root);
    engine->LoadScene(FirstSceneName(), false);
}
