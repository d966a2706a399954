#pragma once
// The currency exchange popup: converts paid diamonds into diamonds, or buys a maze revival
// potion or maze tickets, for a screen whose action lacks them.

#include <cstdint>
#include <memory>
#include <string>

#include "core/Msg_CurrencyTradeInfo.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"

enum class Type_ContentResources;

namespace engine::ui
{
class Text;
} // namespace engine::ui

class UICommonRewardSlot;
class UICurrencyTrade_Base;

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

/// The logic of one kind, on the popup's object: fills the slots when shown (SetUIImpl),
/// acts on OK (Event_CurrencyTrade_Ok) and on the replies of its requests.
class UICurrencyTrade_Base : public MessageListener
{
public:
    void Set(std::shared_ptr<Msg_CurrencyTradeInfo> info, int32_t needCount, std::shared_ptr<Data_User> userData);
    void SetUI(UICommonRewardSlot* fromItem, engine::ui::Text* fromItemName, UICommonRewardSlot* toItem,
               engine::ui::Text* toItemName, engine::ui::Text* notice);
    /// The player model arrived after the request: the slots are drawn again with it.
    void SetUserModel(std::shared_ptr<Data_User> userData);

protected:
    void AddMessageListener() override;

    virtual void SetImpl() {}
    virtual void SetUIImpl() {}

    void SetFromInfo(int32_t currency, int32_t id, int32_t count);
    void SetToInfo(int32_t currency, int32_t id, int32_t count);
    void SetToInfo(Type_ContentResources contentsResource, int32_t key, int32_t count);
    void SetNotice(const std::string& text);
    /// Posts `packet` with Request_Net_Packet.
    template <class P> void Send(std::shared_ptr<P> packet);
    /// Pops the popup at once: its work is done.
    void Close();

    std::shared_ptr<Msg_CurrencyTradeInfo> _info;
    int32_t _needCount = 0;
    std::shared_ptr<Data_User> _userData;
    engine::Ref<UICommonRewardSlot> _fromItem;
    engine::Ref<engine::ui::Text> _fromItemName;
    engine::Ref<UICommonRewardSlot> _toItem;
    engine::Ref<engine::ui::Text> _toItemName;
    engine::Ref<engine::ui::Text> _notice;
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

/// Single and ten summons (kinds 0 and 1).
class UICurrencyTrade_Gacha : public UICurrencyTrade_Conversion
{
public:
    UICurrencyTrade_Gacha();
};

/// The formation level-up (kind 2).
class UICurrencyTrade_FormationExp : public UICurrencyTrade_Conversion
{
public:
    UICurrencyTrade_FormationExp();
};

/// The unlock of a heroine production slot (kind 3).
class UICurrencyTrade_ProductionSlot : public UICurrencyTrade_Conversion
{
public:
    UICurrencyTrade_ProductionSlot();
};

/// Buys the maze revival potion (shop row 3306) and then resets the maze run; outside battle.
class UICurrencyTrade_MazeRevivalPotion : public UICurrencyTrade_Base
{
public:
    static constexpr int32_t ShopID = 3306;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void SetUIImpl() override;
    virtual bool InBattle() const { return false; }
};

/// The same inside the maze battle: its notice differs, and a lack pushes a popup.
class UICurrencyTrade_MazeRevivalPotion_InGame : public UICurrencyTrade_MazeRevivalPotion
{
protected:
    bool InBattle() const override { return true; }
};

/// Two maze tickets for the server setting `dungeon_ticket_cash` diamonds.
class UICurrencyTrade_MazeTicket : public UICurrencyTrade_Base
{
public:
    static constexpr int32_t TicketCount = 2;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void SetUIImpl() override;
};

/// The popup's OK button: posts Event_CurrencyTrade_Ok.
class UICurrencyTrade_Button_Ok : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// The popup's cancel button: posts Event_CurrencyTrade_No.
class UICurrencyTrade_Button_No : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// Registers "UI/UICurrencyTrade" (part of RegisterMissionTemplates).
void RegisterCurrencyTradeTemplate();
