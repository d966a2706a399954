#pragma once
// Test support: the lines written to the game log while it lives.

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "core/Encrypt.h"
#include "core/LogManager.h"
#include "engine/Application.h"

namespace ui_testing
{

/// Starts a fresh game log whose files go to a data folder of its own, and keeps every line
/// it writes; the log of the run is dropped again afterwards.
class GameLogRecorder
{
public:
    GameLogRecorder()
        : _savedDataPath(engine::Application::PersistentDataPath()),
          _root(std::filesystem::temp_directory_path() / ("gc_ui_log_" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root);
        engine::Application::SetPersistentDataPath(_root);
        Encrypt::Configure(std::string(32, 'c'), std::string(32, 'g'));
        LogManager::ResetInstance();
        LogManager::SetEcho([this](std::string_view line) { _lines.emplace_back(line); });
        LogManager::Instance().Init();
    }
    ~GameLogRecorder()
    {
        LogManager::SetEcho(nullptr);
        LogManager::ResetInstance();
        engine::Application::SetPersistentDataPath(_savedDataPath);
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }
    GameLogRecorder(const GameLogRecorder&) = delete;
    GameLogRecorder& operator=(const GameLogRecorder&) = delete;

    /// Lines that contain `text`.
    size_t Count(std::string_view text) const
    {
        return static_cast<size_t>(std::count_if(_lines.begin(), _lines.end(),
                                                 [text](const std::string& line)
                                                 { return line.find(text) != std::string::npos; }));
    }
    const std::vector<std::string>& Lines() const { return _lines; }

private:
    std::filesystem::path _savedDataPath;
    std::filesystem::path _root;
    std::vector<std::string> _lines;
};

} // namespace ui_testing
