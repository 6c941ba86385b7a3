# Run by cpack for the portable zip once it is made (CPACK_POST_BUILD_SCRIPTS, set in
# PackagingPerGenerator.cmake): packs the staged files again, sorted by name, in place of
# CPack's zip, which takes them in the order the file system lists a folder, so that the same
# files make the same zip on any file system. cmake's archives date every entry
# SOURCE_DATE_EPOCH where it is set (tools/package.sh sets the last commit's time).
get_filename_component(top "${CPACK_TEMPORARY_DIRECTORY}" NAME)
get_filename_component(parent "${CPACK_TEMPORARY_DIRECTORY}" DIRECTORY)
file(GLOB_RECURSE files RELATIVE "${parent}" "${CPACK_TEMPORARY_DIRECTORY}/*")
list(SORT files)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    file(REMOVE "${package}")
    execute_process(COMMAND "${CMAKE_COMMAND}" -E tar cf "${package}" --format=zip -- ${files}
                    WORKING_DIRECTORY "${parent}"
                    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
