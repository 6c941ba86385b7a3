# The Windows packages, made by CPack from the install rules of the cross build (tools/package.sh
# runs it): an NSIS installer and a portable zip. The Debian package is built from debian/ by
# dpkg-buildpackage, as Debian builds packages, so the native build has no CPack.
set(CPACK_PACKAGE_NAME brimsel)
set(CPACK_PACKAGE_VENDOR "Brimsel developers")
set(CPACK_PACKAGE_CONTACT "Brimsel developers <info@brimsel.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.brimsel.org")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "album index ALBUMS.INF for the MP3 player Orvatune")
# The Release cross build's programs come from the linker without symbols and without a link
# time (cmake/x86_64-w64-mingw32.cmake); strip would write a time into them.
set(CPACK_STRIP_FILES OFF)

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
# The installer's helper for the PATH (win/pathentry), which the installer and its uninstaller
# carry inside themselves: installed nowhere, so the zip has none.
set(CPACK_BRIMSEL_PATH_HELPER ${PROJECT_BINARY_DIR}/win/pathentry/brimsel-pathentry.exe)
# Uninstall.exe (win/pathentry), which starts the uninstaller NSIS makes and waits for it.
set(CPACK_BRIMSEL_UNINSTALL_LAUNCHER ${PROJECT_BINARY_DIR}/win/pathentry/brimsel-uninstall.exe)
# The pictures of the pages and the header, drawn from the icon (packaging/CMakeLists.txt).
if(BRIMSEL_INSTALLER_PICTURES)
    set(CPACK_BRIMSEL_WIZARD_PICTURE ${BRIMSEL_INSTALLER_PICTURES}/wizard.bmp)
    set(CPACK_BRIMSEL_HEADER_PICTURE ${BRIMSEL_INSTALLER_PICTURES}/header.bmp)
endif()
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/PackagingPerGenerator.cmake)

include(CPack)
