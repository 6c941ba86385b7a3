# Run by cpack for the installer once it has staged the files and before makensis packs them
# (CPACK_PRE_BUILD_SCRIPTS, set in PackagingPerGenerator.cmake): InstalledFiles.nsh beside the
# staging folder lists, sorted, the folders and files that the installation writes into
# $INSTDIR. packaging/windows/NSIS.template.in installs them in that order, so that the same
# files make the same installer on any file system (a folder's own order is the file
# system's), and checks that it can replace each before it writes any.
file(GLOB_RECURSE staged LIST_DIRECTORIES true RELATIVE "${CPACK_TEMPORARY_DIRECTORY}" "${CPACK_TEMPORARY_DIRECTORY}/*")
list(SORT staged)

set(folders "")
set(files "")
foreach(path IN LISTS staged)
    string(REPLACE "/" "\\" name "${path}")
    if(IS_DIRECTORY "${CPACK_TEMPORARY_DIRECTORY}/${path}")
        string(APPEND folders "    !insertmacro \${MACRO} \"${name}\"\n")
    else()
        string(APPEND files "    !insertmacro \${MACRO} \"${name}\"\n")
    endif()
endforeach()
file(WRITE "${CPACK_TOPLEVEL_DIRECTORY}/InstalledFiles.nsh"
    "; Written by cmake/InstallerFileList.cmake from the staged files.\n"
    "!macro FOR_EACH_INSTALLED_FOLDER MACRO\n${folders}!macroend\n"
    "!macro FOR_EACH_INSTALLED_FILE MACRO\n${files}!macroend\n")
