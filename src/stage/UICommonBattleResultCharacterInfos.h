#pragma once
// The row of heroine results on the stage and arena result screens, and its slots.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/MessageListener.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "stage/UICommonBattleResultCharacterInfo.h"

class Msg_BattleResultPreInfos;
class UICommonSDImage;
class UIProgressBarBase;

namespace engine
{
class GameObject;
namespace ui
{
class Text;
}
} // namespace engine

/// The four slots in team slot order.
class UICommonBattleResultCharacterInfos : public engine::Component
{
public:
    std::array<engine::Ref<UICommonBattleResultCharacterInfo>, 4> CharacterInfos;

    /// Sets the slot `index` (0 to 3; others are ignored with one error line).
    void Set(int32_t index, int32_t id, int32_t level, int32_t exp, const std::string& sdName,
             const std::string& sdSubName1, const std::string& sdSubName2, float expRate, int32_t skin, bool win);
    void SetBlank(int32_t index);
};
