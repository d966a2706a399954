#pragma once

#include <cstdint>
#include <memory>

#include "engine/Payload.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"

class Data_Stage_GuildRaid;
class UICommonSDReadyBattle;
struct Msg_Send_GuildRaidInfo;

/// The ready screen's controller: shows the selected stage in the shared panel, starts a
/// free try at once and a paid one through the cost popup, hands the battle over to the
/// battle scene (no request goes out at the start), and after a won raid battle toasts the
/// stage's points.
class UIGuild_ReadyBattleInfo : public UIBase
{
public:
    engine::Ref<UICommonSDReadyBattle> BattleInfo;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    const std::shared_ptr<Data_Stage_GuildRaid>& StageInfo() const { return _stageInfo; }
    int32_t CurTeamIndex() const { return _curTeamIndex; }

protected:
    void AddMessageListener() override;

private:
    void ShowStage(int32_t teamIndex);
    void OnStartBattle();
    void StartTry(int32_t level, int32_t teamIndex);
    void HandOver(int32_t level);
    void ShowCompleteToast();

    std::shared_ptr<Msg_Send_GuildRaidInfo> Msg_GuildraidInfo;
    std::shared_ptr<Data_Stage_GuildRaid> _stageInfo;
    int32_t _curTeamIndex = 0;
};
