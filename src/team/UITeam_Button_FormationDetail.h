/*
 * Declares a button that holds on to the last announced team, so a click can pass it on without
 * requesting it.
 */
#pragma once

#include <memory>

#include "model/UITeamWindowRecords.h"
#include "ui/UIButtonBase.h"

namespace engine
{
namespace ui
{

} // namespace ui
} // namespace engine

/// Opens "UITeam_Formation" with the edited team.
class UITeam_Button_FormationDetail : public UIButtonBase
{
public:
    static constexpr const char* PopupName = "UITeam_Formation";

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    // Empty until the first team update arrives.
    std::shared_ptr<UITeamWindowRecords::TeamInfo> _teamInfo;
};
