/*
 * Runs an HTTP server on a thread of its own, on any free port. The handler works on the server's
 * threads while tests call `serve()` and `takeRequests()`, so `files_` and `requests_` are touched
 * only under the mutex. Requests that end in 404 are noted too.
 */
#include "native/LoopbackServer.h"

#include <httplib.h>

#include <chrono>
#include <utility>

namespace quillomo {

LoopbackServer::LoopbackServer() : server_(std::make_unique<httplib::Server>()) {
    server_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(mutex_);
        requests_.push_back(request.path);
        if (const auto file = files_.find(request.path); file != files_.end())
            response.set_content(file->second, "application/octet-stream");
        else
            response.status = 404;
    });
    url_ = "http://127.0.0.1:" + std::to_string(server_->bind_to_any_port("127.0.0.1"));
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Without this wait a test could send a request, or stop the server, before it runs.
    while (!server_->is_running())
        giveNetworkTime();
}

LoopbackServer::~LoopbackServer() {
    // Stopping makes the listening call return, without which the join would not end.
    server_->stop();
    thread_.join();
}

void LoopbackServer::serve(const std::string& path, std::string body) {
    const std::scoped_lock lock(mutex_);
    files_[path] = std::move(body);
}

std::vector<std::string> LoopbackServer::takeRequests() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(requests_, {});
}

void giveNetworkTime() {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

} // namespace quillomo
