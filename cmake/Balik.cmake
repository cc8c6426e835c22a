# The Debian package of the program (`cpack -G DEB` in a build tree): the
# program, fumora-cli and the installation data in one program folder, which
# is also what the update server publishes as the installer.
install(TARGETS fumora fumora-cli fumora-instalacia RUNTIME DESTINATION .)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/settings ${CMAKE_SOURCE_DIR}/data/obr
                  ${CMAKE_SOURCE_DIR}/data/ponuky
        DESTINATION .)

set(CPACK_PACKAGE_NAME "fumora")
set(CPACK_PACKAGE_VENDOR "FUMORA")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Kalkulačný program komínových systémov FUMORA")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX "/opt/fumora")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "FUMORA <podpora@fumora.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION "misc")
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6core6, libqt6gui6, libqt6widgets6, libqt6network6, libqt6printsupport6, qt6-qpa-plugins, libssl3")
include(CPack)
