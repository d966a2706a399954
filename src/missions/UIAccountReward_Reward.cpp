/*
 * Draws one level of the reward track and sends its claims. `SetRewardData` resets the node, draws
 * the free and the package half separately, and has `AcquirableCheck` decide whether the free
 * reward is next in line. That answer stays in `IsGetLevel`, where the glow effect and the later
 * click on the free reward both read it. The package half is gated differently, by enabling its
 * button when a held item covers the level.
 */
#include "missions/UIAccountReward_Reward.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Audio.h"
#include "game/GameUtil.h"
#include "missions/UIAccountRewardParts.h"
#include "model/Data_User.h"
#include "net/Packet_LevelReward.h"
#include "net/Packet_UserLevelPremiumReward.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Account_reward.h"
#include "tables/Table_Item.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Package_account_reward.h"
#include "ui/UISprite.h"
#include "ui/kit/Helpers.h"
#include "ui/kit/Theme.h"

namespace
{

using account_reward_detail::RewardPackages;
using account_reward_detail::RewardShow;
using account_reward_detail::RewardToast;

void RewardEnable(const engine::Ref<engine::ui::Button>& button, bool enabled)
{
    if (button)
        button->SetInteractable(enabled);
}

void RewardTint(const engine::Ref<engine::ui::Image>& icon, const engine::Ref<engine::ui::Text>& count, engine::Color color)
{
    if (icon)
        icon->SetColor(color);
    if (count)
        count->SetColor(color);
}

// The amount is written even without an icon, and an icon whose reward has no sprite keeps the
// picture it had.
void RewardShowItem(const engine::Ref<engine::ui::Image>& icon, const engine::Ref<engine::ui::Text>& count, int32_t type,
                int32_t id, int32_t amount)
{
    if (count)
        count->SetText(std::to_string(amount));
    if (!icon)
        return;
    const auto sprite = GameUtil::GetRewardSprite(type, id);
    if (sprite)
        ui_sprite::Apply(*icon, ResourceLoad::GetIcon(sprite->name));
}

} // namespace

void UIAccountReward_Reward::AwakeImpl()
{
    MessageListener::AwakeImpl();
    engine::Ref<UIAccountReward_Reward> self = this;
    if (Reward)
        Reward->OnClick().AddListener([self] {
            if (self)
                self->GetReward();
        });
    if (Button_PackageReward)
        Button_PackageReward->OnClick().AddListener([self] {
            if (self)
                self->OnClickPackageReward();
        });
}

int32_t UIAccountReward_Reward::GetRewardLevel() const
{
    return _rewardData.TableReward ? _rewardData.TableReward->account_level : 0;
}

