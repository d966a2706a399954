#pragma once
// The donation popup "UIGuild_Popup_Donation": the options of the donation table with the
// donations left today.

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

class UIGuild_Donation_Item;

/// The popup: "ui_left_donation_count" with the limit less today's donations (not clamped),
/// and one option per table row in table order. Every model update redraws it; a donation
/// reply opens one reward dialog.
class UIGuild_Donation : public UIBase
{
public:
    static constexpr const char* PopupName = "UIGuild_Popup_Donation";

    engine::Ref<engine::ui::Text> TMP_Count;
    std::vector<engine::Ref<UIGuild_Donation_Item>> Items;

    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetDonationInfo();

    /// Donations left today: the daily limit less the donations counted today.
    static int32_t LeftToday(Data_User& userData);

protected:
    void AddMessageListener() override;
};
