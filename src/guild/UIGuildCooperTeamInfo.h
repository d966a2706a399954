#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"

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
class UICommonTeamInfo;

/// The raid team panel: the player's raid rank and points, the raid team (the stored raid
/// team, else the last played one, which then becomes the stored one) with its power, and
/// the guild buffs' icons. A tap opens the raid buff overview.
class UIGuildCooperTeamInfo : public UIButtonBase
{
public:
    static constexpr const char* BuffOverviewName = "UIGuildRaidBuff";

    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::ui::Text> Rank;
    engine::Ref<engine::ui::Text> Power;
    engine::Ref<engine::ui::Text> CooperPoint;
    engine::Ref<UICommonTeamInfo> TeamInfo;
    std::vector<engine::Ref<engine::ui::Image>> BuffsImage;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

    /// The stored raid team's index; when none is stored, or the stored one names no team,
    /// the last played team's, which is stored. -1 when the player has no team at all.
    static int32_t RaidTeamIndex(const Data_User& user);

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void SetInfo();

    std::shared_ptr<Data_GuildRaid> _raidInfo;
};
