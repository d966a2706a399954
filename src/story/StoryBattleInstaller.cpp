#include "story/StoryBattleInstaller.h"

#include <string>

#include "battle/BattleScenes.h"
#include "core/MessageListener.h"
#include "engine/GameObject.h"
#include "story/StoryManager.h"
#include "story/StoryTemplates.h"
#include "story/UIStoryViewer.h"
#include "ui/UICommonMoveImage.h"
#include "ui/UILoader.h"

namespace
{

// Turns auto mode on in every viewer the window stack shows.
class StoryAutoPlay : public MessageListener
{
public:
    engine::Ref<UILoader> Windows;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override
    {
        MessageListener::OnMessage(msgID, sender, data);
        const std::string* name = data.As<std::string>();
        if (msgID != MessageID::Event_UI_Showed || name == nullptr || *name != "UIStoryViewer" || !Windows)
            return;
        if (engine::GameObject* window = Windows->CurrentWindow())
            if (auto* viewer = window->GetComponentInChildren<UIStoryViewer>())
                if (!viewer->IsAuto())
                    viewer->OnClickAuto();
    }

protected:
    void AddMessageListener() override
    {
        MessageListener::AddMessageListener();
        AddListener(MessageID::Event_UI_Showed);
    }
};

} // namespace

void StoryBattleInstaller::Install()
{
    RegisterStoryTemplates();
    StoryManager::Instance().Init();
    UICommonMoveImage::SetStoryPositionLookup(StoryManager::PositionLookup());
    BattleScenes::SetInstaller("story", [](BattleSceneParts& parts) {
        if (parts.Scene != SceneName::BattleStageScene)
            return;
        auto* windows = engine::GameObject::Create("StoryWindows", parts.Root)->AddComponent<UILoader>();
        engine::GameObject::Create("StoryAutoPlay", parts.Root)->AddComponent<StoryAutoPlay>()->Windows = windows;
    });
}
