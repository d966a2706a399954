#pragma once

#include <functional>
#include <memory>

#include "engine/Payload.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine
{
namespace ui
{
class Button;
class Text;
} // namespace ui
} // namespace engine

class Data_Stage_GuildRaid;
class Table_Guild_raid_info;
class UICommonRewardSlot;

/// The second cost panel: the owned entry tickets (or the coin price) of a stage row; OK
/// runs the caller's callback when the player can pay. Driven by Event_Use_GuildRaidCoin.
class UIGuild_RaidUseCoin : public UIBase
{
public:
    struct UseCoinInfo : engine::PayloadObject
    {
        std::shared_ptr<const Table_Guild_raid_info> Table_Raid_info;
        std::shared_ptr<Data_Stage_GuildRaid> DataStage;
        std::shared_ptr<Data_User> UserData;
        std::function<void()> CallBack;
    };

    engine::Ref<engine::ui::Button> Button_OK;
    engine::Ref<engine::ui::Text> TMP_Count;
    engine::Ref<UICommonRewardSlot> ItemSlot;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void OnClickOK();

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    std::shared_ptr<UseCoinInfo> _info;
};
