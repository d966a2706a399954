#include "guild/UIGuild_Donation.h"

#include "core/ID_Currency.h"
#include "core/Msg_Popup_Reward.h"
#include "game/Audio.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "guild/GuildRules.h"
#include "ui/kit/Helpers.h"
#include "model/Data_User.h"
#include "net/Packet_GuildDonation.h"
#include "tables/Table_Guild_donation.h"
#include "tables/Table_Manager.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/kit/Rewards.h"

namespace
{
// The achievement counter of the day's guild donations.
constexpr int32_t DonationCounter = 39;
} // namespace

// One option ----------------------------------------------------------------------------------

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
    SendMessage(MessageID::Request_Net_Packet, std::shared_ptr<Network::Packet_Base>(
                                                   std::make_shared<Network::Packet_GuildDonation>(_info->donation_id)));
}

// The popup -----------------------------------------------------------------------------------

int32_t UIGuild_Donation::LeftToday(Data_User& userData)
{
    const auto counter = userData.GetAchievementInfo(DonationCounter);
    return GameDefine::Instance().ServerSetting.guild_daily_donation_limit - (counter ? counter->daily : 0);
}

void UIGuild_Donation::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
}

void UIGuild_Donation::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(userData);
    SetDonationInfo();
}

void UIGuild_Donation::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(userData);
    SetDonationInfo();
}

void UIGuild_Donation::SetDonationInfo()
{
    if (!_userData)
        return;
    if (TMP_Count)
        TMP_Count->SetText(kit::Format("ui_left_donation_count", LeftToday(*_userData)));
    const auto rows = Table_Manager::Instance().GetDataList<Table_Guild_donation>();
    for (size_t i = 0; i < rows.size() && i < Items.size(); ++i)
        if (Items[i])
            Items[i]->SetDonationInfo(rows[i], _userData);
}

void UIGuild_Donation::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Response_Net_Packet)
        return;
    auto donation = std::dynamic_pointer_cast<Network::Packet_GuildDonation>(data.As<Network::Packet_Base>());
    if (!donation || !donation->ResponseData())
        return;
    auto popup = std::make_shared<Msg_Popup_Reward>();
    kit::AddRewards(*popup, donation->ResponseData()->rewards);
    SendMessage(MessageID::Call_Popup_ShowDialog_Reward, engine::Payload(std::move(popup)));
}

void UIGuild_Button_Donation::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Push_Popup, std::string(UIGuild_Donation::PopupName));
}
