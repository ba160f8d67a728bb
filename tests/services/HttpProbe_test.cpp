// The HTTP client against servers on this machine only.
#include <chrono>
#include <string>

#include "sdk/http/HttpClient.h"
#include "services/TolmWebRequests.h"
#include "tests/support/CaseName.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/World.h"

namespace {

using eng::test::LoopbackServer;
namespace http = sdk::http;

// Serves canned answers from a server on this machine, so that each test picks its behaviour by
// path: a chosen status, one redirect, an endless redirect, a redirect to another host, or a large
// body. The handlers are all in place before Start.
class Http : public eng::test::World {
protected:
    Http() {
        // The pattern captures digits only, so std::stoi always has a number to read. A request
        // without a body parameter gets ten known characters, which the redirect test looks for.
        server.server().Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.matches[1]);
            res.set_content(req.has_param("body") ? req.get_param_value("body") : "0123456789", "text/plain");
        });
        server.server().Get("/to-status", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/status/200"); });
        server.server().Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
        server.server().Get("/away", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("http://example.com/");
        });
        server.server().Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(5000, 'x'), "text/plain");
        });
        server.Start();
    }
    LoopbackServer server;
};

struct ProbeCase {
    int status;
    std::string body;
    // An accepted status with an empty body and a refused status must be told apart: the first
    // gives 80 NULs, written here as "", the second a string of length zero, written as "-".
    std::string expected;  // before the NUL padding; "-" for the empty text
};

class Probe : public Http, public ::testing::WithParamInterface<ProbeCase> {};

// The accepted range stops one short of the usual 2xx end: 298 returns its body and 299 returns
// nothing. An accepted body always comes back as exactly 80 characters, cut or padded.
TEST_P(Probe, ReturnsTheStartOfTheBodyOnlyForStatuses200To298) {
    const ProbeCase& c = GetParam();
    const std::string got =
        Brakko::TolmWebRequests::GetHtmlFromUrl(server.Url("/status/" + std::to_string(c.status) + "?body=" + c.body));
    if (c.expected == "-") {
        EXPECT_EQ(got, "");
    } else {
        std::string want = c.expected;
        // std::string compares its length and embedded NULs too, so the padding is part of what is
        // checked. "abc" becomes three letters and 77 NULs; the body of 100 'y' is expected as 80
        // with nothing added.
        want.resize(80, '\0');
        EXPECT_EQ(got, want);
    }
}

INSTANTIATE_TEST_SUITE_P(Statuses, Probe,
                         ::testing::Values(ProbeCase{200, "0123456789", "0123456789"}, ProbeCase{298, "abc", "abc"},
                                           ProbeCase{299, "abc", "-"}, ProbeCase{204, "", ""},
                                           ProbeCase{404, "missing", "-"}, ProbeCase{500, "oops", "-"},
                                           ProbeCase{200, std::string(100, 'y'), std::string(80, 'y')}),
                         [](const auto& info) {
                             // The body size is in the name because status 200 occurs twice, with
                             // 10 and with 100 bytes, and googletest needs distinct names within a
                             // suite.
                             return "Status" + eng::test::NumberName(info.param.status) + "_Body" +
                                    eng::test::NumberName(info.param.body.size()) + "Bytes";
                         });

TEST_F(Http, ARedirectIsFollowedAndCheckedLikeTheFirstAddress) {
    // Only the first ten characters are compared, since the returned text is padded to 80.
    EXPECT_EQ(Brakko::TolmWebRequests::GetHtmlFromUrl(server.Url("/to-status")).substr(0, 10), "0123456789");
    const http::Response loop = http::Get({.url = server.Url("/loop")});
    EXPECT_TRUE(loop.networkError);
    EXPECT_EQ(loop.error, "more than 5 redirects");
    // The first address is on this machine and passes; it is the redirect target that must be
    // refused. A check made only before the first request would let this one through.
    const http::Response away = http::Get({.url = server.Url("/away")});
    EXPECT_TRUE(away.networkError);
    EXPECT_NE(away.error.find("not a loopback host"), std::string::npos) << away.error;
}

