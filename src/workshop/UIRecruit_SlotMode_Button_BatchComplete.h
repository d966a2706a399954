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

/// Asks for complete-all.
class UIRecruit_SlotMode_Button_BatchComplete : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
