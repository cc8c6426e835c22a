# The Debian package of the program (`cpack -G DEB` in a build tree): the
# program, fumora-cli and the installation data in one program folder
# /opt/fumora (a maker's add-on package), which is also what the update server
# publishes as the installer; commands in /usr/bin, and the menu entry, icon,
# quote file type and AppStream data where the desktop looks for them. Each
# user's settings and quotes live in the user's data folder (the program makes
# it at its first start), so the package writes nothing at installation and
# its removal or purge leaves the users' folders alone.
set(FUMORA_BALIK ${CMAKE_SOURCE_DIR}/data/balik)
set(FUMORA_BALIK_VYSTUP ${CMAKE_BINARY_DIR}/balik)

# The version the package carries is the one the program's version check
# compares (settings/ver_fumora.fpl, with a decimal comma).
file(STRINGS ${CMAKE_SOURCE_DIR}/data/settings/ver_fumora.fpl _ver_fumora LIMIT_COUNT 1)
string(STRIP "${_ver_fumora}" _ver_fumora)
string(REPLACE "." "," _ver_projektu "${PROJECT_VERSION}")
if(NOT _ver_fumora STREQUAL _ver_projektu)
    message(FATAL_ERROR "data/settings/ver_fumora.fpl (${_ver_fumora}) is not the project "
                        "version ${PROJECT_VERSION}: the version check would offer the "
                        "installed package as an update")
endif()

# Honours SOURCE_DATE_EPOCH, so a rebuilt package is the same.
string(TIMESTAMP FUMORA_DATUM_VYDANIA "%Y-%m-%d" UTC)
string(TIMESTAMP FUMORA_DATUM_CHANGELOG "%a, %d %b %Y %H:%M:%S +0000" UTC)

set(CPACK_PACKAGE_NAME "fumora")
set(CPACK_PACKAGE_VENDOR "FUMORA")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Kalkulačný program komínových systémov FUMORA")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX "/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "FUMORA <podpora@fumora.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION "misc")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${FUMORA_WEB}")
# Below the synopsis (CPACK_PACKAGE_DESCRIPTION_SUMMARY).
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Zostaví komín zvoleného systému, výšky a priemeru, vypočíta jeho\n"
    "špecifikáciu a cenovú ponuku a vytlačí ju; ponuky ukladá ako súbory .fcp.\n"
    "Obsahuje aj fumora-cli, ten istý program z príkazového riadku.")
# The libraries the programs link are found by dpkg-shlibdeps; the platform
# plugins Qt loads at run time and the administrator's consent for an update
# (pkexec) are not linked, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pkexec, xdg-utils")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS fumora fumora-cli fumora-instalacia RUNTIME DESTINATION opt/fumora)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/settings ${CMAKE_SOURCE_DIR}/data/obr
                  ${CMAKE_SOURCE_DIR}/data/ponuky
        DESTINATION opt/fumora)

# Absolute links: /usr and /opt are different top-level folders.
file(MAKE_DIRECTORY ${FUMORA_BALIK_VYSTUP}/bin)
foreach(prikaz fumora fumora-cli)
    file(CREATE_LINK /opt/fumora/${prikaz} ${FUMORA_BALIK_VYSTUP}/bin/${prikaz} SYMBOLIC)
    install(FILES ${FUMORA_BALIK_VYSTUP}/bin/${prikaz} DESTINATION usr/bin)
endforeach()

install(FILES ${FUMORA_BALIK}/example.fumora.Fumora.desktop DESTINATION usr/share/applications)
install(FILES ${FUMORA_BALIK}/fumora.xml DESTINATION usr/share/mime/packages)
configure_file(${FUMORA_BALIK}/example.fumora.Fumora.metainfo.xml.in
               ${FUMORA_BALIK_VYSTUP}/example.fumora.Fumora.metainfo.xml @ONLY)
install(FILES ${FUMORA_BALIK_VYSTUP}/example.fumora.Fumora.metainfo.xml
        DESTINATION usr/share/metainfo)

# Documentation: copyright, changelog and manual pages, compressed as Debian
# wants them (gzip without a time stamp).
configure_file(${FUMORA_BALIK}/changelog.in ${FUMORA_BALIK_VYSTUP}/doc/changelog @ONLY)
foreach(subor doc/changelog)
    file(ARCHIVE_CREATE OUTPUT ${FUMORA_BALIK_VYSTUP}/${subor}.gz
         PATHS ${FUMORA_BALIK_VYSTUP}/${subor} FORMAT raw COMPRESSION GZip COMPRESSION_LEVEL 9
         MTIME 0)
endforeach()
install(FILES ${FUMORA_BALIK}/copyright ${FUMORA_BALIK_VYSTUP}/doc/changelog.gz
        DESTINATION usr/share/doc/fumora)
file(MAKE_DIRECTORY ${FUMORA_BALIK_VYSTUP}/man)
foreach(stranka fumora fumora-cli)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${FUMORA_BALIK}/${stranka}.1)
    file(ARCHIVE_CREATE OUTPUT ${FUMORA_BALIK_VYSTUP}/man/${stranka}.1.gz
         PATHS ${FUMORA_BALIK}/${stranka}.1 FORMAT raw COMPRESSION GZip COMPRESSION_LEVEL 9
         MTIME 0)
    install(FILES ${FUMORA_BALIK_VYSTUP}/man/${stranka}.1.gz DESTINATION usr/share/man/man1)
endforeach()

# The icon at the usual sizes, made from the maker's logo.
set(FUMORA_VELKOSTI_IKONY 16 22 24 32 48 64 128 256)
add_executable(fumora_ikona ${FUMORA_BALIK}/ikona.cpp)
target_link_libraries(fumora_ikona PRIVATE Qt6::Gui)
set(_ikony)
foreach(n ${FUMORA_VELKOSTI_IKONY})
    list(APPEND _ikony ${FUMORA_BALIK_VYSTUP}/ikony/${n}x${n}/apps/fumora.png)
endforeach()
add_custom_command(
    OUTPUT ${_ikony}
    COMMAND fumora_ikona "${CMAKE_SOURCE_DIR}/data/${FUMORA_LOGO}" ${FUMORA_BALIK_VYSTUP}/ikony
            ${FUMORA_VELKOSTI_IKONY}
    DEPENDS fumora_ikona "${CMAKE_SOURCE_DIR}/data/${FUMORA_LOGO}"
    COMMENT "Making the program's icon from the maker's logo")
add_custom_target(fumora_ikony ALL DEPENDS ${_ikony})
install(DIRECTORY ${FUMORA_BALIK_VYSTUP}/ikony/ DESTINATION usr/share/icons/hicolor)

include(CPack)
