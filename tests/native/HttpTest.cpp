/*
 * Sends requests through the real client to a server on this machine. The reply reaches its
 * callback when the mailbox is delivered, so `get()` alternates short sleeps with deliveries until
 * `reply` is filled.
 */
#include "platform/io/Http.h"

#include "native/LoopbackServer.h"
#include "platform/io/Mailbox.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <optional>

namespace quillomo {
namespace {

class HttpTest : public testing::Test {
protected:
    void send(const std::string& url, double timeout) {
        http->get(url, timeout, [this](const HttpReply& arrived) { reply = arrived; });
    }

    HttpReply get(const std::string& url, double timeout = 60) {
        reply.reset();
        for (send(url, timeout); !reply; mailbox.deliver())
            giveNetworkTime();
        return *reply;
    }

    Mailbox mailbox;
    std::unique_ptr<Http> http = openHttp(mailbox);
    std::optional<HttpReply> reply;
};

TEST_F(HttpTest, BringsTheBodyAndTheStatusOfWebAddressesOnly) {
    LoopbackServer server;
    // The length is given because the zero byte would otherwise end the string.
    const std::string bytes("a\0b", 3);
    server.serve("/小 鸟#?.png", bytes);

    EXPECT_EQ(get(server.url() + escapeUrlPath("/小 鸟#?.png")).body, bytes);
    EXPECT_TRUE(reply->isOk());
    EXPECT_EQ(get(server.url() + "/missing").status, 404);
    EXPECT_NE(get("file:///etc/passwd").error, 0);
}

TEST_F(HttpTest, ASilentServerMeansATimeOutAndDoesNotHoldUpTheEnd) {
    // The port is bound but no request is taken from it, so no answer can come.
    httplib::Server neverAccepting;
    const std::string url =
        "http://127.0.0.1:" + std::to_string(neverAccepting.bind_to_any_port("127.0.0.1"));
    EXPECT_EQ(get(url, 0.05).error, HttpReply::TIMED_OUT);

    reply.reset();
    send(url, 3600);
    // Ending the client must not wait out the hour, and the open request must not report
    // afterwards.
    http.reset();
    mailbox.deliver();
    EXPECT_FALSE(reply);
}

} // namespace
} // namespace quillomo
