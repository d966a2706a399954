#pragma once
// One monster cell of the ready panel.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

class Data_Character_Monster;

/// One monster of the ready panel's row with how many of it the waves hold; a click opens
/// its information popup "UIMonsterInformation".
class UIReadyBattle_EnermySlot : public UIButtonBase
{
public:
    engine::Ref<engine::ui::Text> Level, Count;
    engine::Ref<engine::GameObject> Boss;
    engine::Ref<engine::ui::Image> Portrait, Frame;
    /// 0 the boss frame, 1 the normal frame.
    std::array<std::string, 2> FramSprites;

    void SetSlot(std::shared_ptr<Data_Character_Monster> info, int32_t count, bool isBoss);

protected:
    void OnClickImpl() override;

private:
    std::shared_ptr<Data_Character_Monster> _info;
};
