/*
 * Gives a test a folder of its own under the system's temporary path and deletes it in the
 * destructor.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

/// An empty folder that is removed with everything in it when the test is done.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "tessaryn-XXXXXX";
        // mkdtemp replaces the six X in place, so the string holds the real name afterwards.
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("Cannot create a temporary folder");
        }
        m_path = pattern;
    }
    // A copy would delete the folder while the other still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // With an error code, remove_all reports failures there instead of throwing out of the
        // destructor, which would end the process.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};
