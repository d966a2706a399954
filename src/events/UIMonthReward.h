#pragma once
// The monthly attendance panel.

#include <cstdint>
#include <memory>

#include "engine/Payload.h"
#include "engine/Ref.h"
#include "events/UIEventPanelBase.h"
#include "ui/UIListVertical.h"

class Table_Attendance;
namespace engine
{
namespace ui
{
class Text;
} // namespace ui
} // namespace engine

/// The reward of the attendance day `row` in the month of the estimated server time (odd
/// months the odd columns, even months the even ones): type, id and amount.
struct MonthDayReward
{
    int32_t Type = 0;
    int32_t ID = 0;
    int32_t Count = 0;
};
MonthDayReward MonthRewardOf(const Table_Attendance& row);

/// The monthly attendance panel (tab 100): every day of the attendance table in two lists,
/// the days whose number is a multiple of 7 in their own column, the month and its term
/// from the estimated server time. A tap on the offered day claims it; the claim reply shows
/// the claimed day's reward.
class UIMonthReward : public UIEventPanelBase
{
public:
    engine::Ref<UIListVertical> NormalList;
    engine::Ref<UIListVertical> Days7List;
    engine::Ref<engine::ui::Text> TMP_Month;
    engine::Ref<engine::ui::Text> TMP_Term;

    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void SetUserDataPanel(std::shared_ptr<Data_User> userData) override;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    /// The term text of a month: "24.02.01 00:00 ~ 24.02.29 23:59".
    static std::string TermText(int year, unsigned month);

protected:
    void AddMessageListener() override;

private:
    void Build(bool claimReply);
    void ReportEmptyClaim();
};
