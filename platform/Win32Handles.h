#pragma once

// Owners for the two kinds of Windows handle the file layer opens.
#include <windows.h>

#include <utility>

namespace brimsel::platform {

/// A handle closed with `Close` when the owner goes; `Invalid` is the value that holds nothing.
template <BOOL(WINAPI* Close)(HANDLE)>
class UniqueHandle {
public:
    UniqueHandle() = default;
    explicit UniqueHandle(HANDLE handle) : handle_(handle) {}
    ~UniqueHandle() { reset(); }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    UniqueHandle(UniqueHandle&& other) noexcept : handle_(std::exchange(other.handle_, INVALID_HANDLE_VALUE)) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept
    {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, INVALID_HANDLE_VALUE);
        }
        return *this;
    }

    HANDLE get() const { return handle_; }
    explicit operator bool() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }

    /// Closes the handle now; false (with the system's last error set) when closing failed.
    bool reset()
    {
        if (!*this)
            return true;
        const BOOL closed = Close(handle_);
        handle_ = INVALID_HANDLE_VALUE;
        return closed != FALSE;
    }

private:
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

/// A file opened with CreateFileW.
using FileHandle = UniqueHandle<CloseHandle>;
/// A search started with FindFirstFileExW.
using FindHandle = UniqueHandle<FindClose>;

} // namespace brimsel::platform
