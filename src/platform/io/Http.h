#pragma once

#include <functional>
#include <memory>
#include <string>

namespace quillomo {

class Mailbox;

struct HttpReply {
    static constexpr int HOST_NOT_RESOLVED = 6;
    static constexpr int TIMED_OUT = 28;

    /// 0, or why the request failed, as libcurl numbers it.
    int error = 0;
    int status = 0;
    std::string body;

    [[nodiscard]] bool isOk() const { return error == 0 && status == 200; }
};

class Http {
public:
    using Receiver = std::function<void(const HttpReply&)>;

    virtual ~Http() = default;

    /// Returns at once. The receiver is called once, on the logic thread, between two frames.
    virtual void get(const std::string& url, double timeoutSeconds, Receiver receiver) = 0;
};

/// Real requests, each on a thread of its own. Those still under way when it goes are never answered.
[[nodiscard]] std::unique_ptr<Http> openHttp(Mailbox& mailbox);

/// A relative path as it must be written in a URL.
[[nodiscard]] std::string escapeUrlPath(const std::string& path);

} // namespace quillomo
