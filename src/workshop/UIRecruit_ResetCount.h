#pragma once
// Part of the recruit window's slot mode: the production slots, their video reset buttons, the
// reset count, complete-all and the reveal of the heroines collected.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"
#include "ui/UIWorkshopValkyriePieceSlot.h"
#include "workshop/UIRecruitParts.h"

class Data_ValkyrieProduction;
class UICommonGachaCharacterProduction;
namespace Network
{
class Packet_Base;
}
namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// "ui_pr_production_piece_reset": the resets left of two.
class UIRecruit_ResetCount : public UIRecruitModelDrawn<UIBase>
{
public:
    engine::Ref<engine::ui::Text> Text;

protected:
    void DrawModel() override;
};
