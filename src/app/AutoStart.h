#pragma once
// Development runs that sign in by themselves (--auto-start guest).

#ifdef GC_DEV_TOOLS

#include "core/MessageListener.h"

/// Plays the title touch of a new player as soon as start-up allows one, so a run without a
/// person reaches the signed-in lobby: when the logo direction ends it posts
/// Event_Intro_OnClick_TouchToStart (deferred), which signs a device that never signed in
/// in as a guest. Until the title screen exists, the end of the logo is the moment the title
/// would be touched. In the content download it picks low quality in the quality popup and
/// answers yes to the download question.
class AutoStart : public MessageListener
{
public:
    /// Whether the first scene carries this component (the client's --auto-start guest).
    static void SetGuest(bool guest);
    static bool Guest();

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};

#endif
