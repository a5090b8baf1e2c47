#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "BuildPaths.h"
#include "support/TempFolder.h"

namespace {

/// Longer than the server could ever take to start; an old fault made the script wait for ever.
constexpr int kPatienceSeconds = 60;
constexpr int kTimedOut = 124;

struct Outcome {
    std::string Output;
    int Status = -1;
};

/// Starts the server as ./play does, with whatever `before` prepares, and leaves at once, which ends the server.
Outcome StartServer(const std::string& before, const TempFolder& folder, const std::string& wrapper = "") {
    const std::string script = fmt::format(
        "set -euo pipefail\n{}\nprograms={}\nserver_options=(--port 0 --data-dir {})\n"
        ". {}/../scripts/start_server.sh\nstart_server\n",
        before, build_paths::kPrograms, (folder / "server").string(), build_paths::kTests);
    const auto file = folder / "start.sh";
    std::ofstream(file) << script;
    const std::string command = fmt::format("{} timeout {} bash {} 2>&1", wrapper, kPatienceSeconds, file.string());
    Outcome outcome;
    FILE* shell = popen(command.c_str(), "r");
    if (!shell) {
        throw std::runtime_error("Cannot start a shell");
    }
    for (int letter = 0; (letter = std::fgetc(shell)) != EOF;) {
        outcome.Output += static_cast<char>(letter);
    }
    const int status = pclose(shell);
    outcome.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

void ExpectListening(const Outcome& outcome) {
    EXPECT_NE(outcome.Status, kTimedOut) << "It waited for ever";
    EXPECT_EQ(outcome.Status, 0) << outcome.Output;
    EXPECT_THAT(outcome.Output, testing::HasSubstr("Listening on 127.0.0.1:"));
}

} // namespace

// ./play learns that the server listens from its first words, which must arrive however the temporary folder is.
TEST(StartServerScript, NeedsNoTemporaryFolder) {
    TempFolder folder;
    std::ofstream(folder / "file") << "x";
    ExpectListening(StartServer(fmt::format("export TMPDIR={}", (folder / "file").string()), folder));
}

TEST(StartServerScript, StartsWhenTheTemporaryFolderIsFull) {
    const std::string privateMounts = "unshare --map-root-user --mount";
    if (std::system(fmt::format("{} true 2>/dev/null", privateMounts).c_str()) != 0) {
        GTEST_SKIP() << "This process may not mount a small folder of its own to fill";
    }
    TempFolder folder;
    const std::string fill = fmt::format(
        "mkdir {0}; mount -t tmpfs -o size=16k tmpfs {0}; cat /dev/zero > {0}/fill 2>/dev/null || true\n"
        "if echo x > {0}/probe 2>/dev/null; then echo 'The folder did not fill' >&2; exit 99; fi\n"
        "export TMPDIR={0}",
        (folder / "full").string());
    ExpectListening(StartServer(fill, folder, privateMounts));
}
