#pragma once
// The currency exchange popup: converts paid diamonds into diamonds, or buys a maze revival
// potion or maze tickets, for a screen whose action lacks them.

#include <cstdint>
#include <memory>

#include "core/Msg_CurrencyTradeInfo.h"
#include "engine/Ref.h"
#include "missions/UICurrencyTrade_Base.h"
#include "ui/UIBase.h"

namespace engine::ui
{
class Text;
} // namespace engine::ui

class UICommonRewardSlot;

/// The popup "UICurrencyTrade". A caller pushes it and then delivers Call_CurrencyTrade_SetInfo
/// with a Msg_CurrencyTradeInfo; the popup attaches the logic of the request's kind to its own
/// object and hands it its slots and texts. Every request is answered with
/// Event_CurrencyTrade_Enter carrying the kind. Cancel (Event_CurrencyTrade_No) pops the popup.
class UICurrencyTrade : public UIBase
{
public:
    static constexpr const char* PopupName = "UICurrencyTrade";

    using Type_Trade = Type_CurrencyTrade;

    engine::Ref<engine::ui::Text> Title;
    engine::Ref<UICommonRewardSlot> FromItem;
    engine::Ref<engine::ui::Text> FromItemName;
    engine::Ref<UICommonRewardSlot> ToItem;
    engine::Ref<engine::ui::Text> ToItemName;
    engine::Ref<engine::ui::Text> Notice;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;

    UICurrencyTrade_Base* CurrentTrade() const { return _currentTrade.Get(); }

protected:
    void AddMessageListener() override;

private:
    void SetInfo(const std::shared_ptr<Msg_CurrencyTradeInfo>& info);

    engine::Ref<UICurrencyTrade_Base> _currentTrade;
};

/// The conversion kinds: as many paid diamonds as make up the shortfall become diamonds, then
/// the caller's completion repeats its own request; that request's reply closes the popup.
class UICurrencyTrade_Conversion : public UICurrencyTrade_Base
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    /// Paid diamonds to convert; 0 when no conversion is offered.
    int32_t CheckCurrencyCount() const { return _checkCurrencyCount; }
    /// The paid diamonds needed for `cost` with `owned` diamonds at `rate` diamonds each: the
    /// quotient in single precision rounded up, at least 1; 0 when the rate is below 1.
    static int32_t NeedOf(int32_t cost, int32_t owned, int32_t rate);

protected:
    UICurrencyTrade_Conversion(int32_t ownReply, const char* noticeKey) : _ownReply(ownReply), _noticeKey(noticeKey) {}
    void SetUIImpl() override;

private:
    void OnOk();

    int32_t _ownReply;
    const char* _noticeKey;
    int32_t _checkCurrencyCount = 0;
    // Set once this popup's conversion was answered: a further OK repeats the caller's request
    // instead of converting (and spending paid diamonds) again.
    bool _converted = false;
};

/// Registers "UI/UICurrencyTrade" (part of RegisterMissionTemplates).
void RegisterCurrencyTradeTemplate();
