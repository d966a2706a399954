#pragma once
// Test support: a content server in memory, installed as the fetcher of ContentServer.

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "boot/download/ContentServer.h"

/// Answers GETs from a map of files by address. Each request takes `pollsPerRequest` polls,
/// reporting its share in steps on the way; an address not in the map fails like a 404.
/// Every requested address is recorded in order, and the most requests alive at once.
class FakeContentServer
{
public:
    FakeContentServer()
    {
        ContentServer::SetFetcher([this](const std::string& url) { return Start(url); });
    }
    ~FakeContentServer() { ContentServer::SetFetcher(nullptr); }
    FakeContentServer(const FakeContentServer&) = delete;
    FakeContentServer& operator=(const FakeContentServer&) = delete;

    void Put(const std::string& url, std::vector<uint8_t> bytes) { _files[url] = std::move(bytes); }
    void Put(const std::string& url, const std::string& text) { _files[url] = {text.begin(), text.end()}; }
    void Remove(const std::string& url) { _files.erase(url); }

    const std::vector<std::string>& Requested() const { return _requested; }
    void ClearRequested() { _requested.clear(); }
    /// The most requests that were alive (started and not yet dropped) at one time.
    int PeakAlive() const { return _peakAlive; }

    int pollsPerRequest = 3;

private:
    class Request final : public ContentRequest
    {
    public:
        Request(FakeContentServer& server, const std::vector<uint8_t>* file, int polls)
            : _server(server), _file(file), _polls(polls)
        {
            _server._peakAlive = std::max(_server._peakAlive, ++_server._alive);
        }
        ~Request() override { --_server._alive; }
        bool Poll() override
        {
            if (_done < _polls)
                ++_done;
            if (_done == _polls && _file != nullptr)
                _body = *_file;
            return _done == _polls;
        }
        bool Succeeded() const override { return _done == _polls && _file != nullptr; }
        std::string Error() const override
        {
            return _done == _polls && _file == nullptr ? "HTTP status 404" : std::string();
        }
        const std::vector<uint8_t>& Body() const override { return _body; }
        float Progress() const override { return static_cast<float>(_done) / static_cast<float>(_polls); }
        uint64_t DownloadedBytes() const override
        {
            return _file == nullptr ? 0 : _file->size() * static_cast<uint64_t>(_done) / static_cast<uint64_t>(_polls);
        }

    private:
        FakeContentServer& _server;
        const std::vector<uint8_t>* _file;
        int _polls;
        int _done = 0;
        std::vector<uint8_t> _body;
    };

    std::unique_ptr<ContentRequest> Start(const std::string& url)
    {
        _requested.push_back(url);
        const auto it = _files.find(url);
        return std::make_unique<Request>(*this, it == _files.end() ? nullptr : &it->second, pollsPerRequest);
    }

    std::map<std::string, std::vector<uint8_t>> _files;
    std::vector<std::string> _requested;
    int _alive = 0;
    int _peakAlive = 0;
};
