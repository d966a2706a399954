#include "ui/UserCurrencyUIController.h"

#include <algorithm>

void UserCurrencyUIController::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_UserCurrency_Showed);
    AddListener(MessageID::Event_UserCurrency_Hidden);
    AddListener(MessageID::Event_UserCurrency_Show);
}

void UserCurrencyUIController::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_UserCurrency_Showed:
    {
        std::erase_if(_currencyUIs, [](const engine::Ref<engine::GameObject>& bar) { return !bar; });
        for (auto& bar : _currencyUIs)
            bar->SetActive(false);
        const auto shown = data.As<engine::Ref<engine::GameObject>>();
        _currencyUIs.push_back(shown != nullptr ? *shown : engine::Ref<engine::GameObject>());
        break;
    }
    case MessageID::Event_UserCurrency_Show:
    case MessageID::Event_UserCurrency_Hidden:
    {
        // The newest bar that still exists shows; after a hide the hidden bar is already
        // destroyed, so the walk finds the bar below.
        const auto newest = std::find_if(_currencyUIs.rbegin(), _currencyUIs.rend(),
                                         [](const engine::Ref<engine::GameObject>& bar) { return bool(bar); });
        if (newest != _currencyUIs.rend())
            (*newest)->SetActive(true);
        break;
    }
    default:
        break;
    }
}
