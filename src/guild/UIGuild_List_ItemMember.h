#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Payload.h"
#include "engine/Ref.h"
#include "guild/GuildRules.h"
#include "ui/UIBase.h"
#include "ui/UIListItemBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine

class Data_GuildUser;

/// One member: rank mark, portrait, level, power, contribution and the time since the last
/// activity; the manage button only on the owner's view of another member's row. Redraws
/// after a donation.
class UIGuild_List_ItemMember : public UIListItemBase
{
public:
    static constexpr const char* SlotTemplate = "UI/CommonUI/UIGuild_List_ItemMember";

    struct Info_GuildMember : engine::PayloadObject
    {
        using GuildGrade = guild_rules::GuildGrade;
        std::shared_ptr<Data_GuildUser> Data;
        GuildGrade Grade = GuildGrade::Normal;
        std::string MyID;
        /// The player owns the guild.
        bool ModifyAble = false;
    };

    /// The player's own name, then every other name.
    std::vector<engine::Color> TextColor;
    engine::Ref<engine::ui::Text> Level;
    engine::Ref<engine::ui::Image> Portrait;
    engine::Ref<engine::ui::Text> Name;
    engine::Ref<engine::ui::Text> Power;
    engine::Ref<engine::ui::Text> Contribution;
    engine::Ref<engine::ui::Text> LastTime;
    engine::Ref<engine::GameObject> OwnerMark;
    engine::Ref<engine::GameObject> SubOwnerMark;
    engine::Ref<engine::GameObject> Modify;
    engine::Ref<engine::ui::Button> ButtonModify;

    void UpdateInfo() override;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    const std::shared_ptr<Info_GuildMember>& Info() const { return _info; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    std::shared_ptr<Info_GuildMember> _info;
};
