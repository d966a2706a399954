#pragma once
// The sweep button of the stage window and the count popup "UIClearTicket_TradePopup".

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/Ref.h"
#include "net/Packet_GameEvents.h"
#include "ui/UIButtonBase.h"
#include "ui/UIBase.h"

class Data_Character_Valkyrie;
class Msg_BattleStageReady;
class UICommonRewardSlot;

namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// What the sweep button hands to the count popup and the popup to the run screen.
class ClearTicketData : public engine::PayloadObject
{
public:
    using Game_events = Network::Packet_GameEvents::Encrypted::Game_events;

    /// The number of runs: 1 when the popup opens, the chosen count when the series starts.
    int32_t ticketCount = 0;
    /// The run screen's background sprite name; empty for astron stages.
    std::string backGround;
    std::shared_ptr<Msg_BattleStageReady> msg_BattleStageReady;
    std::shared_ptr<Data_Character_Valkyrie> valkyrie;
    std::optional<Game_events> _eventInfo;
};

/// Sweeps the shown stage: dimmed without a player model, a stage, a ticket or a clear; a
/// click checks the tickets, the astron tickets and one run's stamina and opens the count
/// popup. Its own one-run result of each reply is not posted: during a series the victory
/// screen only opens at the end, with the run screen's summed result.
class UICommonSweepButton : public UIButtonBase
{
public:
    static constexpr const char* TradePopupName = "UIClearTicket_TradePopup";
    static constexpr const char* AstronPopupName = "UIAstrone_Dungeon_PopUp";
    using Game_events = ClearTicketData::Game_events;

    engine::Ref<engine::ui::Text> Cost;
    engine::Ref<engine::GameObject> Dim, FirstAttack, SecondAttack;
    /// The clear ticket's picture, taken from the icon bundle.
    engine::Ref<engine::ui::Image> TicketIcon;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

    void UpdateButtonInfo();
    void SetAttackOrder(bool isFirstAttack);
    void StartQuickBattle();

    int32_t Count() const { return _count; }
    bool Clicked() const { return _click; }
    const std::shared_ptr<Msg_BattleStageReady>& ReadyRecord() const { return _battleStageReady; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Start() override;
    void OnClickImpl() override;

private:
    void OnPacketDone();

    int32_t _count = 0;
    int32_t _stageID = 0;
    std::shared_ptr<Data_User> _savedData;
    std::shared_ptr<Msg_BattleStageReady> _battleStageReady;
    std::optional<Game_events> _eventInfo;
    bool _click = false;
};

/// Chooses how many runs to sweep, limited by the tickets held, the stamina for the runs and,
/// on an astron stage, the astron tickets; start pops it and opens the run screen.
class UIClearTicket_TradePopup : public UIBase
{
public:
    static constexpr const char* RunScreenName = "UIClearticket_Direction";
    static constexpr const char* NumberPadName = "UINumberPad";
    static constexpr int32_t MinCount = 1;

    engine::Ref<UICommonRewardSlot> TicketCount;
    engine::Ref<UIButtonBase> StartButton;
    engine::Ref<engine::ui::Text> UseNumber, HeartPoint;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    void InitData(std::shared_ptr<ClearTicketData> data);
    void SetDataByNumberPad(int32_t number);
    void SetString();
    void OnClickMinBtn();
    void OnClickMinusBtn();
    void OnClickPlusBtn();
    void OnClickMaxBtn();
    void OnClickNumberPad();
    void OnClickStartBtn();

    int32_t CurrentCount() const { return _currentCount; }

    /// `count` limited to the tickets, then to the runs `stamina` pays at `needHeart` each (a
    /// cost of 0 never limits), then on an astron stage to the astron tickets.
    static int32_t Limit(int32_t count, int32_t tickets, int32_t needHeart, int32_t stamina,
                         std::optional<int32_t> astronTickets);

protected:
    void AddMessageListener() override;

private:
    int32_t Stamina() const;
    std::optional<int32_t> AstronTickets() const;
    void Change(int32_t count);

    std::shared_ptr<ClearTicketData> _clearTicketData;
    int32_t _haveTicketCount = 0;
    int32_t _needHeart = 0;
    int32_t _currentCount = MinCount;
};

/// The count popup's buttons: each calls its step on the popup above it.
class UIClearTicket_TradeButton : public UIButtonBase
{
public:
    enum class Kind
    {
        Min,
        Minus,
        Plus,
        Max,
        NumberPad,
        Start,
    };
    Kind Action = Kind::Start;

protected:
    void OnClickImpl() override;
};
