#pragma once
// The two pay buttons of the workshop reset: paid diamonds and one reset ticket.

#include <cstdint>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

class UIMaterialString;

namespace engine
{
class GameObject;
}

/// Disabled (Dim shown, the control off) until a heroine is chosen and the player can pay the
/// price; disabled again on a sort change and after a reset. A click on an enabled button
/// asks for confirmation in the price dialog and posts the button's pay message on yes.
class UIWorkshop_ResetPay_Button : public UIButtonBase
{
public:
    engine::Ref<UIMaterialString> Cost;
    engine::Ref<engine::GameObject> Dim;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

    bool IsPayEnabled() const { return _enabled; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;

    /// The price and what the player holds of it.
    virtual int32_t Price() const = 0;
    virtual int32_t Held() const = 0;
    /// The dialog's currency kind and item.
    virtual int32_t CurrencyID() const = 0;
    virtual int32_t ItemID() const { return 0; }
    /// Posted when the player confirms.
    virtual MessageID ConfirmMessage() const = 0;

private:
    void WriteCost();
    void SetEnabled(bool enabled);

    bool _enabled = false;
};
