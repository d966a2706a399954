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

/// Resets a running slot after a rewarded video; disabled once two resets are used.
class UIRecruitSlot_Button_Free : public UIRecruitModelDrawn<UIButtonBase>
{
public:
    static constexpr int32_t ResetLimit = 2;

    int32_t _slotIndex = 0;
    engine::Ref<engine::GameObject> Disable;

    /// The resets used: the entries 7 of the player's rewarded videos.
    static int32_t ResetsUsed(const Data_User* user);

protected:
    void OnClickImpl() override;
    void DrawModel() override;
};
