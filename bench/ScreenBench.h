#pragma once
// Benchmark support for screens: a measured loop beside a baseline of the same run, with
// the frame that cleans up after each iteration run outside the measured time.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "engine/Engine.h"

namespace screen_bench
{

/// Runs `body` once per iteration and stores the mean wall seconds of one in `seconds`.
template <class Body> void Baseline(benchmark::State& state, double& seconds, Body body)
{
    const auto start = std::chrono::steady_clock::now();
    int64_t iterations = 0;
    for (auto _ : state)
    {
        body();
        ++iterations;
    }
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
              static_cast<double>(std::max<int64_t>(iterations, 1));
}

/// Runs `body` once per iteration, then one frame outside the measured time (objects
/// destroyed by the body go at the end of a frame, as in the client), and reports the mean
/// wall time of `body` against `baseline` seconds as the counter `ratio` (none without a
/// baseline). Returns that mean in seconds.
template <class Body>
double AgainstBaseline(benchmark::State& state, engine::Engine& engine, double baseline, const char* ratio,
                     Body body)
{
    double measured = 0.0;
    int64_t iterations = 0;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        body();
        measured += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++iterations;
        state.PauseTiming();
        engine.RunFrames(1);
        state.ResumeTiming();
    }
    const double mean = measured / static_cast<double>(std::max<int64_t>(iterations, 1));
    if (baseline > 0.0 && iterations > 0)
        state.counters[ratio] = mean / baseline;
    return mean;
}

/// AgainstBaseline for a case of a benchmark run at several sizes: the case whose size
/// (`state.range(0)`) is `baselineSize` runs first, unrated, and stores its mean in
/// `baseline`; each later case reports its mean over that one as `ratio`.
template <class Body>
void AgainstSizeBaseline(benchmark::State& state, engine::Engine& engine, int64_t baselineSize, double& baseline,
                         const char* ratio, Body body)
{
    const bool isBaseline = state.range(0) == baselineSize;
    const double mean = AgainstBaseline(state, engine, isBaseline ? 0.0 : baseline, ratio, body);
    if (isBaseline)
        baseline = mean;
}

} // namespace screen_bench
