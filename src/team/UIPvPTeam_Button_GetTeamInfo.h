#pragma once

#include <cstdint>
#include <memory>

#include "core/Type_AI.h"
#include "engine/Ref.h"
#include "model/UITeamWindowRecords.h"
#include "ui/UIButtonBase.h"

class UICommonContentNotice;
namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Text;
}

/// Opens the saved-team list.
class UIPvPTeam_Button_GetTeamInfo : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
