#pragma once

#include <cstdint>
#include <memory>

#include "engine/Payload.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIListItemBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

class Data_GuildRaid;
class Data_Stage_GuildRaid;
class UICommonRewardSlot;

/// One stage row of the ready screen: the boss, the name, the points, the condition and the
/// cost of the next try (free while free tries are left).
class UIGuild_CoopReady_listItem : public UIListItemBase
{
public:
    static constexpr const char* SlotTemplate = "UI/CommonUI/UIGuild_CoopReady_listItem";
    static constexpr int32_t TicketCost = 1;

    struct RaidStageInfo : engine::PayloadObject
    {
        std::shared_ptr<Data_Stage_GuildRaid> Raid_StageData;
        std::shared_ptr<Data_GuildRaid> Guild_Data;
        std::shared_ptr<Data_User> DataUser;
        bool Selected = false;
    };

    engine::Ref<engine::ui::Image> Image_Portrait;
    engine::Ref<UICommonRewardSlot> Slot_Cost;
    engine::Ref<engine::ui::Text> TMP_StageName;
    engine::Ref<engine::ui::Text> TMP_Cost;
    engine::Ref<engine::ui::Text> TMP_GetPoint;
    engine::Ref<engine::ui::Text> TMP_OpenCondition;
    engine::Ref<engine::ui::Text> TMP_TicketCount;
    engine::Ref<engine::GameObject> Lock;
    engine::Ref<engine::GameObject> Free;
    engine::Ref<engine::GameObject> Cost;
    engine::Ref<engine::GameObject> Selected;

    void UpdateInfo() override;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    const std::shared_ptr<RaidStageInfo>& Info() const { return _info; }

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    std::shared_ptr<RaidStageInfo> _info;
};
