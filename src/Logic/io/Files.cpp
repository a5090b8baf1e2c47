/*
 * Reads whole files and replaces them in one step. WriteAtomically has WriteAndFlush fill a
 * neighbouring file and renames it over the target only once its content is on disk. The helpers
 * hand error codes back, so that cleaning up cannot overwrite the cause before Fail throws it.
 */
#include "Logic/io/Files.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

// The default argument is evaluated at the call, which captures errno before the message is built.
[[noreturn]] void Fail(std::string_view action, const fs::path& path, int error = errno) {
    throw std::system_error(error, std::generic_category(), fmt::format("Cannot {} {}", action, path.string()));
}

/// Zero, or the cause of the failure.
int WriteAndFlush(const fs::path& path, std::string_view content, Files::Access access) {
    const mode_t mode = access == Files::Access::OwnerOnly ? 0600 : 0666;
    // A leftover would keep its old mode.
    unlink(path.c_str());
    // O_EXCL makes this fail if the path exists again, so the mode applies to a file created here.
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (descriptor < 0) {
        return errno;
    }
    const File file(fdopen(descriptor, "wb"));
    // No File owns the descriptor yet, so it is closed by hand, after errno is saved.
    if (!file) {
        const int error = errno;
        close(descriptor);
        return error;
    }
    // Empty content skips fwrite, which would return 0 and look like a failure. The stdio buffer
    // has to be flushed before fsync can push the data to disk.
    const bool isWritten = (content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1) &&
                           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    return isWritten ? 0 : errno;
}

} // namespace

std::optional<std::string> Files::TryRead(const fs::path& path) {
    const File file(std::fopen(path.c_str(), "rbe"));
    if (!file) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return std::nullopt;
        }
        Fail("open", path);
    }
    std::string content;
    std::array<char, 16384> chunk;
    while (const size_t count = std::fread(chunk.data(), 1, chunk.size(), file.get())) {
        content.append(chunk.data(), count);
    }
    // fread returns 0 both at the end and on an error; only ferror tells them apart.
    if (std::ferror(file.get())) {
        Fail("read", path);
    }
    return content;
}

std::string Files::Read(const fs::path& path) {
    auto content = TryRead(path);
    if (!content) {
        Fail("open", path, ENOENT);
    }
    return std::move(*content);
}

void Files::WriteAtomically(const fs::path& path, std::string_view content, Access access) {
    if (path.has_parent_path()) {
        fs::create_directories(path.parent_path());
    }
    // Staying in the same folder keeps the rename within one file system, where it can replace the
    // target in one step.
    const fs::path aside = path.string() + ".new";
    int error = WriteAndFlush(aside, content, access);
    if (error == 0 && std::rename(aside.c_str(), path.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        unlink(aside.c_str());
        Fail("write", path, error);
    }
}

bool Files::IsPlainName(std::string_view name) {
    // The explicit length keeps the null character, at which the literal would otherwise end.
    constexpr std::string_view kForbidden("/\\:\0", 4);
    return !name.empty() && name != "." && name != ".." && name.find_first_of(kForbidden) == std::string_view::npos;
}
