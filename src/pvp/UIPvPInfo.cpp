/*
 * Keeps the panel's window hidden from awake until a player model is set; a null model is stored
 * like any other but does not change the window.
 */
#include "pvp/UIPvPInfo.h"

#include "model/Data_User.h"
#include "ui/kit/Helpers.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIProgressBarBase.h"

void UIPvPInfo::AwakeImpl()
{
    UIBase::AwakeImpl();
    kit::Show(Window, false);
}

void UIPvPInfo::AddMessageListener()
{
    UIBase::AddMessageListener();
}

void UIPvPInfo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
}

void UIPvPInfo::SetUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    if (_userData)
        kit::Show(Window, true);
}
