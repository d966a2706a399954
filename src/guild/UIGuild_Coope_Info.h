#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine
{
namespace ui
{
class Text;
} // namespace ui
} // namespace engine

class Data_GuildRaid;
class UIGuildRaid_BossPortrait;

/// The stage panel and the owner of the carousel index: the shown stage's name, description
/// and the season's end date, and the boss portraits.
class UIGuild_Coope_Info : public UIBase
{
public:
    engine::Ref<engine::ui::Text> SeasonName;
    engine::Ref<engine::ui::Text> SeasonPeriod;
    engine::Ref<engine::ui::Text> SeasonDetail;
    engine::Ref<engine::ui::Text> StageName;
    std::vector<engine::Ref<UIGuildRaid_BossPortrait>> PortraitBend;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    int32_t CurIndex() const { return _curIndex; }

protected:
    void AddMessageListener() override;

private:
    void SetStageInfo();
    void SetPortraits();

    int32_t _curIndex = 0;
    std::shared_ptr<Data_GuildRaid> _RaidData;
};
