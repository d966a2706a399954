#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "model/UITeamWindowRecords.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListHorizontal.h"
#include "ui/UIListItemBase.h"

class UIProgressBarBase;
class Table_Formation_Info;

namespace engine
{
class GameObject;
namespace ui
{
class Image;

class Text;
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
    std::shared_ptr<UITeamWindowRecords::TeamInfo> _teamInfo;
};
