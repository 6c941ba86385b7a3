# Read by cpack once for each generator (CPACK_PROJECT_CONFIG_FILE).
if(CPACK_GENERATOR STREQUAL "ZIP")
    # The portable zip alone carries the read-me, beside the programs and the licence.
    set(CPACK_INSTALLED_DIRECTORIES "${CPACK_BRIMSEL_PORTABLE_DIR};.")
    # Its entries in a fixed order.
    set(CPACK_POST_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/ZipInOrder.cmake")
elseif(CPACK_GENERATOR STREQUAL "NSIS")
    # The files the installer writes, in a fixed order, for it to install and check.
    set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/InstallerFileList.cmake")
endif()
