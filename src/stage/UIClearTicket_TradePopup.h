#pragma once
// The sweep count popup "UIClearTicket_TradePopup" and its buttons.

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/Ref.h"
#include "stage/ClearTicketData.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"

class UICommonRewardSlot;

namespace engine
{
namespace ui
{
class Text;
} // namespace ui
} // namespace engine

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
