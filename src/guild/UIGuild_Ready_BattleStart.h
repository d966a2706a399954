#pragma once

#include <cstdint>
#include <memory>

#include "engine/Payload.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Text;
} // namespace ui
} // namespace engine

class Data_GuildRaid;
struct Msg_Send_GuildRaidInfo;

/// The lobby's enter button: the guild's raid points against the season's highest guild
/// reward, the cover over a locked stage, and the ready screen on the carousel's stage. On
/// the return from a raid battle it moves the carousel to the stage last played and opens
/// the ready screen on it.
class UIGuild_Ready_BattleStart : public UIButtonBase
{
public:
    static constexpr const char* ReadyName = "UIGuild_Ready";
    static constexpr int32_t MaxAppearPoint = 9999999;

    struct BattleReadyData : engine::PayloadObject
    {
        std::shared_ptr<Msg_Send_GuildRaidInfo> RaidData;
        int32_t StageIndex = 0;
        int32_t totalClearCount = 0;
    };

    engine::Ref<engine::GameObject> DisableObj;
    engine::Ref<engine::ui::Text> Guild_PointText;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    const std::shared_ptr<BattleReadyData>& ReadyData() const { return _readyRaidInfo; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void Draw();
    void OpenReady();

    std::shared_ptr<BattleReadyData> _readyRaidInfo;
    std::shared_ptr<Data_GuildRaid> _raidData;
};
