# The hosts file's section text and the privileged hosts writer. The splice, the checks of a request and the
# temporary files beside a file form one small library on Qt Core alone, shared by the program's own writer and the
# privileged writer, so that the file's bytes are the same whichever writes them. Included from the top level after
# the core's sources are gathered: the temporary-file and write-protection helpers of platform/ live here instead of
# in the core.
include(GNUInstallDirs)

set(VELNOR_HOSTS_SPLICE_SOURCES
  ${CMAKE_SOURCE_DIR}/platform/file_replacement.cpp ${CMAKE_SOURCE_DIR}/platform/file_replacement.h
  ${CMAKE_SOURCE_DIR}/platform/write_protection.cpp ${CMAKE_SOURCE_DIR}/platform/write_protection.h
  ${CMAKE_SOURCE_DIR}/hosts_writer/hosts_section_text.cpp ${CMAKE_SOURCE_DIR}/hosts_writer/hosts_section_text.h
  ${CMAKE_SOURCE_DIR}/hosts_writer/hosts_write_request.cpp ${CMAKE_SOURCE_DIR}/hosts_writer/hosts_write_request.h
  ${CMAKE_SOURCE_DIR}/hosts_writer/hosts_request_reader.cpp ${CMAKE_SOURCE_DIR}/hosts_writer/hosts_request_reader.h
  ${CMAKE_SOURCE_DIR}/hosts_writer/hosts_writer_lock.cpp ${CMAKE_SOURCE_DIR}/hosts_writer/hosts_writer_lock.h
  ${CMAKE_SOURCE_DIR}/hosts_writer/large_buffer.cpp ${CMAKE_SOURCE_DIR}/hosts_writer/large_buffer.h
  ${CMAKE_SOURCE_DIR}/hosts_writer/hosts_folder_write.cpp ${CMAKE_SOURCE_DIR}/hosts_writer/hosts_folder_write.h)
list(REMOVE_ITEM VELNOR_CORE_SOURCES
  ${CMAKE_SOURCE_DIR}/platform/file_replacement.cpp ${CMAKE_SOURCE_DIR}/platform/file_replacement.h
  ${CMAKE_SOURCE_DIR}/platform/write_protection.cpp ${CMAKE_SOURCE_DIR}/platform/write_protection.h)
add_library(velnor_hosts_splice STATIC ${VELNOR_HOSTS_SPLICE_SOURCES})
target_include_directories(velnor_hosts_splice PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(velnor_hosts_splice PUBLIC Qt6::Core)
set_target_properties(velnor_hosts_splice PROPERTIES AUTOMOC OFF)
velnor_harden_privileged(velnor_hosts_splice)

# The privileged writer, beside the program in the build folder as in the installed program folder.
add_executable(velnor-hosts-writer ${CMAKE_SOURCE_DIR}/hosts_writer/main.cpp)
target_link_libraries(velnor-hosts-writer PRIVATE velnor_hosts_splice)
set_target_properties(velnor-hosts-writer PROPERTIES AUTOMOC OFF)
# It runs as root: optimised and fortified in every build type (cmake/hardening.cmake).
velnor_harden_privileged(velnor-hosts-writer)

set(VELNOR_PROGRAM_FOLDER ${CMAKE_INSTALL_LIBEXECDIR}/velnor)
set(VELNOR_HOSTS_WRITER_FILE ${CMAKE_INSTALL_FULL_LIBEXECDIR}/velnor/velnor-hosts-writer)
configure_file(${CMAKE_SOURCE_DIR}/hosts_writer/org.velnor.HostManager.policy.in
  ${CMAKE_BINARY_DIR}/org.velnor.HostManager.policy @ONLY)
install(TARGETS velnor-hosts-writer RUNTIME DESTINATION ${VELNOR_PROGRAM_FOLDER})
# The installed policy names the writer where this install puts it: the prefix is the one given at install time
# (`cmake --install --prefix`, or /usr in the Debian package), not the one the build was configured with.
set(velnor_installed_policy ${CMAKE_BINARY_DIR}/install-policy/org.velnor.HostManager.policy)
install(CODE "
  set(VELNOR_HOSTS_WRITER_FILE \"\${CMAKE_INSTALL_PREFIX}/${VELNOR_PROGRAM_FOLDER}/velnor-hosts-writer\")
  configure_file([[${CMAKE_SOURCE_DIR}/hosts_writer/org.velnor.HostManager.policy.in]] [[${velnor_installed_policy}]]
    @ONLY)")
install(FILES ${velnor_installed_policy} DESTINATION ${CMAKE_INSTALL_DATADIR}/polkit-1/actions)
