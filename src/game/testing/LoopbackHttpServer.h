/*
 * Each connection goes through accept, a read up to the blank line that ends the headers, a lookup
 * of the path in the route table, one reply and a close. The constructor does all the socket setup
 * before it starts the thread, so Url is usable as soon as the object exists. The serving thread
 * and the test share the request list under a mutex, and the destructor wakes and joins the thread
 * before the members go.
 */
#pragma once
// Test support: a small HTTP/1.1 server on the loopback interface, serving fixed bodies by
// path from a thread of its own, one connection at a time.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace game_testing
{

class LoopbackHttpServer
{
public:
    struct Reply
    {
        int status = 200;
        std::string body;
    };

    explicit LoopbackHttpServer(std::map<std::string, Reply> routes) : _routes(std::move(routes))
    {
        _listener = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(_listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel pick a free port, so servers running side by side don't collide;
        // getsockname then reads back the number Url needs.
        address.sin_port = 0;
        ::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(_listener, 8);
        socklen_t length = sizeof address;
        ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        // Started last: Serve uses the listening socket at once, and by now every member,
        // including the mutex declared after the thread, is constructed.
        _thread = std::thread([this] { Serve(); });
    }
    ~LoopbackHttpServer()
    {
        // The flag is set before the shutdown, which makes a blocked accept fail on Linux so that
        // Serve returns and the join can finish.
        _stop = true;
        ::shutdown(_listener, SHUT_RDWR);
        ::close(_listener);
        _thread.join();
    }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }
    /// The paths asked for so far, in order.
    std::vector<std::string> Requests() const
    {
        std::lock_guard lock(_mutex);
        return _requests;
    }

private:
    void Serve()
    {
        while (!_stop)
        {
            const int client = ::accept(_listener, nullptr, nullptr);
            if (client < 0)
                return;
            std::string request;
            char buffer[4096];
            // One recv may bring only part of the headers, so pieces are gathered until the blank
            // line; a request body is not waited for.
            while (request.find("\r\n\r\n") == std::string::npos)
            {
                const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
                if (n <= 0)
                    break;
                request.append(buffer, static_cast<size_t>(n));
            }
            // For "GET /a HTTP/1.1" start is 4 and the next space is at 6, so the path is the 2
            // characters "/a". A query string stays part of the path and must be in the route key
            // too.
            const size_t start = request.find(' ') + 1;
            const std::string path = request.substr(start, request.find(' ', start) - start);
            Reply reply{404, "not found"};
            {
                std::lock_guard lock(_mutex);
                _requests.push_back(path);
                if (auto it = _routes.find(path); it != _routes.end())
                    reply = it->second;
            }
            const std::string response = "HTTP/1.1 " + std::to_string(reply.status) + " X\r\nContent-Length: " +
                                         std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n" +
                                         reply.body;
            size_t sent = 0;
            while (sent < response.size())
            {
                // send may take only part of the response, hence the loop; MSG_NOSIGNAL turns a
                // closed peer into an error return instead of a signal that would end the test
                // process.
                const ssize_t n = ::send(client, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
                if (n <= 0)
                    break;
                sent += static_cast<size_t>(n);
            }
            ::close(client);
        }
    }

    std::map<std::string, Reply> _routes;
    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    std::thread _thread;
    mutable std::mutex _mutex;
    std::vector<std::string> _requests;
};

} // namespace game_testing
