/*
 * Serves one canned HTTP reply from a background thread, so that fetch code can be tested against
 * a real socket. The constructor binds and listens before it starts the thread, which makes the
 * port valid as soon as the object exists. The destructor waits for that thread before it closes
 * the listening socket.
 */
#include "LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace {
int BindLoopback(int& port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        throw std::runtime_error("socket");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port; getsockname below reads back which one it was.
    addr.sin_port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
        throw std::runtime_error("bind");
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}
}  // namespace

LoopbackHttpServer::LoopbackHttpServer(std::string body, int status)
    : body_(std::move(body)), status_(status) {
    listenFd_ = BindLoopback(port_);
    // Listening starts before the thread does, so a client that connects at once waits in the
    // backlog instead of being refused.
    listen(listenFd_, 1);
    thread_ = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // Serve still uses listenFd_, so the join comes before the close. With no client this can wait
    // for the five-second poll to run out.
    if (thread_.joinable())
        thread_.join();
    if (listenFd_ >= 0)
        close(listenFd_);
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int LoopbackHttpServer::ClosedPort() {
    int port = 0;
    int fd = BindLoopback(port);
    close(fd);  // bound but never listening: connections are refused
    return port;
}

void LoopbackHttpServer::Serve() {
    pollfd p{listenFd_, POLLIN, 0};
    // The time limit keeps accept from blocking forever, which would also hang the join in the
    // destructor.
    if (poll(&p, 1, 5000) <= 0)
        return;
    int client = accept(listenFd_, nullptr, nullptr);
    if (client < 0)
        return;
    char buffer[4096];
    std::string request;
    pollfd c{client, POLLIN, 0};
    // Headers may arrive in several reads, so the blank line that ends them is searched for in
    // everything gathered so far. Silence of two seconds or a closed connection ends the wait, and
    // the reply is sent anyway.
    while (request.find("\r\n\r\n") == std::string::npos && poll(&c, 1, 2000) > 0) {
        ssize_t n = read(client, buffer, sizeof buffer);
        if (n <= 0)
            break;
        request.append(buffer, static_cast<std::size_t>(n));
    }
    std::string reply =
        "HTTP/1.1 " + std::to_string(status_) + " OK\r\nContent-Type: application/json\r\n" +
        "Content-Length: " + std::to_string(body_.size()) + "\r\nConnection: close\r\n\r\n" + body_;
    ssize_t sent = write(client, reply.data(), reply.size());
    (void)sent;
    close(client);
}
