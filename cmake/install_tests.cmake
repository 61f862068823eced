# The checks of what `cmake --install` and CPack make of the build (cmake/install.cmake).
add_test(NAME Install.Temporary_Prefix
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/install_test.sh ${CMAKE_BINARY_DIR} prefix)
set_tests_properties(Install.Temporary_Prefix PROPERTIES TIMEOUT 120 LABELS install)
add_test(NAME Install.Debian_Package
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/install_test.sh ${CMAKE_BINARY_DIR} package)
set_tests_properties(Install.Debian_Package PROPERTIES TIMEOUT 300 LABELS "install;slow")
