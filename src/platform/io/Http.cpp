/*
 * Runs HTTP GET requests through libcurl on worker threads and passes the replies on through a
 * Mailbox. CurlHttp::get starts a worker that calls fetch, which prepares a handle with configure
 * and drives it with perform. The reply is posted as a callback, so the receiver runs in whichever
 * thread delivers the mailbox. Destroying the object asks each worker to stop and waits for it,
 * and the mailbox must outlive the object. Escaping of URL paths stands apart from this.
 */
#include "platform/io/Http.h"

#include "platform/io/Mailbox.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <atomic>
#include <cctype>
#include <list>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>

namespace quillomo {
namespace {

// 256 MiB; the body is gathered in memory.
constexpr std::size_t LARGEST_BODY = 256U << 20U;
constexpr long MOST_REDIRECTS = 5;
/// How soon a request notices that it was given up.
constexpr int POLL_MILLISECONDS = 20;

// The header gives these numbers without including curl; the build stops here if they differ from
// libcurl's.
static_assert(HttpReply::HOST_NOT_RESOLVED == CURLE_COULDNT_RESOLVE_HOST);
static_assert(HttpReply::TIMED_OUT == CURLE_OPERATION_TIMEDOUT);

// libcurl calls this for each chunk, with `count` in bytes. Returning less than `count` makes it
// abort the transfer, so a body that is too long ends in an error and not in a silently shortened
// success.
std::size_t appendToBody(char* bytes, std::size_t /*one*/, std::size_t count, void* destination) {
    auto& body = *static_cast<std::string*>(destination);
    if (body.size() + count > LARGEST_BODY)
        return 0;
    body.append(bytes, count);
    return count;
}

void configure(CURL* request, const std::string& url, double timeoutSeconds, std::string& body) {
    curl_easy_setopt(request, CURLOPT_URL, url.c_str());
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request, CURLOPT_MAXREDIRS, MOST_REDIRECTS);
    // Keeps libcurl from using signals for its timeouts, which do not suit a process with several
    // threads.
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    // Covers the whole transfer: 2.5 seconds become 2500. Anything under a millisecond becomes 0,
    // which libcurl takes as no limit.
    curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(request, CURLOPT_WRITEDATA, &body);
}

/// Nothing when the request was given up.
std::optional<CURLcode> perform(CURL* request, const std::stop_token& stop) {
    // The multi interface serves a single request here because it returns between steps, so the
    // loop can look at the stop token; curl_easy_perform would block to the end.
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    curl_multi_add_handle(multi.get(), request);

    int running = 0;
    while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested())
        curl_multi_poll(multi.get(), nullptr, 0, POLL_MILLISECONDS, nullptr);

    int left = 0;
    const CURLMsg* message = curl_multi_info_read(multi.get(), &left);
    // There is no message when the transfer did not finish. After a stop the result is dropped
    // below; otherwise the request counts as failed.
    const CURLcode result = message != nullptr ? message->data.result : CURLE_FAILED_INIT;
    curl_multi_remove_handle(multi.get(), request);
    return stop.stop_requested() ? std::nullopt : std::optional(result);
}

std::optional<HttpReply> fetch(const std::string& url, double timeoutSeconds, const std::stop_token& stop) {
    // Declared before the handle so that the body, which libcurl writes to by pointer, outlives
    // it.
    HttpReply reply;
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(curl_easy_init(), curl_easy_cleanup);
    configure(request.get(), url, timeoutSeconds, reply.body);
    const auto result = perform(request.get(), stop);
    if (!result)
        return std::nullopt;

    long status = 0;
    curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
    reply.error = *result;
    reply.status = static_cast<int>(status);
    return reply;
}

class CurlHttp final : public Http {
public:
    explicit CurlHttp(Mailbox& mailbox) : mailbox_(mailbox) {}

    void get(const std::string& url, double timeoutSeconds, Receiver receiver) override {
        // Finished workers are joined and removed at the next call, since a thread cannot join
        // itself. The list has no lock, so calls to get must not overlap.
        workers_.remove_if([](const Worker& worker) { return worker.done.load(); });
        // A list keeps its elements in place while others come and go; the thread holds a
        // reference to this one.
        Worker& worker = workers_.emplace_back();
        worker.thread = std::jthread([this, &worker, url, timeoutSeconds,
                                      receiver = std::move(receiver)](const std::stop_token& stop) mutable {
            if (auto reply = fetch(url, timeoutSeconds, stop))
                mailbox_.post(
                    [receiver = std::move(receiver), reply = std::move(*reply)] { receiver(reply); });
            worker.done = true;
        });
    }

private:
    struct Worker {
        // Declared before the thread, so it is destroyed after it: the thread still sets this flag
        // while its destructor waits.
        std::atomic<bool> done = false;
        std::jthread thread;
    };

    Mailbox& mailbox_;
    std::list<Worker> workers_;
};

} // namespace

std::unique_ptr<Http> openHttp(Mailbox& mailbox) {
    return std::make_unique<CurlHttp>(mailbox);
}

std::string escapeUrlPath(const std::string& path) {
    constexpr std::string_view PLAIN_SIGNS = "/-._~";
    std::string escaped;
    // Goes byte by byte: a space becomes %20 and the two UTF-8 bytes C3 A9 become %C3%A9. A
    // percent sign is escaped too, so a path that is already escaped would be escaped twice.
    for (const char character : path) {
        const auto byte = static_cast<unsigned char>(character);
        if ((byte < 0x80 && std::isalnum(byte) != 0) || PLAIN_SIGNS.find(character) != std::string_view::npos)
            escaped += character;
        else
            escaped += fmt::format("%{:02X}", byte);
    }
    return escaped;
}

} // namespace quillomo
