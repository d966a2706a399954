#pragma once
// Development runs that sign in by themselves (--auto-start guest).

#ifdef GC_DEV_TOOLS

#include "core/MessageListener.h"

/// Plays a new player's part at start-up, so a run without a person reaches the signed-in
/// lobby: in the content download it picks low quality in the quality popup and answers yes
/// to the download question; on the title it presses the real buttons, the terms popup's
/// agree, the sign-in popup's guest and, once the prompt shows, the title touch; once signed
/// in it opens the guild channel as the guild window does (Call_Guild_Login).
class AutoStart : public MessageListener
{
public:
    /// Whether the first scene carries this component (the client's --auto-start guest).
    static void SetGuest(bool guest);
    static bool Guest();

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void Update() override;

private:
    enum class Pending
    {
        None,
        Agree,
        Guest,
        Touch,
    };
    Pending _press = Pending::None;
};

#endif
