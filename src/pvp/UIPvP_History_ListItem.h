#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "pvp/PvPTeamRows.h"
#include "records/Msg_BattleStaistics.h"
#include "ui/UIListItemBase.h"

namespace Network
{
struct PVPHistoryInfo;
}

/// One past fight: won or lost, the opponent and the opponent's team (1v1) or the leaders of
/// its three teams (3v3).
class UIPvP_History_ListItem : public UIListItemBase
{
public:
    class Info : public engine::PayloadObject
    {
    public:
        using TeamInfo = pvp_rows::TeamInfo;
        using CharacterInfo = pvp_rows::CharacterInfo;

        bool Win = false;
        std::string UserResourceKey;
        std::string UserName;
        std::string GuildName;
        int32_t UserLevel = 0;
        int32_t UserGrade = 0;
        int32_t UserRating = 0;
        int32_t UserSkin = 0;
        std::string ResultStaistics;
        std::vector<TeamInfo> TeamInfos;
    };

    engine::Ref<engine::GameObject> Win;
    engine::Ref<engine::GameObject> Lose;
    engine::Ref<engine::ui::Image> UserImage;
    engine::Ref<UIPvPUserInfo> PvPvUserInfo;
    engine::Ref<UICommonTeamInfo> CommonTeamInfo;
    engine::Ref<engine::GameObject> PvP1vs1;
    engine::Ref<engine::GameObject> PvP3vs3;
    std::vector<engine::Ref<UICommonCharacterSlot>> PvP3vs3InfoSlots;

    /// The row record of a history entry; `group` takes every team, else only the first.
    static std::shared_ptr<Info> FromHistory(const Network::PVPHistoryInfo& history, bool group);
    /// The round records of a 3v3 statistics text: a JSON array of one to three objects,
    /// each a statistics record within its bounds; empty, with one error line, for anything
    /// else.
    static std::vector<std::shared_ptr<Msg_BattleStaistics>> ReadRounds(const std::string& text);

    void UpdateInfo() override;

protected:
    void OnClickImpl() override;
    void OnDestroyImpl() override;

private:
    std::shared_ptr<Info> _info;
    std::string _shownPortrait;
};
