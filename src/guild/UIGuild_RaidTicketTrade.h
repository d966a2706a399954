#pragma once
// The raid ticket trade popup "UIGuild_TradePopup": the season's two entry tickets with the
// guild raid points each is worth, the quantity chosen with step buttons or the number pad,
// the confirmation and the trade; and the raid lobby's button that opens it.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "guild/UIGuild_RaidPopupButton.h"
#include "ui/UIButtonBase.h"

class UICommonRewardSlot;
struct Msg_Send_GuildRaidInfo;

namespace engine
{
class GameObject;
namespace ui
{
class Text;
}
} // namespace engine

/// One ticket row: the ticket with the count the player would keep, the points of one ticket
/// and the selection mark. A click selects it.
class UIGuildRaid_TradeTicketList : public UIButtonBase
{
public:
    engine::Ref<UICommonRewardSlot> TradeSlot;
    engine::Ref<engine::ui::Text> GetPointText;
    engine::Ref<engine::GameObject> Selection;

    void Set(int32_t index, int32_t itemId, int32_t shownCount, int32_t point, bool selected);

protected:
    void OnClickImpl() override;

private:
    int32_t _index = 0;
};

/// The popup's controller. The quantity stays between 0 and the tickets held; a trade of
/// fewer than one ticket is refused without a dialog or a request.
class UIGuildRaid_TradeTicketInfo : public UIBase
{
public:
    static constexpr const char* PopupName = "UIGuild_TradePopup";
    static constexpr int32_t MinCount = 1;

    std::vector<engine::Ref<UIGuildRaid_TradeTicketList>> TradeTicketLists;
    engine::Ref<engine::ui::Text> CountText;
    engine::Ref<engine::ui::Text> GetPointText;
    engine::Ref<engine::GameObject> Disable;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    int32_t FocusIndex() const { return _focusIndex; }
    int32_t Count() const { return _currenCount; }

protected:
    void AddMessageListener() override;

private:
    /// Tickets held of the chosen row.
    int32_t Owned() const;
    int32_t ChosenPoint() const;
    void Draw();
    void OpenNumberPad();
    void Trade();

    std::shared_ptr<Msg_Send_GuildRaidInfo> _donationData;
    int32_t _focusIndex = 0;
    int32_t _currenCount = 0;
    std::vector<int32_t> checkIds;
    std::vector<int32_t> checkPoint;
};

/// A control button of the popup: posts the message of its kind.
class UIGuild_RaidTicket_ButtonType : public UIButtonBase
{
public:
    enum class Button_Type
    {
        Min = 0,
        Minus = 1,
        Plus = 2,
        Max = 3,
        NumberPad = 4,
        Trade = 5,
    };
    Button_Type ButtonType = Button_Type::Min;

protected:
    void OnClickImpl() override;
};

/// The raid lobby's ticket trade button: keeps the lobby's raid record and opens the popup with it.
class UIGuild_Button_RaidDonation : public UIGuild_RaidPopupButton
{
protected:
    const char* PopupName() const override { return UIGuildRaid_TradeTicketInfo::PopupName; }
    MessageID PopupMessage() const override { return MessageID::Event_Call_Guild_RaidDonation; }
};
