#pragma once
// Closes the detail screen.

#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"

namespace engine
{
class GameObject;
}

/// Closes the detail screen.
class UIBattleDetailInfo_Button_Close : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
