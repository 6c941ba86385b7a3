#pragma once

// The file layer of the system being built for.
#ifdef _WIN32
#include "Win32FileSystem.h"

namespace brimsel::platform {
using NativeFileSystem = Win32FileSystem;
}
#else
#include "PosixFileSystem.h"

namespace brimsel::platform {
using NativeFileSystem = PosixFileSystem;
}
#endif
