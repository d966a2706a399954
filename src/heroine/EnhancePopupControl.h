#pragma once

#include "ui/UIButtonBase.h"

/// Follows the popup's automatic mode: sets `flag` on Event_CharacterInfo_Equipment_OnAutoModeEnhance,
/// clears it on Event_CharacterInfo_Equipment_OffAutoModeEnhance; false for any other message.
bool FollowAutoMode(MessageID msgID, bool& flag);

/// A control of the enhancement popup that is locked from the moment an attempt leaves until
/// its result has been shown; in a repeat run it stays locked until the run ends.
class EnhancePopupControl : public UIButtonBase
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    /// An attempt left (Event_EnhanceDirection_Begin).
    virtual void OnBusy() { SetButtonEnable(false); }
    /// The attempt's result was shown outside a repeat run, or the run ended.
    virtual void OnIdle() { SetButtonEnable(true); }

    bool _autoMode = false;
};
