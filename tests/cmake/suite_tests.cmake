# Writes one ctest entry per test suite of a test program, so that each entry runs a whole suite in one process.
# Run after the test program is built:
#   cmake -D TEST_EXECUTABLE=<program> -D CTEST_FILE=<output> -D TEST_PROPERTIES=<name;value;...>
#         -D TEST_LABEL=<label> -D SLOW_SUITES=<suite;suite;...> -P suite_tests.cmake
# Each entry is labelled with TEST_LABEL, and also "slow" when its suite is one of SLOW_SUITES.
# Listing runs no test; in a sanitized build its leaks at exit are not the tests' concern.
cmake_policy(SET CMP0057 NEW)
set(ENV{ASAN_OPTIONS} "detect_leaks=0")
execute_process(
  COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE result
  TIMEOUT 120)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Listing the tests of ${TEST_EXECUTABLE} failed (${result}):\n${listing}\n${errors}")
endif()

string(REPLACE "\n" ";" lines "${listing}")
set(script "")
foreach(line IN LISTS lines)
  # A suite's line starts in the first column and ends its name with "."; a comment may follow.
  if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    set(labels "${TEST_LABEL}")
    if(suite IN_LIST SLOW_SUITES)
      list(APPEND labels slow)
    endif()
    string(APPEND script
      "add_test([==[${suite}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n"
      "set_tests_properties([==[${suite}]==] PROPERTIES ${TEST_PROPERTIES} LABELS [==[${labels}]==])\n")
  endif()
endforeach()
file(WRITE "${CTEST_FILE}" "${script}")
