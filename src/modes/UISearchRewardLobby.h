#pragma once
// The search buildings: their panels in the reward lobby "UISearchRewardLobby" and on the
// status page, each with its level, experience and once-a-day reward, and the lobby's box
// panel with the keys held.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "modes/Progress.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Button;
class Image;
class Text;
} // namespace engine::ui
namespace Network
{
class Packet_Base;
}
class UIProgressBarBase;

namespace search_building
{

/// The building's experience against the row of its level; a level without a row gives an
/// empty bar, "0%" and "0 / 0".
Progress Of(int32_t level, int32_t exp);

} // namespace search_building
