# Where `cmake --install` puts the program and its desktop files, and the Debian package that CPack makes of them.
#
#   <prefix>/libexec/velnor/Velnor Host Manager          the program, under its family name
#   <prefix>/libexec/velnor/libvelnor_{media,zip}.so     the modules it loads on first use
#   <prefix>/bin/velnor-host-manager                     a relative link to it
#   <prefix>/share/applications/<id>.desktop             the desktop entry
#   <prefix>/share/metainfo/<id>.metainfo.xml            the AppStream metainfo
#   <prefix>/share/icons/hicolor/{scalable,48x48}/apps/  the icons, drawn from the logo
#   <prefix>/share/man/man1/velnor-host-manager.1.gz     the man page
#   <prefix>/share/doc/velnor-host-manager/              the copyright (machine-readable) and the changelog
include(GNUInstallDirs)

set(VELNOR_APPLICATION_ID org.velnor.HostManager)
set(VELNOR_COMMAND_NAME velnor-host-manager)
set(VELNOR_PROGRAM_FOLDER ${CMAKE_INSTALL_LIBEXECDIR}/velnor)
set(VELNOR_DESKTOP_FOLDER ${CMAKE_SOURCE_DIR}/resources/desktop)

# The window icon (the 48-pixel icon) embedded in the program.
qt_add_resources(velnor_core velnor_icon_files
  PREFIX "/icon" BASE ${VELNOR_DESKTOP_FOLDER} FILES ${VELNOR_DESKTOP_FOLDER}/${VELNOR_APPLICATION_ID}.png)

install(TARGETS velnor_host_manager RUNTIME DESTINATION ${VELNOR_PROGRAM_FOLDER})
install(TARGETS velnor_media velnor_zip velnor_net velnor_midi LIBRARY DESTINATION ${VELNOR_PROGRAM_FOLDER})

# The command's link, made in the build folder and installed as a link, relative so that it holds in any prefix
# (and in the package's staging folder).
get_target_property(velnor_program_name velnor_host_manager OUTPUT_NAME)
file(RELATIVE_PATH velnor_link_target "/prefix/${CMAKE_INSTALL_BINDIR}"
     "/prefix/${VELNOR_PROGRAM_FOLDER}/${velnor_program_name}")
set(velnor_link "${CMAKE_BINARY_DIR}/install-links/${VELNOR_COMMAND_NAME}")
file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/install-links")
file(CREATE_LINK "${velnor_link_target}" "${velnor_link}" SYMBOLIC)
install(FILES "${velnor_link}" DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${VELNOR_DESKTOP_FOLDER}/${VELNOR_APPLICATION_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VELNOR_DESKTOP_FOLDER}/${VELNOR_APPLICATION_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${VELNOR_DESKTOP_FOLDER}/${VELNOR_APPLICATION_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${VELNOR_DESKTOP_FOLDER}/${VELNOR_APPLICATION_ID}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps)

# The man page and the changelog are installed compressed, as the system's are: gzip -n keeps no name or time in
# them, so that two builds make the same bytes.
set(VELNOR_DEBIAN_FOLDER ${CMAKE_SOURCE_DIR}/cmake/debian)
set(velnor_docs ${CMAKE_BINARY_DIR}/install-docs)
configure_file(${VELNOR_DEBIAN_FOLDER}/changelog.in ${velnor_docs}/changelog @ONLY)
add_custom_command(OUTPUT ${velnor_docs}/${VELNOR_COMMAND_NAME}.1.gz ${velnor_docs}/changelog.gz
  COMMAND gzip -9 -n -c ${VELNOR_DESKTOP_FOLDER}/${VELNOR_COMMAND_NAME}.1 > ${velnor_docs}/${VELNOR_COMMAND_NAME}.1.gz
  COMMAND gzip -9 -n -c ${velnor_docs}/changelog > ${velnor_docs}/changelog.gz
  DEPENDS ${VELNOR_DESKTOP_FOLDER}/${VELNOR_COMMAND_NAME}.1 ${velnor_docs}/changelog
  VERBATIM)
add_custom_target(velnor_compressed_docs ALL
  DEPENDS ${velnor_docs}/${VELNOR_COMMAND_NAME}.1.gz ${velnor_docs}/changelog.gz)
install(FILES ${velnor_docs}/${VELNOR_COMMAND_NAME}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${VELNOR_DEBIAN_FOLDER}/copyright ${velnor_docs}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${VELNOR_COMMAND_NAME})

# ---- The Debian package: `cpack -G DEB --config build/CPackConfig.cmake` (see the README) ----
set(CPACK_PACKAGE_NAME ${VELNOR_COMMAND_NAME})
set(CPACK_PACKAGE_VENDOR "Velnor")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Keep your own host-name mappings in the system's hosts file")
# Debian's description lines stay within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "Velnor Host Manager keeps your own host-name mappings (an IPv4 address,
a domain and an in-use switch) in its own database, shows them in a list with
check boxes and rewrites its own section of the system's hosts file after
every change.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY ${VELNOR_COMMAND_NAME})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Velnor <admin@velnor.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://forum.velnor.example/")
# The libraries' packages come from dpkg-shlibdeps; the privileged hosts writer is started through pkexec.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "pkexec")
# What no library link names: the icon theme of the shared pictures and Qt's own translated texts.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "adwaita-icon-theme, qt6-translations-l10n")
include(CPack)
