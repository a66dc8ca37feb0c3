#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace quillomo {

/// A real web server on this machine. It answers 404 for all that it was not given.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    [[nodiscard]] const std::string& url() const { return url_; }
    void serve(const std::string& path, std::string body);
    /// The paths asked for since the last call.
    [[nodiscard]] std::vector<std::string> takeRequests();

private:
    std::unique_ptr<httplib::Server> server_;
    std::string url_;
    std::mutex mutex_;
    std::map<std::string, std::string> files_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

/// Lets the network get on, between two looks at whether a reply has come.
void giveNetworkTime();

} // namespace quillomo
