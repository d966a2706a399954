#pragma once

#include <cstdint>

/// The counters of a repeat run, shared by the controller and the result popup.
class CountSet
{
public:
    int32_t CountNum = 0;   // attempts asked for
    int32_t SuccessNum = 0; // successes so far
    int32_t FailNum = 0;    // failures so far
};
