#pragma once
// The donation popup "UIGuild_Popup_Donation": the options of the donation table with the
// donations left today, and the joined window's button that opens it.

#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"

class Table_Guild_donation;
class UICommonRewardSlot;

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class Text;
} // namespace ui
} // namespace engine

/// One option: what is donated, the guild exp and coins it gives, dimmed and disabled when
/// the player cannot pay it or no donation is left today. Its button sends the donation.
class UIGuild_Donation_Item : public MessageListener
{
public:
    engine::Ref<engine::ui::Text> TMP_Cost;
    engine::Ref<engine::ui::Text> TMP_GuildExp;
    engine::Ref<engine::ui::Text> TMP_GuildCoin;
    engine::Ref<UICommonRewardSlot> Slot_CostItem;
    engine::Ref<engine::GameObject> Dim;
    engine::Ref<engine::ui::Button> Button_Donation;

    void SetDonationInfo(std::shared_ptr<const Table_Guild_donation> row, std::shared_ptr<Data_User> userData);
    void OnClcikDonation();

protected:
    void AwakeImpl() override;

private:
    std::shared_ptr<Data_User> _userData;
    std::shared_ptr<const Table_Guild_donation> _info;
};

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

/// The joined window's donation button: opens the popup.
class UIGuild_Button_Donation : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
