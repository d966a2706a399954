#pragma once
// What every harness shares: a quiet log (error lines are expected by the thousand and would
// only slow the run) and the input as text.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/Log.h"

namespace fuzz
{

/// Once per process: the engine log keeps its lines to itself.
inline void QuietLog()
{
    static const bool once = [] {
        engine::Log::SetEchoWithoutSinks(false);
        return true;
    }();
    (void)once;
}

inline std::string_view Text(const uint8_t* data, size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

/// A harness's own check failed: stop the run where the fuzzer reports it.
[[noreturn]] inline void Fail() { __builtin_trap(); }

} // namespace fuzz