TEST_F(Http, OnlyHttpAndHttpsToThisMachine) {
    // The list covers other schemes, an outside host, text that is no address and a private
    // network address. The last shows that being on a local network is not enough: the host must
    // be this machine.
    for (const char* url : {"ftp://127.0.0.1/file", "file:///etc/passwd", "http://example.com/", "not an address",
                            "http://10.0.0.1/"}) {
        const http::Response r = http::Get({.url = url});
        EXPECT_TRUE(r.networkError) << url;
        EXPECT_EQ(Brakko::TolmWebRequests::GetHtmlFromUrl(url), "") << url;
    }
}

TEST_F(Http, AnAnswerLargerThanTheLimitFails) {
    // The body is 5000 bytes against a limit of 1000, so the request fails instead of returning a
    // cut body. The second request sets no limit of its own and gets all 5000, which pins the
    // failure on maxBytes.
    const http::Response r = http::Get({.url = server.Url("/big"), .maxBytes = 1000});
    EXPECT_TRUE(r.networkError);
    EXPECT_EQ(r.error, "the answer is larger than the limit");
    EXPECT_EQ(http::Get({.url = server.Url("/big")}).body.size(), 5000u);
}

TEST_F(Http, ASilentServerTimesOut) {
    eng::test::SilentServer silent;
    // The timeout is a static shared with the other tests, so it is saved here and put back below.
    // The check in between is an EXPECT, which carries on after a failure and so still reaches the
    // restore.
    const double before = Brakko::TolmWebRequests::probeTimeoutSeconds;
    Brakko::TolmWebRequests::probeTimeoutSeconds = 0.3;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Brakko::TolmWebRequests::GetHtmlFromUrl(silent.Url()), "");
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Brakko::TolmWebRequests::probeTimeoutSeconds = before;
    // Ten times the 0.3 s timeout: loose enough for a slow machine, yet it still catches a timeout
    // that is ignored.
    EXPECT_LT(took, 3.0);
}

// There is no fixture here, so the test sets the loopback-only mode itself before any request. The
// empty body matters as much as the error: nothing the server sent may reach the caller.
TEST(HttpTls, ACertificateNobodyVouchesForIsRefused) {
    http::SetNetworkMode(http::NetworkMode::LoopbackOnly);
    LoopbackServer tls(true);
    tls.server().Get("/", [](const httplib::Request&, httplib::Response& res) { res.set_content("secret", "text/plain"); });
    tls.Start();
    const http::Response r = http::Get({.url = tls.Url("/", "https"), .timeoutSeconds = 5});
    EXPECT_TRUE(r.networkError);
    EXPECT_TRUE(r.body.empty());
    EXPECT_EQ(Brakko::TolmWebRequests::GetHtmlFromUrl(tls.Url("/", "https")), "");
}

TEST_F(Http, TransfersAdvanceWithTheFramesAndNeverBlockThem) {
    http::HttpClient& client = eng::Registry::Plain<http::HttpClient>();
    auto t = client.Start({.url = server.Url("/status/200?body=hello")});
    EXPECT_FALSE(t->done());
    // The transfer moves on only as frames run, hence the RunFrames in the loop. The 1 ms sleep
    // gives the server real time to answer, and 600 rounds bound the wait if it never does.
    for (int i = 0; i < 600 && !t->done(); ++i) {
        RunFrames(1);
        if (!t->done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(t->done());
    EXPECT_TRUE(t->response().ok());
    EXPECT_EQ(t->response().body, "hello");
    // A refused address is finished as soon as Start returns, with no frame run, so a caller must
    // be ready for a transfer that is already done.
    auto refused = client.Start({.url = "http://example.com/"});
    EXPECT_TRUE(refused->done());
    EXPECT_TRUE(refused->response().networkError);
}

}  // namespace
