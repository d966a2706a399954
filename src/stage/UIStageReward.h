#pragma once
// A stage's reward popups: the first-clear list "UIStageFirstReward" and the reward window
// with one line per grade.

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
#include "stage/UIStageFirstReward.h"
#include "stage/UIStageRewardLine.h"
#include "stage/UIStageRewardWindow.h"
#include "stage/UIStageReward_Button_Close.h"
#include "stage/UIStageReward_Button_Free.h"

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
