/*
 * Shows one row of the donation table as an option and sends its donation on a click. Whether the
 * player can pay is worked out when the popup hands in the row and the user, and is expressed
 * through the button's state; the click itself reads just the stored row.
 */
#include "guild/UIGuild_Donation_Item.h"

#include "core/ID_Currency.h"
#include "game/Audio.h"
#include "game/GameUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/kit/Helpers.h"
#include "model/Data_User.h"
#include "net/Packet_GuildDonation.h"
#include "tables/Table_Guild_donation.h"
#include "ui/UICommonRewardSlot.h"
#include "guild/UIGuild_Donation.h"

void UIGuild_Donation_Item::AwakeImpl()
{
    MessageListener::AwakeImpl();
    engine::Ref<UIGuild_Donation_Item> self = this;
    if (Button_Donation)
        Button_Donation->OnClick().AddListener([self] {
            if (self)
                self->OnClcikDonation();
        });
}

void UIGuild_Donation_Item::SetDonationInfo(std::shared_ptr<const Table_Guild_donation> row,
                                            std::shared_ptr<Data_User> userData)
{
    // Both are stored before the check, so a null row leaves the old drawing in place but makes a
    // click send nothing.
    _info = std::move(row);
    _userData = std::move(userData);
    if (!_info || !_userData)
        return;
    if (Slot_CostItem)
        Slot_CostItem->Set(_info->donation_item, _info->donation_item_id, 0, false, false);
    if (TMP_Cost)
        TMP_Cost->SetText(GameUtil::ToNumberText(_info->donation_item_count));
    if (TMP_GuildCoin)
        TMP_GuildCoin->SetText(GameUtil::ToNumberText(_info->reward_guildcoin));
    if (TMP_GuildExp)
        TMP_GuildExp->SetText(GameUtil::ToNumberText(_info->reward_guildexp));
    const bool left = UIGuild_Donation::LeftToday(*_userData) >= 1;
    int32_t owned = 0;
    if (_info->donation_item == ID_Currency::Gold)
        owned = _userData->Gold();
    else if (_info->donation_item == ID_Currency::Diamond)
        owned = _userData->Diamond();
    else
        return; // another kind of good: the dim and the button stay as they are
    // Owning exactly the price is enough: at a price of 100, owning 100 enables the button and 99
    // dims it.
    const bool usable = left && owned >= _info->donation_item_count;
    if (Dim)
        Dim->SetActive(!usable);
    if (Button_Donation)
        Button_Donation->SetInteractable(usable);
}

void UIGuild_Donation_Item::OnClcikDonation()
{
    if (!_info)
        return;
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    // The packet travels as a pointer to its base type, the type under which UIGuild_Donation
    // reads the reply.
    SendMessage(MessageID::Request_Net_Packet, std::shared_ptr<Network::Packet_Base>(
                                                   std::make_shared<Network::Packet_GuildDonation>(_info->donation_id)));
}
