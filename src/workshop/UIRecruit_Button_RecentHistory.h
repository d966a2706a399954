#pragma once
// Part of the recruit window's production panel: the recipe's material and faction slots, the owned
// material buttons, the left information panel and the production, random, history and close
// buttons.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Type_Affiliation.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"

class UICommonRewardSlot;
namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// Opens the latest productions.
class UIRecruit_Button_RecentHistory : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
