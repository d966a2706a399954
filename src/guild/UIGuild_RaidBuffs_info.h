#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Text;
} // namespace ui
} // namespace engine

class Data_GuildRaid;
class UIGuild_BuffStat;

/// The popup's controller. It keeps the raid model of Event_GuildCooperative_Call_Buffs and
/// redraws after its own donation's reply; the level, the texts, the values and the costs all
/// come from the raid season's own rows of the buff table.
class UIGuild_RaidBuffs_info : public UIBase
{
public:
    static constexpr const char* PopupName = "UIGuild_Popup_TicketDonation";
    /// The buffs the popup has rows for (attack, critical, defense).
    static constexpr int32_t BuffCount = 3;

    /// Per buff, buff id 1 first.
    std::vector<engine::Ref<engine::ui::Text>> NameText;
    std::vector<engine::Ref<engine::ui::Text>> DonationText;
    std::vector<engine::Ref<engine::ui::Text>> LevelText;
    std::vector<engine::Ref<engine::ui::Text>> CostText;
    std::vector<engine::Ref<engine::GameObject>> DimObject;
    std::vector<engine::Ref<UIGuild_BuffStat>> BuffExplain;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    /// The raid model shown; null before Event_GuildCooperative_Call_Buffs.
    const std::shared_ptr<Data_GuildRaid>& RaidData() const { return _raidData; }
    /// Buff `buffId`'s donation: the checks, then the price dialog.
    void Donate(int32_t buffId);

protected:
    void AddMessageListener() override;

private:
    void DrawAll();
    void DrawBuff(int32_t buffId);

    std::shared_ptr<Data_GuildRaid> _raidData;
    std::vector<int32_t> _buffs_exp;
};
