# Cross build for 64-bit Windows with Debian's mingw-w64 compilers (the posix thread model,
# which std::thread and friends need), run under Wine:
#   cmake -S . -B build/win -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/x86_64-w64-mingw32.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(BRIMSEL_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${BRIMSEL_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${BRIMSEL_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${BRIMSEL_MINGW}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${BRIMSEL_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# A canary on every function that keeps an array or a local's address, checked before it
# returns; the compiler links libssp for it, statically like the rest. Paths of this checkout
# and of the build folder are cut from __FILE__ and debugging data, so that any two folders
# build the same bytes.
set(brimsel_windows_flags "-fstack-protector-strong -ffile-prefix-map=${CMAKE_SOURCE_DIR}/= -ffile-prefix-map=${CMAKE_BINARY_DIR}/=")
set(CMAKE_C_FLAGS_INIT "${brimsel_windows_flags}")
set(CMAKE_CXX_FLAGS_INIT "${brimsel_windows_flags}")

# Programs that stand alone: no compiler or thread run-time DLL beside them, under Wine or on
# a user's machine. No link time in the header, so that the same source links the same file.
# (ld already marks them for ASLR with high entropy and DEP, and keeps their relocations.)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -fstack-protector-strong -Wl,--no-insert-timestamp")
# Release programs leave the linker without symbols: a later strip (CPack's, too) would write
# the time, or SOURCE_DATE_EPOCH, into the header again.
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")
set(CMAKE_EXE_LINKER_FLAGS_MINSIZEREL_INIT "-s")

# Tests and other built programs run under Wine; the 64-bit loader itself, as Debian's "wine"
# script asks for the 32-bit one first.
find_program(BRIMSEL_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(BRIMSEL_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${BRIMSEL_WINE})
endif()
