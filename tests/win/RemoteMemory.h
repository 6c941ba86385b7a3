#pragma once

// Memory in the program under test. A message whose argument points at a structure (the
// rectangle of WM_DPICHANGED, the size of WM_GETDPISCALEDSIZE) reaches another process's window
// with the pointer as it is, so the structure is put into that process's memory first, as an
// accessibility tool does for the list controls of other programs.
#include <windows.h>

#include <cstddef>

namespace driver {

class RemoteMemory {
public:
    /// `size` bytes in `process`, which must allow VM operations, reads and writes.
    RemoteMemory(HANDLE process, std::size_t size);
    ~RemoteMemory();
    RemoteMemory(const RemoteMemory&) = delete;
    RemoteMemory& operator=(const RemoteMemory&) = delete;

    bool valid() const { return address_ != nullptr; }
    /// The block's address in the other process, as a message's argument.
    LPARAM address() const { return reinterpret_cast<LPARAM>(address_); }

    /// Copies the `size` bytes at `data` into the block, or the block's first `size` into `data`.
    bool write(const void* data, std::size_t size);
    bool read(void* data, std::size_t size) const;

private:
    HANDLE process_;
    void* address_;
};

} // namespace driver