// Everything is hidden and disabled first, so a node that is set again carries nothing over from
// its previous entry. Without user data it stops there and shows just the level text.
void UIAccountReward_Reward::SetRewardData(const RewardInfo& info, std::shared_ptr<Data_User> userData)
{
    _rewardData = info;
    _userData = std::move(userData);
    RewardShow(RewardFX, false);
    RewardShow(SpRewardFX, false);
    RewardShow(NormalReward, false);
    RewardShow(PackageReward, false);
    if (Text_rewardLevel)
        Text_rewardLevel->SetText("Lv" + std::to_string(info.RewardLevel));
    RewardEnable(Reward, false);
    RewardEnable(Button_PackageReward, false);
    // `AcquirableCheck` returns without touching the flag when there is no free row, so it has to
    // be cleared here.
    IsGetLevel = false;
    if (!_userData)
        return;
    const Data_User& user = *_userData;
    const engine::Color dim = EnableColor.empty() ? Theme::TakenGrey : EnableColor.front();
    const engine::Color white(1, 1, 1, 1);

    if (const auto& row = info.TableReward)
    {
        RewardShow(NormalReward, true);
        RewardShowItem(Image_rewardIcon, Text_rewardCount, row->reward_type, row->reward_id, row->reward_count);
        RewardTint(Image_rewardIcon, Text_rewardCount, user.Level() < row->account_level ? dim : white);
        // `LevelReward()` acts as the highest free level claimed so far. The button is also
        // enabled for a level not yet reached, so that a click can explain why nothing is granted:
        // at user level 5 with 3 claimed, the level 7 reward is dimmed but clickable.
        const bool open = user.LevelReward() < row->account_level;
        RewardEnable(Reward, open);
        RewardShow(GetBadge, !open);
    }
    if (const auto& row = info.TablePackageReward)
    {
        RewardShow(PackageReward, true);
        RewardShowItem(Image_PackageIcon, Text_PackageCount, row->reward_type, row->reward_id, row->reward_count);
        // Dim is the starting state; white is set further down, once an unlock item is found. A
        // package reward already taken therefore stays dim under its badge.
        RewardTint(Image_PackageIcon, Text_PackageCount, dim);
        RewardShow(PackageGetBadge, false);
        const auto& taken = user.LevelPRewardIds();
        // The list of taken package rewards is searched by account level, not by a row id.
        if (std::find(taken.begin(), taken.end(), row->account_level) != taken.end())
        {
            RewardShow(PackageGetBadge, true);
            RewardShow(SpRewardFX, false);
        }
        else if (user.Level() >= info.RewardLevel)
        {
            for (int32_t k = 0; k < RewardPackages; ++k)
            {
                const int32_t itemID = _levelCharmID + k;
                const auto item = Table_Manager::Instance().GetData<Table_Item>(itemID);
                // An unlock item covers the levels from `value1` to `value2`, both included: an
                // item with 1 and 10 opens the level 10 reward but not level 11. The user must
                // also hold at least one of it.
                if (!item || item->value1 > row->account_level || row->account_level > item->value2 ||
                    user.GetItemCount(itemID) < 1)
                    continue;
                RewardTint(Image_PackageIcon, Text_PackageCount, white);
                RewardEnable(Button_PackageReward, true);
                RewardShow(SpRewardFX, true);
                // One matching item is enough; further ones would set the same state again.
                break;
            }
        }
    }
    // This must run before the glow is decided, because it sets `IsGetLevel`. It does not compare
    // the user's own level, which is why the next line adds that test.
    AcquirableCheck();
    RewardShow(RewardFX, IsGetLevel && user.Level() >= info.RewardLevel);
}

// Makes the free rewards claimable in table order by looking at the row before this one. With rows
// at 2, 4 and 6 and level 2 claimed, 4 qualifies because 2 is not above 2, while 6 is held back
// because 4 is still open. The first row has no predecessor and depends on its own level alone.
void UIAccountReward_Reward::AcquirableCheck()
{
    if (!_rewardData.TableReward || !_userData)
        return;
    const int32_t level = _rewardData.TableReward->account_level;
    const int32_t taken = _userData->LevelReward();
    const auto rows = Table_Manager::Instance().GetDataList<Table_Account_reward>();
    const auto first =
        std::find_if(rows.begin(), rows.end(), [level](const auto& row) { return row && row->account_level == level; });
    if (first != rows.end() && first != rows.begin() && (*(first - 1))->account_level > taken)
    {
        IsGetLevel = false;
        return;
    }
    IsGetLevel = level > taken;
}

// The request carries no level. A refused click picks its message by cause: the second warning
// when the level is reached but the reward is already taken or an earlier one is open, the first
// when the level is not reached.
void UIAccountReward_Reward::GetReward()
{
    if (!_rewardData.TableReward || !_userData)
        return;
    const bool reached = _userData->Level() >= _rewardData.TableReward->account_level;
    if (IsGetLevel && reached)
        SendMessage(MessageID::Request_Net_Packet,
                    engine::Payload(std::shared_ptr<Network::Packet_Base>(std::make_shared<Network::Packet_LevelReward>())));
    else
        RewardToast(*this, reached ? "ui_account_reward_warning_2" : "ui_account_reward_warning_1");
}

// Unlike the free claim, the request names the level. Whether the reward is unlocked is not
// checked again here; `SetRewardData` settles that through the button's enabled state.
void UIAccountReward_Reward::OnClickPackageReward()
{
    if (!_rewardData.TablePackageReward)
        return;
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    SendMessage(MessageID::Request_Net_Packet,
                engine::Payload(std::shared_ptr<Network::Packet_Base>(
                    std::make_shared<Network::Packet_UserLevelPremiumReward>(_rewardData.TablePackageReward->account_level))));
}
