/*
 * Locks a popup button while an enhancement attempt runs and releases it afterwards, with
 * FollowAutoMode keeping the flag that stretches the lock over a whole repeat run.
 */
#include "heroine/EnhancePopupControl.h"

bool FollowAutoMode(MessageID msgID, bool& flag)
{
    if (msgID == MessageID::Event_CharacterInfo_Equipment_OnAutoModeEnhance)
        flag = true;
    else if (msgID == MessageID::Event_CharacterInfo_Equipment_OffAutoModeEnhance)
        flag = false;
    else
        return false;
    return true;
}

void EnhancePopupControl::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    for (MessageID id : {MessageID::Event_EnhanceDirection_Begin, MessageID::Event_EnhanceDirection_End,
                         MessageID::Event_CharacterInfo_Equipment_OnAutoModeEnhance,
                         MessageID::Event_CharacterInfo_Equipment_OffAutoModeEnhance})
        AddListener(id);
}

void EnhancePopupControl::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    // The off message must clear _autoMode before it is tested, so FollowAutoMode stands left of
    // the &&; end messages received in auto mode change nothing.
    if (msgID == MessageID::Event_EnhanceDirection_Begin)
        OnBusy();
    else if (msgID == MessageID::Event_EnhanceDirection_End && !_autoMode)
        OnIdle();
    else if (FollowAutoMode(msgID, _autoMode) && !_autoMode)
        OnIdle();
}
