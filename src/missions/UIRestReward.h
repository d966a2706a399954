#pragma once
// The welcome-back reward popup "UIRestReward".

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine
{
namespace ui
{
class Text;
} // namespace ui
} // namespace engine

class UIRestReward_Reward;

/// Shows the days away, the default reward and the three choices of the row for those days;
/// a choice goes to the server, the reply's rewards to the reward dialog, whose closing closes
/// the popup.
class UIRestReward : public UIBase
{
public:
    static constexpr const char* PopupName = "UIRestReward";
    /// The row that serves this many days away and more.
    static constexpr int32_t LastRow = 15;

    enum class RewardTag : int32_t
    {
        Active = 0,
        Gold = 1,
        Ticket = 2,
        Piece = 3,
    };

    engine::Ref<engine::ui::Text> TMP_RestDays;
    engine::Ref<UIRestReward_Reward> DefaultReward;
    /// Gold, Ticket and Piece, in this order.
    std::vector<engine::Ref<UIRestReward_Reward>> SelectRewards;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;

    /// The 0-based row of `days` away in a table of `rows` rows: day k uses row k, 15 days and
    /// more the 15th; below 1 the first and beyond a short table the last, with one warning.
    /// -1 for an empty table.
    static int32_t RowIndexOf(int32_t days, int32_t rows);

protected:
    void AddMessageListener() override;
};

/// Registers "UI/UIRestReward" (part of RegisterMissionTemplates).
void RegisterRestRewardTemplate();
