/*
 * Checks the platform layer against the real system: environment variables, files, a local socket,
 * SDL events and the clock. Tests that need special surroundings build them from scoped objects,
 * which put things back when the test ends.
 */
#include <cstdlib>
#include <fstream>
#include <thread>

#include <SDL.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <unistd.h>

#include "engine/platform/EventTranslator.h"
#include "engine/platform/FrameLimiter.h"
#include "engine/platform/HttpsRequest.h"
#include "engine/platform/Resources.h"
#include "engine/platform/System.h"
#include "support/TempFolder.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// Sets an environment variable for the length of a scope. The name is kept as a bare pointer, so
// it must outlive the object, as a literal does.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : m_name(name) {
        if (const char* previous = std::getenv(name)) {
            // Copied into a string, because the setenv below may invalidate what getenv returned.
            m_previous = previous;
        }
        setenv(name, value.c_str(), 1);
    }
    // An empty m_previous means that the variable did not exist, so it is removed rather than set
    // to an empty text.
    ~ScopedVariable() { m_previous ? setenv(m_name, m_previous->c_str(), 1) : unsetenv(m_name); }

private:
    const char* m_name;
    std::optional<std::string> m_previous;
};

// Polls without a limit of its own, so it returns only once the request reports that it is done.
// The result is empty when the request failed.
std::optional<std::string> Await(const HttpsRequest& request) {
    while (!request.IsDone()) {
        std::this_thread::sleep_for(1ms);
    }
    return request.Body();
}

TEST(Resources, NoNameLeavesTheFolder) {
    EXPECT_TRUE(Resources::Find("shaders", "plain", ".frag"));
    for (const std::string_view name :
         {"../shaders/plain", "/etc/passwd", "a/../plain", "./plain", "a//b", "a/", "..\\a", ""}) {
        EXPECT_FALSE(Resources::IsSafeName(name)) << name;
    }
    // The view is 11 bytes long and includes the zero. Code that passed the joined name on as a C
    // string would lose ".svg" after the zero and find the existing plain.frag.
    EXPECT_FALSE(Resources::Find("shaders", std::string_view("plain.frag\0", 11), ".svg"));
}

TEST(System, FoldersAndLanguageFollowTheUsersSettings) {
    const TempFolder config;
    const ScopedVariable home("HOME", "/home/ada");
    // A relative folder is ignored here, and the default below HOME is used instead.
    const ScopedVariable data("XDG_DATA_HOME", "relative");
    const ScopedVariable settings("XDG_CONFIG_HOME", config.Path());
    const ScopedVariable language("LANG", "de_AT.UTF-8");
    EXPECT_EQ(System::DataFolder("Game"), "/home/ada/.local/share/Game");
    EXPECT_EQ(System::DocumentsFolder(), "/home/ada/Documents");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // next lookup reads it.
    std::ofstream(config / "user-dirs.dirs") << "# comment\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n";
    EXPECT_EQ(System::DocumentsFolder(), "/home/ada/Dokumente");
    EXPECT_EQ(System::Language(), "de-AT");
}

TEST(System, OpensOnlyWebAddresses) {
    EXPECT_TRUE(System::IsWebAddress("https://example.org/a?b=c&d"));
    for (const char* link : {"file:///etc/passwd", "--help", "/bin/sh", "https://a b", ""}) {
        EXPECT_FALSE(System::IsWebAddress(link)) << link;
    }
}

TEST(HttpsRequest, SpeaksNothingElseAndGivesUpOnASilentServer) {
    const TempFolder folder;
    // The file exists, so the failure below cannot come from a missing one.
    std::ofstream(folder / "secret") << "secret";
    EXPECT_FALSE(Await(HttpsRequest("file://" + (folder / "secret").string())));

    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    // The port is left at 0, so the system picks a free one, and getsockname then reads it back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof(address);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(listen(listener, 1), 0);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    // The system completes the TCP connection for a listening socket, but nothing here accepts it
    // or answers the TLS handshake. Only the 100 ms limit ends the request.
    EXPECT_FALSE(Await(HttpsRequest(fmt::format("https://127.0.0.1:{}/", ntohs(address.sin_port)), 100ms)));
    close(listener);
}

TEST(EventTranslator, GivesPixelsWithYUpAndReusesTouchIds) {
    EventTranslator translator;
    const auto translate = [&](const SDL_Event& event) {
        return std::get<PointerEvent>(translator.Translate(event, {100, 200}, {200, 400}).value());
    };
    const PointerEvent click =
        translate({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 10, .y = 50}});
    EXPECT_EQ(click.Id, -2);
    // The window measures 100 by 200 points and 200 by 400 pixels, so x is 10 * 2 = 20 and y is
    // 400 - 50 * 2 = 300.
    EXPECT_EQ(click.Position, Vec2(20, 300));

    const auto touch = [&](uint32_t type, int64_t finger) {
        return translate({.tfinger = {.type = type, .fingerId = finger}}).Id;
    };
    EXPECT_EQ(touch(SDL_FINGERDOWN, 700), 0);
    EXPECT_EQ(touch(SDL_FINGERDOWN, 701), 1);
    // Lifting finger 700 still reports id 0 and then frees it, so finger 702 gets 0 while 701
    // keeps 1.
    EXPECT_EQ(touch(SDL_FINGERUP, 700), 0);
    EXPECT_EQ(touch(SDL_FINGERMOTION, 701), 1);
    EXPECT_EQ(touch(SDL_FINGERDOWN, 702), 0);
}

TEST(FrameLimiter, SleepsOutTheFrames) {
    FrameLimiter limiter;
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < 4; ++frame) {
        limiter.Wait(24);
    }
    // Four frames at 24 per second take 167 ms, but the first wait may return at once. Three full
    // frames make 125 ms, and the limit lies just below that.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 124ms);
}

} // namespace
