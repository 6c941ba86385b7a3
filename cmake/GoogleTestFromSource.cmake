# GoogleTest built from Debian's sources (package googletest) for a cross build, where no
# prebuilt library for the target exists. Defines GTest::gtest and GTest::gtest_main when the
# sources are there.
set(BRIMSEL_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources")
if(NOT EXISTS ${BRIMSEL_GOOGLETEST_SOURCE}/googletest/CMakeLists.txt)
    return()
endif()
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
add_subdirectory(${BRIMSEL_GOOGLETEST_SOURCE}/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# GoogleTest's own warnings are not ours to fix: none of them stops its build, and its headers
# are system headers to the tests, as an installed GoogleTest's would be.
foreach(target gtest gtest_main)
    target_compile_options(${target} PRIVATE -Wno-error)
    get_target_property(directories ${target} INTERFACE_INCLUDE_DIRECTORIES)
    set_target_properties(${target} PROPERTIES INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${directories}")
endforeach()
