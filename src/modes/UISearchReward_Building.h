/*
 * A plain holder for the widgets of one result cell; it has no logic, so the code that fills the
 * cell sets both.
 */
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

/// The count under a building cell.
class UISearchReward_Building : public engine::Component
{
public:
    engine::Ref<engine::ui::Text> Count;
    // Shown over a cell whose count is 0.
    engine::Ref<engine::GameObject> Dim;
};
