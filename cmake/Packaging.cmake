# The packages, made by CPack from the install rules (tools/package.sh runs it): on Linux a
# Debian package; in the Windows cross build an NSIS installer and a portable zip.
set(CPACK_PACKAGE_NAME brimsel)
set(CPACK_PACKAGE_VENDOR "Brimsel developers")
set(CPACK_PACKAGE_CONTACT "Brimsel developers <info@brimsel.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.brimsel.org")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "album index ALBUMS.INF for the MP3 player Orvatune")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${PROJECT_SOURCE_DIR}/packaging/debian/description.txt)
set(CPACK_STRIP_FILES ON)

if(WIN32)
    set(CPACK_GENERATOR NSIS ZIP)
    set(CPACK_SYSTEM_NAME win64)
    set(CPACK_PACKAGE_INSTALL_DIRECTORY Brimsel)
    set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Brimsel)
    set(CPACK_NSIS_PACKAGE_NAME Brimsel)
    set(CPACK_NSIS_DISPLAY_NAME Brimsel)
    set(CPACK_NSIS_URL_INFO_ABOUT ${CPACK_PACKAGE_HOMEPAGE_URL})
    set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
    set(CPACK_NSIS_MUI_ICON ${PROJECT_BINARY_DIR}/win/MainIcon.ico)
    set(CPACK_NSIS_MUI_UNIICON ${PROJECT_BINARY_DIR}/win/MainIcon.ico)
    # Our installer script (packaging/windows/NSIS.template.in) in place of CPack's own.
    list(PREPEND CMAKE_MODULE_PATH ${PROJECT_SOURCE_DIR}/packaging/windows)
    # The read-me goes into the portable zip alone: the installed programs need none.
    set(CPACK_BRIMSEL_PORTABLE_DIR ${PROJECT_BINARY_DIR}/packaging/portable)
    set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/PackagingPerGenerator.cmake)
else()
    set(CPACK_GENERATOR DEB)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
    set(CPACK_DEBIAN_PACKAGE_SECTION sound)
    set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
    # The libraries the programs need, read from the binaries by dpkg-shlibdeps.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    if(BRIMSEL_GUI)
        # What no binary names: the fonts that stand in for the window's own.
        set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-liberation)
    endif()
    set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
endif()

include(CPack)
