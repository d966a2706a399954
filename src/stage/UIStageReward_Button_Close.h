#pragma once
// The reward popups' yes and close buttons: close the popup.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Type_SearchBuilding.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"

class Data_Stage;
class UICommonRewardSlot;

namespace engine
{
class GameObject;
namespace ui
{
class ScrollRect;
class Text;
} // namespace ui
} // namespace engine

/// The reward popups' yes and close buttons: close the popup.
class UIStageReward_Button_Close : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
