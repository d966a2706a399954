#pragma once
// The content-unlocked window: the unlock animation, then the content's tutorial or help page.

#include "core/MessageListener.h"
#include "engine/Ref.h"

namespace engine::skeleton
{
class Animator;
}

/// Plays the unlock animation with input locked; when it has ended the window closes itself
/// and starts the tutorial it was given, then opens help at the tooltip tab it was given, or
/// releases input when it has none.
class UIContentsUnlock : public MessageListener
{
public:
    engine::Ref<engine::skeleton::Animator> UnlockAnimator;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Start() override;
    void Update() override;

private:
    bool IsCoveredByLaterWindow() const;

    int32_t _tutorialID = 0;
    int32_t _tooltipID = 0;
    bool _ended = false;
};
