# The distribution's hardening (what `dpkg-buildflags` gives with hardening=+all) for every target: the stack
# protector, format checks, full RELRO with immediate binding and position-independent executables; the fortified
# functions (-D_FORTIFY_SOURCE=2) wherever the code is optimised.
#
# The privileged hosts writer, which runs as root, is built so whatever the build type: its code (the writer and the
# splice library it links) is always optimised and fortified (velnor_harden_privileged).
#
# Under the sanitizers the fortified functions are left out: glibc's checked copies (__memcpy_chk, ...) are not the
# functions AddressSanitizer watches, so an overflow would end in glibc's bare "buffer overflow detected" instead of
# the sanitizer's report, and the overflows that glibc does not check would go unseen.
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
add_link_options(LINKER:-z,relro LINKER:-z,now)

if(VELNOR_SANITIZE)
  set(VELNOR_FORTIFY_OPTIONS -U_FORTIFY_SOURCE)
else()
  # A compiler that fortifies by itself would otherwise warn of the redefinition.
  set(VELNOR_FORTIFY_OPTIONS -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2)
endif()
# The fortified functions need optimisation: a build without it (Debug) leaves them out.
add_compile_options("$<$<NOT:$<CONFIG:Debug>>:${VELNOR_FORTIFY_OPTIONS}>")

# The privileged writer's code: optimised and fortified in every build type.
function(velnor_harden_privileged target)
  target_compile_options(${target} PRIVATE "$<$<CONFIG:Debug>:-O2;${VELNOR_FORTIFY_OPTIONS}>")
endfunction()
