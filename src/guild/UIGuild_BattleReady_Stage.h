/*
 * Declares a one-column list that rebuilds its rows whenever a battle-ready message arrives. The
 * constants fix where the first slot lies and the spacing between slots, while Rows gives
 * read-only access to the current rows.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Payload.h"
#include "ui/UIBase.h"
#include "ui/UIListVertical.h"
#include "guild/UIGuild_CoopReady_listItem.h"

struct Msg_Send_GuildRaidInfo;

/// The ready screen's stage list: every stage of the season, the opening one selected.
class UIGuild_BattleReady_Stage : public UIListVertical
{
public:
    static constexpr float SlotStart_X = 193.0f;
    static constexpr float SlotStart_Y = -100.0f;
    static constexpr float SlotSpace_X = 0.0f;
    static constexpr float SlotSpace_Y = 198.0f;
    static constexpr int ListLine = 1;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    const std::vector<std::shared_ptr<UIGuild_CoopReady_listItem::RaidStageInfo>>& Rows() const
    {
        return _listInfo;
    }

protected:
    void AddMessageListener() override;

private:
    // Cleared and refilled with each valid battle-ready message, so a reference from Rows shows
    // the new content afterwards.
    std::vector<std::shared_ptr<UIGuild_CoopReady_listItem::RaidStageInfo>> _listInfo;
    std::shared_ptr<Msg_Send_GuildRaidInfo> Guild_Info;
    // Zero-based position among the raid's stages.
    int32_t _selectIndex = 0;
    int32_t _totalClearCount = 0;
};
