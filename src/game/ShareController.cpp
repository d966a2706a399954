/*
 * Answers a share request by running a coroutine that collects the log, enciphers it and passes it
 * to the share sheet. The `_saving` flag ties the steps together: OnMessage sets it, and ShareLog
 * or the sheet's callback clears it.
 */
#include "game/ShareController.h"

#include "core/Encrypt.h"
#include "core/LogManager.h"
#include "engine/Log.h"
#include "platform/AppSettings.h"
#include "platform/ShareSheet.h"

void ShareController::OpenAppSetting()
{
    platform::AppSettings::OpenApplicationDetails();
}

void ShareController::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Call_Share_Log);
}

void ShareController::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Call_Share_Log || _saving)
        return;
    // Set before the routine starts, because ShareLog first waits for the end of the frame and a
    // second request could arrive meanwhile.
    _saving = true;
    StartRoutine(ShareLog());
}

engine::Routine ShareController::ShareLog()
{
    co_await engine::EndOfFrame();
    // The share is offered from dialogs that may hold input locks: free the screens first.
    SendMessageImmediate(MessageID::Call_InputEvent_Unlock);
    SendMessageImmediate(MessageID::Call_InputEvent_BackKey_Lock);
    SendMessageImmediate(MessageID::Call_Net_DisableInputLock);

    LogManager& log = LogManager::Instance();
    log.Save();
    const std::string text = log.GetLog();
    if (text.empty())
    {
        _saving = false;
        co_return;
    }
    auto enciphered = Encrypt::AESEncrypt256_Key2(text);
    // A failed encryption ends the share, so the plain text is never passed on instead.
    if (!enciphered)
    {
        engine::Log::Error("ShareController: the log could not be enciphered with the log key");
        _saving = false;
        co_return;
    }
    // The sheet may close after this component is destroyed, so the callback checks the reference
    // first.
    engine::Ref<ShareController> self(this);
    platform::ShareSheet::Current().ShareText(*enciphered, "", [self](platform::ShareSheet::Result) {
        if (self)
            self->_saving = false;
    });
}
