// Reading the start of a file on POSIX systems.
#include "PosixDescriptor.h"
#include "PosixFileSystem.h"

#include <cerrno>
#include <fcntl.h>

namespace brimsel::platform {

ReadResult PosixFileSystem::readFile(std::string_view path, std::size_t limit) const
{
    const auto failed = [](int error) { return ReadResult{ReadStatus::Failed, {}, 0, ioErrorFromErrno(error)}; };
    // Opened without waiting, so that a pipe or a device with nobody at the other end cannot
    // hold the program up; only a regular file is read.
    FileDescriptor file;
    do
        file = FileDescriptor(open(std::string(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    while (!file && errno == EINTR);
    if (!file)
        return failed(errno);
    struct stat info {};
    if (fstat(file.get(), &info) != 0)
        return failed(errno);
    if (!S_ISREG(info.st_mode))
        return ReadResult{ReadStatus::NotAFile, {}, 0, {}};

    ReadResult result;
    result.size = static_cast<std::uint64_t>(info.st_size);
    result.bytes.resize(limit);
    std::size_t filled = 0;
    while (filled < limit) {
        const ssize_t got = read(file.get(), result.bytes.data() + filled, limit - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return failed(errno);
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    result.bytes.resize(filled);
    return result;
}

} // namespace brimsel::platform
