#pragma once
// The animated title logo of the title window.

#include "core/MessageListener.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine::skeleton
{
class Animator;
}

/// Hidden until Call_Intro_Show, then plays `TitleStart` (once per run: the hand-over key
/// Title remembers it) and, 1.8 real seconds later, tells the title's direction that the touch
/// prompt may show. The first Event_Login_SyncEnd swaps in `TitleEnd`; once that has played
/// through, the logo destroys itself. Maintenance hides both at any point.
class Intro_Title : public MessageListener
{
public:
    static constexpr float PlaySpeed = 1.5f;
    static constexpr float ShowDelaySeconds = 0.2f;
    static constexpr float TouchReadySeconds = 1.8f;

    engine::Ref<engine::skeleton::Animator> TitleStart;
    engine::Ref<engine::skeleton::Animator> TitleEnd;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine Show();
    static void Play(engine::skeleton::Animator& animator);

    bool _next = false;
};
