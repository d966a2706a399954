#pragma once
// A bingo board canvas handed between the bingo screens.

#include <cstdint>

#include "core/EnumName.h"
#include "engine/Ref.h"

namespace engine::ui
{
class Canvas;
}

// clang-format off
#define GC_LIST_Msg_Canvas_Bingo_Effect_Type(X) \
    X(SUCCESS, 0) \
    X(FAIL, 1) \
    X(BOMB, 2) \
    X(NONE, 3)
// clang-format on

/// A bingo board canvas handed between the bingo screens (Request_Get_Canvas, Response_Get_Canvas).
/// Travels as a std::shared_ptr<Msg_Canvas_Bingo>.
struct Msg_Canvas_Bingo
{
    /// The effect to play on the chosen cell.
    GC_NESTED_ENUM(Effect_Type, GC_LIST_Msg_Canvas_Bingo_Effect_Type);

    engine::Ref<engine::ui::Canvas> canvas;
    int32_t SelectIndex = 0;
    Effect_Type effect_Type = Effect_Type::SUCCESS;
};
