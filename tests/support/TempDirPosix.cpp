// TempDir on POSIX: mode bits, and the removal of folders that lack their write bit.
#include "TempDir.h"

#include <algorithm>
#include <csignal>
#include <fstream>
#include <stdexcept>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;

namespace brimsel::test {

std::string TempDir::mkdir(std::string_view relative, mode_t mode) const
{
    const std::string path = *this / relative;
    fs::create_directories(path);
    if (chmod(path.c_str(), mode) != 0)
        throw std::runtime_error("cannot set the mode of a test folder");
    return path;
}

std::string TempDir::write(std::string_view relative, std::string_view contents, mode_t mode) const
{
    const std::string path = *this / relative;
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    file << contents;
    file.close();
    if (!file)
        throw std::runtime_error("cannot write a test file");
    if (chmod(path.c_str(), mode) != 0)
        throw std::runtime_error("cannot set the mode of a test file");
    return path;
}

std::string mkdirHidden(const TempDir& dir, std::string_view relative)
{
    return dir.mkdir(relative);
}

std::string listNames(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    std::string joined;
    for (const auto& name : names)
        joined += (joined.empty() ? "" : " ") + name;
    return joined;
}

void removeTree(const std::string& path)
{
    std::error_code ignored;
    // A folder without its write bit would stop the removal of what it holds, for a user other
    // than root. A link is removed as it is, and what it leads to is left alone.
    if (!fs::is_symlink(path, ignored)) {
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ignored);
        for (auto it = fs::recursive_directory_iterator(path, ignored); it != fs::recursive_directory_iterator();
             it.increment(ignored))
            if (!it->is_symlink(ignored))
                fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    fs::remove_all(path, ignored);
}

void limitFileSize(rlim_t bytes)
{
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
}

} // namespace brimsel::test
