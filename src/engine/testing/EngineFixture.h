#pragma once
// Test support: a fresh engine per test, frame stepping and a log recorder.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string_view>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine::testing
{

/// Records every engine log line while alive.
class LogRecorder
{
public:
    struct Line
    {
        LogType type;
        std::string message;
    };

    LogRecorder()
    {
        _id = Log::AddSink([this](LogType t, std::string_view m, std::string_view) {
            std::lock_guard lock(_mutex);
            _lines.push_back({t, std::string(m)});
        });
    }
    ~LogRecorder() { Log::RemoveSink(_id); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    std::vector<Line> Lines() const
    {
        std::lock_guard lock(_mutex);
        return _lines;
    }
    /// Lines of a kind (or of every kind) that contain `text`.
    size_t Count(std::string_view text, std::optional<LogType> type = std::nullopt) const
    {
        std::lock_guard lock(_mutex);
        size_t n = 0;
        for (const Line& l : _lines)
            if ((!type || l.type == *type) && l.message.find(text) != std::string::npos)
                ++n;
        return n;
    }
    void Clear()
    {
        std::lock_guard lock(_mutex);
        _lines.clear();
    }

private:
    mutable std::mutex _mutex;
    std::vector<Line> _lines;
    int _id = 0;
};

/// Base fixture: a fresh engine for every test, frames stepped by hand with a fixed delta,
/// wall clocks restored afterwards. The engine's own state goes and comes with it: the
/// template registry, resource folder, caches, tweens, application flags and the game's
/// time manager start clean in every test.
class EngineTest : public ::testing::Test
{
protected:
    // Tests see what a frame draws: the headless backend draws only when asked to.
    EngineTest() : engine(std::make_unique<Engine>())
    {
        if (auto* headless = dynamic_cast<HeadlessBackend*>(&engine->Renderer()))
            headless->SetCountDraws(true);
    }
    // The engine goes in TearDown, before the derived fixture's members: components hear
    // OnDestroy as the engine shuts down and may still touch what the fixture holds.
    void TearDown() override
    {
        engine.reset();
        Time::ResetWallClocks();
    }
    ~EngineTest() override
    {
        engine.reset();
        Time::ResetWallClocks();
    }

    void RunFrames(int n, double delta = 1.0 / 60.0) { engine->RunFrames(n, delta); }
    bool RunUntil(int maxFrames, const std::function<bool()>& predicate, double delta = 1.0 / 60.0)
    {
        return engine->RunUntil(maxFrames, predicate, delta);
    }

    LogRecorder log;
    std::unique_ptr<Engine> engine;
};

} // namespace engine::testing
