#pragma once

#include <cstdint>

#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Image;
} // namespace ui
} // namespace engine

class Data_GuildRaid;
class UICommonRewardSlot;

/// One boss portrait: the boss, the entry price's icon (guild coins for the first stage, the
/// entry ticket for the others) and the lock. Only a locked portrait takes taps: it tells the
/// guild points the stage needs.
class UIGuildRaid_BossPortrait : public UIButtonBase
{
public:
    engine::Ref<engine::ui::Image> BossPortraitImage;
    engine::Ref<UICommonRewardSlot> Ticket_Icon;
    engine::Ref<engine::GameObject> Lock;
    int32_t clear_condition = 0;

    /// Draws stage `index` of the raid (0-based).
    void SetStage(const Data_GuildRaid& raid, int32_t index);
    bool Locked() const { return _locked; }

protected:
    void AwakeImpl() override;
    void OnClickImpl() override;

private:
    bool _locked = false;
};
