#pragma once
// Keeps only the newest screen's currency bar visible.

#include <vector>

#include "core/MessageListener.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

/// Scene-resident: when a screen with its own currency bar opens over another, the bar below
/// is hidden; when the newest bar goes away the newest bar that still exists shows again.
/// Event_UserCurrency_Show (the lobby's opening) shows the newest bar as well.
class UserCurrencyUIController : public MessageListener
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    // Oldest first; an entry whose object was destroyed reads null and counts as absent.
    std::vector<engine::Ref<engine::GameObject>> _currencyUIs;
};
