#pragma once

// The file layer of the system being built for.
#include "PosixFileSystem.h"

namespace brimsel::platform {
using NativeFileSystem = PosixFileSystem;
}
