#pragma once
// The engine's log hook: every log line of the program and the engine goes here, from any
// thread, and is handed to the registered sinks in the order the lines were written.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine
{

/// The kind of a log line, as the engine reports it to its log callbacks.
enum class LogType : int32_t
{
    Log,
    Warning,
    Error,
    Assert,
    Exception,
};

/// Static facade of the log hook. Sinks are called on the thread that writes the line, one
/// line at a time (writes from several threads are serialised), so a sink must be quick
/// and must not write to the log itself.
class Log
{
public:
    using Sink = std::function<void(LogType type, std::string_view message, std::string_view trace)>;

    static void Write(LogType type, std::string_view message, std::string_view trace = {});
    static void Info(std::string_view message) { Write(LogType::Log, message); }
    static void Warning(std::string_view message) { Write(LogType::Warning, message); }
    static void Error(std::string_view message) { Write(LogType::Error, message); }

    /// Registers a sink; the returned id removes it again.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    /// While no sink is registered, warnings and worse are echoed to stderr (on by default).
    static void SetEchoWithoutSinks(bool echo);
};

} // namespace engine
