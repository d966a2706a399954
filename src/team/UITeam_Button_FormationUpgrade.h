#pragma once

#include <memory>

#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "model/UITeamWindowRecords.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListItemBase.h"

namespace engine
{
class GameObject;
namespace ui
{

class Text;
} // namespace ui
} // namespace engine

/// Buys formation experience with diamonds: the pay dialog, then the request, or the
/// currency exchange first when diamonds are short. Shows the max look for a formation
/// not owned or at its top.
class UITeam_Button_FormationUpgrade : public UIButtonBase
{
public:
    using TeamInfo = UITeamWindowRecords::TeamInfo;

    static constexpr float FxDuation = 1.0f;

    engine::Ref<engine::ui::Text> Cost;
    engine::Ref<engine::GameObject> Normal;
    engine::Ref<engine::GameObject> MaxLevel;
    engine::Ref<engine::GameObject> ExpFx;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnDestroyImpl() override;
    void OnClickImpl() override;

private:
    bool CanLevelUp() const;
    void OnChargeAnswer(bool yes);
    void SendRequest();

    std::shared_ptr<TeamInfo> _teamInfo;
    engine::tween::Tween _fxTimer;
};
