#pragma once
// A folder of a test's own, shared by the test programs.

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

// A new, empty folder of the system's temporary folder, removed with all it
// holds when the value goes. Empty path when it could not be made.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::error_code error;
        std::string pattern = (std::filesystem::temp_directory_path(error) / "mirvane-test-XXXXXX").string();
        if (!error && ::mkdtemp(pattern.data())) m_path = pattern;
    }
    ~TemporaryFolder() {
        std::error_code error;
        if (!m_path.empty()) std::filesystem::remove_all(m_path, error);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};
