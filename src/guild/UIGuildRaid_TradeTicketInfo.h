#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Text;
} // namespace ui
} // namespace engine

struct Msg_Send_GuildRaidInfo;
class UIGuildRaid_TradeTicketList;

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
