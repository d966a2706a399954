#pragma once
// Part of the recruit window's two tabs: production and token dismantling.

#include <set>
#include <vector>

#include "engine/Ref.h"
#include "ui/NavigationTabs.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"
#include "workshop/UIWorkshop_Button_Tap.h"

namespace engine
{
class GameObject;
}

/// A tab button of the recruit window (Event_Recruit_ChangeTap).
class UIRecruit_Button_Tap : public UITabButtonOf<UIRecruitTap, MessageID::Event_Recruit_ChangeTap>
{
};
