#pragma once
// The joined window's guild raid entry button.

#include <cstdint>
#include <memory>

#include "ui/UIButtonBase.h"

class Data_GuildRaid;
struct Msg_Send_GuildRaidInfo;

/// The raid entry: by the guild's raid season against the season the table runs now and by
/// the player's raid membership, opens the raid lobby, the last season's reward popup, or
/// only a toast. On the guild window's request after a raid battle it opens itself, marking
/// the lobby's move to the stage last played (the decision drops the mark when no lobby
/// opens).
class UI_Guild_Button_Cooperative : public UIButtonBase
{
public:
    static constexpr const char* LobbyName = "UIGuild_Cooperative";
    static constexpr const char* RewardPopupName = "UIGuild_Reward";

    /// What a click leads to.
    enum class Decision
    {
        OpenLobby,
        OpenRewards,
        SeasonLimitToast,
        OffSeasonToast,
    };

    /// The decision from the guild's raid season `guildSeason`, the table's running season
    /// `tableSeason` (0 for none) and the membership.
    static Decision Decide(int32_t guildSeason, int32_t tableSeason, bool member);
    /// The id of the last season row in table order whose span holds now; 0 when none does.
    static int32_t GetSeasonNumToTable();

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    const std::shared_ptr<Msg_Send_GuildRaidInfo>& SendMsg() const { return _sendMsg; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void ShowPopup();

    std::shared_ptr<Msg_Send_GuildRaidInfo> _sendMsg;
    std::shared_ptr<Data_User> _user;
};
