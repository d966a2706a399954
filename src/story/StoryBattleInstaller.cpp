#include "story/StoryBattleInstaller.h"

#include <string>

#include "battle/BattleScenes.h"
#include "records/Msg_BattleStageReady.h"
#include "core/Type_Stage.h"
#include "model/Data_Stage.h"
#include "core/MessageListener.h"
#include "engine/GameObject.h"
#include "story/StoryManager.h"
#include "story/StoryTemplates.h"
#include "story/UIStoryViewer.h"
#include "ui/UICommonMoveImage.h"
#include "ui/UILoader.h"

namespace
{

// The headless player of a story battle. It turns auto mode on in every viewer the window
// stack shows, and, since a story stage starts without automatic play (the battle's auto
// toggle switches it off when the stage is readied), it switches the battle's automatic play
// back on once the toggle has announced it off, as a player pressing that button would.
class StoryAutoPlay : public MessageListener
{
public:
    engine::Ref<UILoader> Windows;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override
    {
        MessageListener::OnMessage(msgID, sender, data);
        if (msgID == MessageID::Call_Battle_Stage_Ready)
        {
            const auto ready = data.As<Msg_BattleStageReady>();
            _storyReady = ready && ready->StageData && ready->StageData->StageType == Type_Stage::StoryStage;
            return;
        }
        if (msgID == MessageID::Event_Battle_AutoPlay)
        {
            if (_storyReady && !data.ValueOr<bool>(true))
            {
                _storyReady = false;
                SendMessage(MessageID::Event_Battle_AutoPlay, engine::Payload(true));
            }
            return;
        }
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
        AddListener(MessageID::Call_Battle_Stage_Ready);
        AddListener(MessageID::Event_Battle_AutoPlay);
    }

private:
    bool _storyReady = false;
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
