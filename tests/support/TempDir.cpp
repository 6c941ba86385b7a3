// The parts of TempDir that are the same on every system; TempDirPosix.cpp and TempDirWin32.cpp
// hold the rest.
#include "TempDir.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

#ifdef _WIN32
#include "platform/Win32Text.h"
#endif

namespace fs = std::filesystem;

namespace brimsel::test {
namespace {

#ifdef _WIN32
constexpr char Separator = '\\';
#else
constexpr char Separator = '/';
#endif

// The inverse of nativePath.
std::string layerPath(const fs::path& path)
{
#ifdef _WIN32
    return platform::narrowName(path.wstring());
#else
    return path.string();
#endif
}

} // namespace

fs::path nativePath(std::string_view path)
{
#ifdef _WIN32
    // The file layer's own conversion, which also carries names that UTF-8 has no form for.
    return fs::path(platform::wideName(path));
#else
    return fs::path(std::string(path));
#endif
}

TempDir::TempDir()
{
    const fs::path base = fs::temp_directory_path();
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate = base / ("brimsel-test-" + std::to_string(random()));
        // Making the folder is the test for a name in use, so two processes cannot share one.
        if (fs::create_directory(candidate)) {
            path_ = layerPath(candidate);
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary folder");
}

TempDir::~TempDir()
{
    removeTree(path_);
}

std::string TempDir::operator/(std::string_view relative) const
{
    std::string path = path_ + Separator + std::string(relative);
    std::replace(path.begin() + static_cast<std::ptrdiff_t>(path_.size()), path.end(), '/', Separator);
    return path;
}

std::string readFile(const std::string& path)
{
    std::ifstream file(nativePath(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace brimsel::test
