#pragma once

#include <memory>

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class Text;
} // namespace ui
} // namespace engine

class Table_Guild_donation;
class UICommonRewardSlot;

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
