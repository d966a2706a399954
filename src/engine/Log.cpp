/*
 * Hands each log line to a process-wide list of sinks, in the order they were added. Writing,
 * adding, removing and switching the echo take the same lock, so a sink change from another thread
 * waits until the current line has been delivered.
 */
#include "engine/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace engine
{

namespace
{
struct SinkEntry
{
    int id;
    Log::Sink sink;
};

struct LogState
{
    // Recursive: a sink that (against the rule) logs must not deadlock the process.
    std::recursive_mutex mutex;
    std::vector<SinkEntry> sinks;
    int nextId = 1;
    bool echo = true;
};

// Built on first use, so code that logs during static initialisation already finds a constructed
// state.
LogState& State()
{
    static LogState state;
    return state;
}

const char* TypeName(LogType type)
{
    switch (type)
    {
    case LogType::Log: return "Log";
    case LogType::Warning: return "Warning";
    case LogType::Error: return "Error";
    case LogType::Assert: return "Assert";
    case LogType::Exception: return "Exception";
    }
    return "Log";
}
} // namespace

void Log::Write(LogType type, std::string_view message, std::string_view trace)
{
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.sinks.empty())
    {
        // Plain Log lines are dropped here. The precision argument bounds the print because a
        // string_view need not end in a null character.
        if (s.echo && type != LogType::Log)
            std::fprintf(stderr, "[%s] %.*s\n", TypeName(type), static_cast<int>(message.size()), message.data());
        return;
    }
    for (const SinkEntry& e : s.sinks)
        e.sink(type, message, trace);
}

int Log::AddSink(Sink sink)
{
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Ids count up from 1 and are not reused, so removing a stale id leaves later sinks alone.
    int id = s.nextId++;
    s.sinks.push_back({id, std::move(sink)});
    return id;
}

void Log::RemoveSink(int id)
{
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](const SinkEntry& e) { return e.id == id; });
}

void Log::SetEchoWithoutSinks(bool echo)
{
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.echo = echo;
}

} // namespace engine
