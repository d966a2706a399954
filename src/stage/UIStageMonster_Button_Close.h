#pragma once
// The monster window's close button.

#include <cstdint>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"

class Data_Stage;

namespace engine
{
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// The monster window's close button.
class UIStageMonster_Button_Close : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
