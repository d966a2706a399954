#pragma once
// The team editor's save trigger.

#include "core/MessageListener.h"

/// Remembers whether the edited team changed since it was last sent. A save request (before
/// every team switch) and the template's save entry send Call_Team_Save only then; a team or
/// arena team reply clears the mark. The window sends its own save when it closes, so one
/// save goes out on close.
class UITeamSaveContorller : public MessageListener
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void CallSave();
    bool EnableSave() const { return _enableSave; }

protected:
    void AddMessageListener() override;

private:
    bool _enableSave = false;
};
