/*
 * Keeps one block in another process from construction to destruction and copies bytes to and from
 * its start.
 */
#include "RemoteMemory.h"

namespace driver {

RemoteMemory::RemoteMemory(HANDLE process, std::size_t size)
    : process_(process), address_(VirtualAllocEx(process, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE))
{
}

// The handle is not closed here, and it must still be open now to free the block.
RemoteMemory::~RemoteMemory()
{
    if (address_)
        VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
}

bool RemoteMemory::write(const void* data, std::size_t size)
{
    SIZE_T written = 0;
    return address_ && WriteProcessMemory(process_, address_, data, size, &written) && written == size;
}

bool RemoteMemory::read(void* data, std::size_t size) const
{
    SIZE_T read = 0;
    return address_ && ReadProcessMemory(process_, address_, data, size, &read) && read == size;
}

} // namespace driver
