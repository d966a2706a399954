#pragma once

#include <cstdint>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/UIBase.h"

namespace engine::ui
{
class Text;
} // namespace engine::ui

/// The run's counters on the enhancement popup, and the in-progress line whose dots count up
/// to three every 0.3 s of game time while attempts run.
class UICharacterInfo_Equipment_LowerLeftSet : public UIBase
{
public:
    static constexpr float _delayTextTime = 0.3f;
    static constexpr int _comtextnum = 4;

    engine::Ref<engine::GameObject> BendObj;
    engine::Ref<engine::ui::Text> CountText;
    engine::Ref<engine::ui::Text> SuccText;
    engine::Ref<engine::ui::Text> FailText;
    engine::Ref<engine::ui::Text> CountDesText;
    engine::Ref<engine::ui::Text> SuccDesText;
    engine::Ref<engine::ui::Text> FailDesText;
    engine::Ref<engine::ui::Text> Progresstext;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    engine::Routine Progress();
    void StopProgress();
    void ShowCounts();

    engine::RoutineHandle _progress;
    bool _progressRunning = false;
    bool _autoMode = false;
    int32_t _count = 0;
    int32_t _success = 0;
    int32_t _fail = 0;
};
