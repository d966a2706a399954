#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/Audio.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Text;
} // namespace engine::ui
class UICommonSDImage;

/// One heroine that went: her figure cheering, her name and level.
class UISearchReward_SDCharacter : public MessageListener
{
public:
    engine::Ref<engine::ui::Text> TMP_Name, TMP_Level;
    engine::Ref<UICommonSDImage> SDChar;
    engine::Ref<engine::GameObject> ActiveObj;
};
