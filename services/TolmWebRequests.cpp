/*
 * Runs HTTP GETs as routines on one runner object and hands each answer to a callback. Get,
 * GetTexture and GetVideo differ only in the handler they pass to Fetch, which waits for the
 * transfer, drops the answer if the owner has gone and sends request errors to onError.
 * GetHtmlFromUrl stands apart: it blocks its caller and turns the start of the body into a fixed
 * number of characters with the UTF-8 and UTF-16 helpers.
 */
#include "services/TolmWebRequests.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/assets/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "sdk/http/HttpClient.h"
#include "sdk/image/DecodeImage.h"

namespace Brakko {
namespace {

// Ends the transfer when the routine that waits for it is destroyed (its host went with a
// scene load), so nothing answers a request nobody waits for any more.
struct TransferGuard {
    std::shared_ptr<sdk::http::Transfer> transfer;
    ~TransferGuard() {
        // A finished transfer needs no abort. The engine is checked before the registry is
        // touched, since a routine can also be destroyed while the engine itself goes away.
        if (transfer && !transfer->done() && eng::Engine::Exists()) eng::Registry::Plain<sdk::http::HttpClient>().Abort(transfer);
    }
};

// The owner's liveness, or "no owner".
struct OwnerCheck {
    // Tells a request made without an owner from one whose owner was destroyed: the reference is
    // null in both cases, but only the second must silence the callbacks.
    bool hasOwner;
    eng::Ref<eng::Object> owner;
    explicit OwnerCheck(eng::Object* o) : hasOwner(o != nullptr), owner(o) {}
    [[nodiscard]] bool alive() const { return !hasOwner || owner; }
};

std::string ErrorText(const sdk::http::Response& r) { return r.error.empty() ? "request failed" : r.error; }

// Not a template, and the wait a named local: g++ 12 destroys a temporary awaited in a
// coroutine template twice.
eng::Routine Fetch(std::string url, OwnerCheck owner, TolmWebRequests::OnError onError,
                   std::function<void(const sdk::http::Response&)> handle) {
    // The guard lives in the coroutine's frame, so it is destroyed with the routine, whether that
    // ends normally or is cut short during the wait.
    TransferGuard guard{eng::Registry::Plain<sdk::http::HttpClient>().Start({.url = url, .timeoutSeconds = TolmWebRequests::requestTimeoutSeconds})};
    std::shared_ptr<sdk::http::Transfer> t = guard.transfer;
    eng::WaitUntil answered{[t] { return t->done(); }};
    co_await std::move(answered);
    // Checked after the wait, as the owner may be destroyed during it. Neither the error nor the
    // success callback runs then.
    if (!owner.alive()) co_return;
    const sdk::http::Response& r = t->response();
    if (!r.ok()) {
        if (onError) onError(ErrorText(r));
        co_return;
    }
    handle(r);
}

// Decodes one UTF-8 sequence; a malformed byte reads as U+FFFD.
char32_t NextUtf8(const std::string& s, size_t& i) {
    const auto b = static_cast<unsigned char>(s[i++]);
    if (b < 0x80) return b;
    // The number of continuation bytes the lead byte announces; -1 marks a continuation byte (0x80
    // to 0xBF) standing where a lead byte belongs.
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    // Keeps the lead byte's payload bits. For 0xC3 0xA9, extra is 1 and the mask 0x1F, which gives
    // 3; the loop then makes (3 << 6) | 0x29 = 0xE9.
    char32_t c = b & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The byte that breaks the sequence is not consumed, so the next call starts with it: 0xC3
        // followed by 'A' reads as U+FFFD and then 'A'.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return c;
}

// The inverse of NextUtf8: 0xE9 becomes 0xC3 0xA9 again. A NUL is written as one byte, which the
// padding in GetHtmlFromUrl relies on.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The body's characters: UTF-8 unless it starts with a UTF-16 byte-order mark.
std::u32string Characters(const std::string& body, size_t limit) {
    std::u32string out;
    size_t i = 0;
    const bool le = body.size() >= 2 && static_cast<unsigned char>(body[0]) == 0xFF && static_cast<unsigned char>(body[1]) == 0xFE;
    const bool be = body.size() >= 2 && static_cast<unsigned char>(body[0]) == 0xFE && static_cast<unsigned char>(body[1]) == 0xFF;
    if (le || be) {
        // Starts behind the mark and takes whole pairs only, so an odd byte at the end is ignored.
        for (i = 2; i + 1 < body.size() && out.size() < limit; i += 2) {
            // The mark decides which byte of the pair is the low one: 0x41 0x00 is 'A' in
            // little-endian order, 0x00 0x41 in big-endian.
            const auto lo = static_cast<unsigned char>(body[le ? i : i + 1]);
            const auto hi = static_cast<unsigned char>(body[le ? i + 1 : i]);
            out += static_cast<char32_t>(hi << 8 | lo);
        }
        return out;
    }
    // A UTF-8 byte-order mark is skipped, so it does not count towards the limit.
    if (body.size() >= 3 && body.compare(0, 3, "\xEF\xBB\xBF") == 0) i = 3;
    while (i < body.size() && out.size() < limit) out += NextUtf8(body, i);
    return out;
}

}  // namespace

void TolmWebRequests::Init() {
    // Each request calls this first, because a scene load may have destroyed the runner; a new one
    // is then created and registered.
    if (webRequestsRunner()) return;
    eng::GameObject* go = eng::GameObject::Create("TolmWebRequests");
    eng::Registry::Current().Register<WebRequestsRunner>(go->AddComponent<WebRequestsRunner>());
}

void TolmWebRequests::Get(const std::string& url, OnError onError, std::function<void(const std::string&)> onSuccess,
                          eng::Object* owner) {
    Init();
    webRequestsRunner()->StartRoutine(Fetch(url, OwnerCheck(owner), std::move(onError),
                                          [onSuccess = std::move(onSuccess)](const sdk::http::Response& r) {
                                              if (onSuccess) onSuccess(r.body);
                                          }));
}

void TolmWebRequests::GetTexture(const std::string& url, OnError onError,
                                 std::function<void(eng::Ref<eng::Texture2D>)> onSuccess, eng::Object* owner) {
    Init();
    // onError is copied, not moved, into Fetch: the handler needs it as well, for an answer that
    // arrived but does not decode.
    webRequestsRunner()->StartRoutine(
        Fetch(url, OwnerCheck(owner), onError, [onError, onSuccess = std::move(onSuccess)](const sdk::http::Response& r) {
            auto* texture = eng::CreateAsset<eng::Texture2D>();
            std::string error;
            if (!sdk::DecodeImage(r.body, *texture, error)) {
                if (onError) onError(error);
                return;
            }
            if (onSuccess) onSuccess(eng::Ref<eng::Texture2D>(texture));
        }));
}

bool TolmWebRequests::PlainFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    // Both slashes are refused on each platform. An embedded NUL is refused because system calls
    // would end the name there.
    if (name.find_first_of("/\\") != std::string::npos || name.find('\0') != std::string::npos) return false;
    return !std::filesystem::path(name).is_absolute();
}

