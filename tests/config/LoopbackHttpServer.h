#pragma once

#include <string>
#include <thread>

// A one-request HTTP server on 127.0.0.1 with an ephemeral port, for fetch tests. It answers
// the first request with the given body and stops; it gives up after a few seconds.
class LoopbackHttpServer {
public:
    explicit LoopbackHttpServer(std::string body, int status = 200);
    ~LoopbackHttpServer();
    std::string Url(const std::string& path = "/config.json") const;
    int Port() const { return port_; }
    // A port that was free a moment ago and now has no listener (for "unreachable").
    static int ClosedPort();

private:
    void Serve();
    std::string body_;
    int status_;
    int listenFd_ = -1;
    int port_ = 0;
    std::thread thread_;
};
