#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIListHorizontal.h"
#include "ui/UIListItemBase.h"
#include "devtools/UIDevSubButton.h"

namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine
namespace Network
{
class Packet_UserEmergency;
}

class UIDevPage;

/// The sub-selection list: three rows of entries, scrolled sideways.
class UIDevSubButtonList : public UIListHorizontal
{
public:
    static constexpr float SlotStart_X = 105.0f;
    static constexpr float SlotStart_Y = -45.0f;
    static constexpr float SlotSpace_X = 160.0f;
    static constexpr float SlotSpace_Y = 55.0f;
    static constexpr int ListLine = 3;

    void CreateSlots(const std::vector<std::shared_ptr<UIDevSubButton::Info>>& list);
    void UpdateList();
};