void TolmWebRequests::GetVideo(const std::string& name, const std::string& url, OnError onError,
                               std::function<void()> onSuccess, eng::Object* owner) {
    if (!PlainFileName(name)) {
        // Runs at once, before GetVideo returns, while the other outcomes come later from the
        // routine.
        if (onError) onError("'" + name + "' is not a plain file name: nothing is written");
        return;
    }
    Init();
    const std::filesystem::path folder = eng::Application::streamingAssetsPath();
    webRequestsRunner()->StartRoutine(Fetch(
        url, OwnerCheck(owner), std::move(onError), [folder, name, onSuccess = std::move(onSuccess)](const sdk::http::Response& r) {
            const std::filesystem::path target = folder / name;
            // "intro.mp4" is first written as ".intro.mp4.download". Being in the same folder
            // keeps the rename within one file system.
            const std::filesystem::path temp = folder / ("." + name + ".download");
            std::error_code ec;
            // Does not throw; if the folder cannot be made, opening the file below fails and is
            // handled there.
            std::filesystem::create_directories(folder, ec);
            {
                std::ofstream out(temp, std::ios::binary | std::ios::trunc);
                out.write(r.body.data(), static_cast<std::streamsize>(r.body.size()));
                // Closed before the check because buffered bytes may fail only when flushed, and
                // before the rename because some systems refuse to rename an open file.
                out.close();
                if (!out) {
                    std::filesystem::remove(temp, ec);
                    // Failures to write or rename are logged only; onError is kept for a refused
                    // name or a failed request.
                    eng::Debug::LogError("GetVideo: cannot write " + temp.string());
                    return;
                }
            }
            std::filesystem::rename(temp, target, ec);
            if (ec) {
                std::filesystem::remove(temp, ec);
                eng::Debug::LogError("GetVideo: cannot save " + target.string() + ": " + ec.message());
                return;
            }
            if (onSuccess) onSuccess();
        }));
}

std::string TolmWebRequests::GetHtmlFromUrl(const std::string& resource) {
    constexpr size_t kChars = 80;
    // Four bytes a character at most, two more for a byte-order mark.
    const sdk::http::Response r = sdk::http::Get({.url = resource,
                                                  .timeoutSeconds = probeTimeoutSeconds,
                                                  .maxBytes = 1 << 20,
                                                  .stopAfter = 4 * kChars + 4});
    if (r.networkError || r.status < 200 || r.status >= 299) return "";
    std::u32string chars = Characters(r.body, kChars);
    // An answer of "ok" becomes those two characters and 78 NULs. An empty body with an accepted
    // status gives 80 NULs, so it still differs from the "" of a failure.
    chars.resize(kChars, U'\0');
    std::string out;
    for (char32_t c : chars) AppendUtf8(out, c);
    return out;
}

}  // namespace Brakko
