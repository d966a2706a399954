#pragma once
// The raid buff popup "UIGuild_Popup_TicketDonation": per guild buff its level, the experience
// towards the next level, the stat values now and at the next level, and the donation of
// guild coins that raises it; and the raid lobby's button that opens it.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "guild/UIGuild_RaidPopupButton.h"
#include "ui/UIButtonBase.h"

class Data_GuildRaid;
class Table_Guild_buff_info;
struct Msg_Send_GuildRaidInfo;

namespace engine
{
class GameObject;
namespace ui
{
class Text;
}
} // namespace engine

/// The stat lines of one buff: the explanation's lines with the values now, and beside each
/// line the value at the next level.
class UIGuild_BuffStat : public UIBase
{
public:
    std::vector<engine::Ref<engine::ui::Text>> BuffStatValue;
    std::vector<engine::Ref<engine::ui::Text>> BuffStatValue2;

    /// `row` is the row of the level (the level-1 row at level 0); `nextRow` the row of the
    /// level after it, or null.
    void Set(int32_t level, const Table_Guild_buff_info& row, const Table_Guild_buff_info* nextRow);
};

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

/// A donate button: posts Event_Click_Button_RaidDonation with its buff.
class UIGuild_Raid_Button_Dona : public UIButtonBase
{
public:
    enum class Buff_Type
    {
        None = 0,
        Attack = 1,
        Critical = 2,
        Defense = 3,
    };
    Buff_Type BuffType = Buff_Type::None;

protected:
    void OnClickImpl() override;
};

/// The raid lobby's buff button: keeps the lobby's raid record and opens the buff popup with
/// it, on a click and on the tutorial's step.
class UIGuild_Button_RaidBuffs : public UIGuild_RaidPopupButton
{
protected:
    const char* PopupName() const override { return UIGuild_RaidBuffs_info::PopupName; }
    MessageID PopupMessage() const override { return MessageID::Event_GuildCooperative_Call_Buffs; }
    MessageID TutorialMessage() const override { return MessageID::Call_Tutorial_GuildRaid_BuffPopup; }
};
