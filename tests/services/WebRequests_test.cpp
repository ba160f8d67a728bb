// The web-request utility against a server on this machine.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <unistd.h>

#include "engine/app/Application.h"
#include "engine/scene/SceneManager.h"
#include "sdk/http/HttpClient.h"
#include "services/TolmWebRequests.h"
#include "tests/support/CaseName.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/World.h"

namespace {

using Brakko::TolmWebRequests;

class WebRequests : public eng::test::World {
protected:
    // The folder and the streaming path are set before any request can write, and the routes are
    // registered before the server starts answering on its own thread.
    WebRequests() {
        folder = std::filesystem::path(::testing::TempDir()) / ("gorran_streaming_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        eng::ApplicationSettings app;
        app.streamingAssetsPath = folder.string();
        eng::Application::Configure(app);
        server.server().Get("/text", [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
        server.server().Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        // Holds the server's thread until `release` is set, which lets a test act while a request
        // is certainly unanswered.
        server.server().Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            while (!release.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            res.set_content("late", "text/plain");
        });
        server.Start();
    }
    ~WebRequests() override {
        // This must come before the members are destroyed: a /slow handler still waiting would
        // otherwise keep the server's thread from ever finishing.
        release = true;
        std::filesystem::remove_all(folder);
    }

    // Frames until `done` holds, for at most a few seconds of the machine's time (the server
    // answers on its own thread).
    template <class F>
    bool RunUntil(F done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < end) {
            RunFrames(1);
            // The pause gives the server's thread time to answer; without it the loop would spin
            // through frames at full speed.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked once more, so a condition that came true in the last frame before the deadline
        // still counts.
        return done();
    }

    std::filesystem::path folder;
    std::atomic<bool> release{false};
    // Declared last and so destroyed first, while `release`, which the /slow handler reads, still
    // exists.
    eng::test::LoopbackServer server;
};

TEST_F(WebRequests, GetReportsTheBodyOrTheError) {
    std::string ok, error;
    TolmWebRequests::Get(server.Url("/text"), [&](const std::string& e) { error = e; }, [&](const std::string& b) { ok = b; });
    // Waiting for either result lets a wrong one fail at the checks below instead of using up the
    // full five seconds.
    ASSERT_TRUE(RunUntil([&] { return !ok.empty() || !error.empty(); }));
    EXPECT_EQ(ok, "hello");
    // Cleared so that the final check can show the 404 did not reach the success callback.
    ok.clear();
    TolmWebRequests::Get(server.Url("/missing"), [&](const std::string& e) { error = e; }, [&](const std::string& b) { ok = b; });
    ASSERT_TRUE(RunUntil([&] { return !error.empty(); }));
    EXPECT_EQ(error, "HTTP/1.1 404");
    EXPECT_EQ(ok, "");
}

TEST_F(WebRequests, AMissingCallbackIsSkipped) {
    TolmWebRequests::Get(server.Url("/missing"), nullptr, nullptr);
    TolmWebRequests::Get(server.Url("/text"), nullptr, nullptr);
    // With no callback to wait for, the client's count of open requests tells when both are
    // answered. The two frames after it leave time for the results to be handled.
    RunUntil([] { return eng::Registry::Plain<sdk::http::HttpClient>().inFlight() == 0; });
    RunFrames(2);
    EXPECT_TRUE(Lines(eng::LogLevel::Error).empty());
}

TEST_F(WebRequests, TwoRequestsShareOneRunnerAndASceneLoadEndsThemWithNoCallback) {
    eng::SceneManager::Register("Empty", [] {});
    int calls = 0;
    TolmWebRequests::Get(server.Url("/slow"), [&](const std::string&) { ++calls; }, [&](const std::string&) { ++calls; });
    // Held as a Ref, not a plain pointer, so that it turns false once the scene load has destroyed
    // the runner.
    eng::Ref<TolmWebRequests::WebRequestsRunner> runner = TolmWebRequests::webRequestsRunner();
    TolmWebRequests::Get(server.Url("/slow"), [&](const std::string&) { ++calls; }, [&](const std::string&) { ++calls; });
    EXPECT_EQ(TolmWebRequests::webRequestsRunner(), runner.Get());
    RunFrames(2);
    eng::SceneManager::LoadScene("Empty");
    RunFrames(2);
    EXPECT_FALSE(runner);
    // The server is still holding both answers back at this point, so a count of zero means the
    // requests were cancelled, not completed.
    EXPECT_EQ(eng::Registry::Plain<sdk::http::HttpClient>().inFlight(), 0u);
    // Now the handlers may answer. A late reply that still reached a callback would raise `calls`
    // during the following second.
    release = true;
    RunFor(1.f);
    EXPECT_EQ(calls, 0);
}

TEST_F(WebRequests, ACallbackOfAnOwnerThatHasGoneIsDropped) {
    eng::GameObject* owner = eng::GameObject::Create("Owner");
    int calls = 0;
    // Passing the owner ties both callbacks to it. It is destroyed before a frame has run, so the
    // answer can only arrive after it has gone.
    TolmWebRequests::Get(server.Url("/text"), [&](const std::string&) { ++calls; }, [&](const std::string&) { ++calls; }, owner);
    eng::Destroy(owner);
    RunUntil([] { return eng::Registry::Plain<sdk::http::HttpClient>().inFlight() == 0; });
    RunFrames(2);
    EXPECT_EQ(calls, 0);
}

TEST_F(WebRequests, TheTextureRequestRefusesAnAnswerThatIsNoPicture) {
    std::string error;
    bool got = false;
    TolmWebRequests::GetTexture(server.Url("/text"), [&](const std::string& e) { error = e; }, [&](eng::Ref<eng::Texture2D>) { got = true; });
    ASSERT_TRUE(RunUntil([&] { return !error.empty() || got; }));
    EXPECT_FALSE(got);
    // rfind with position 0 matches only at the start, so this tests the prefix and leaves the
    // rest of the message free.
    EXPECT_EQ(error.rfind("not a picture", 0), 0u);
}

struct NameCase {
    const char* name;
    // True when the name is to be accepted as a file directly inside the folder.
    bool plain;
};

class VideoName : public WebRequests, public ::testing::WithParamInterface<NameCase> {};

TEST_P(VideoName, OnlyAPlainFileNameIsWrittenAndOnlyInsideTheFolder) {
    const NameCase& c = GetParam();
    std::string error;
    bool ok = false;
    TolmWebRequests::GetVideo(c.name, server.Url("/text"), [&](const std::string& e) { error = e; }, [&] { ok = true; });
    if (!c.plain) {
        EXPECT_FALSE(error.empty());  // at once: nothing was even asked
        RunFor(0.5f);
        EXPECT_FALSE(ok);
        EXPECT_TRUE(std::filesystem::is_empty(folder));
        return;
    }
    ASSERT_TRUE(RunUntil([&] { return ok || !error.empty(); }));
    EXPECT_TRUE(ok) << error;
    std::ifstream in(folder / c.name);
    std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(body, "hello");
    // Renamed into place: no temporary file stays beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}

// Names such as ".." or the empty one are not valid GoogleTest names, so TextName turns each into
// one. The backslash row must be refused even where a backslash is an ordinary file-name
// character.
INSTANTIATE_TEST_SUITE_P(Names, VideoName,
                         ::testing::Values(NameCase{"a.mp4", true}, NameCase{"", false}, NameCase{".", false},
                                           NameCase{"..", false}, NameCase{"../a.mp4", false}, NameCase{"sub/a.mp4", false},
                                           NameCase{"/tmp/a.mp4", false}, NameCase{"..\\a.mp4", false}),
                         [](const auto& info) { return eng::test::TextName(info.param.name); });

TEST_F(WebRequests, AFailedDownloadWritesNoFile) {
    std::string error;
    TolmWebRequests::GetVideo("a.mp4", server.Url("/missing"), [&](const std::string& e) { error = e; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !error.empty(); }));
    // Unlike a refused name, this request does reach the server, and its failure must leave
    // neither the video nor a temporary file behind.
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

}  // namespace
