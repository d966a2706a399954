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

/// Pays `hero_refund_pcash` paid diamonds.
class UIWorkshop_ResetToCash_Button : public UIWorkshop_ResetPay_Button
{
protected:
    int32_t Price() const override;
    int32_t Held() const override;
    int32_t CurrencyID() const override;
    MessageID ConfirmMessage() const override { return MessageID::Event_Workshop_Reset_OnClick_ResetToDia; }
};

/// Pays one reset ticket (item 10004).
class UIWorkshop_ResetToItem_Button : public UIWorkshop_ResetPay_Button
{
public:
    static constexpr int32_t ItemCost = 1;

protected:
    int32_t Price() const override { return ItemCost; }
    int32_t Held() const override;
    int32_t CurrencyID() const override;
    int32_t ItemID() const override;
    MessageID ConfirmMessage() const override { return MessageID::Event_Workshop_Reset_OnClick_ResetToItem; }
};
