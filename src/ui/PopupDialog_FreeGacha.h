#pragma once
// The popup window that offers a free summon for watching a rewarded video.

#include "core/MessageListener.h"

/// Pushed as "UIPopDialog_FreeGacha": Ok asks the rewarded-video service for the video of
/// the free summon, Cancel closes; when the video has ended, this window and the one below
/// it close.
class PopupDialog_FreeGacha : public MessageListener
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    void OnClick_Ok();
    void OnClick_Cancel();

protected:
    void AddMessageListener() override;
};
