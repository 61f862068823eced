# How the program and the benchmarks' stand-ins for its start are linked.
#
# The program binds every symbol it imports as it starts (full RELRO with immediate binding, hardening.cmake), and
# the loader looks each symbol up, the Qt libraries' own lookups included, in the libraries in the order the program
# names them. Linked in the order of its targets, the program named Qt XML, Qt D-Bus, SQLite and XCB before Qt
# Widgets, Gui and Core, so that nearly every lookup looked into those first. The program names first the libraries
# that most symbols come from: Qt Widgets, Gui and Core, then the C++ library. They are named by their files (named
# by their targets they would be put after every library that uses them), and kept where they are named although
# the objects before them may not call them yet (the program's code in its libraries, after them, does).
function(velnor_link_program target)
  target_link_libraries(${target} PRIVATE "-Wl,--push-state,--no-as-needed"
    $<TARGET_LINKER_FILE:Qt6::Widgets> $<TARGET_LINKER_FILE:Qt6::Gui> $<TARGET_LINKER_FILE:Qt6::Core> stdc++
    "-Wl,--pop-state" ${ARGN})
endfunction()
