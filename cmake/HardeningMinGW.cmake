# The hardening of the MinGW-w64 build, each flag chosen rather than left to
# the linker's defaults: the stack protector (its runtime, libssp-0.dll,
# ships beside the program), address space layout randomisation with
# high-entropy addresses, data execution prevention, and terminal-server
# awareness (no compatibility shims for the program under Remote Desktop).
# packaging/windows/checks/windows-pe.sh checks every shipped PE for them.
add_compile_options(-fstack-protector-strong)
add_link_options(-fstack-protector-strong -Wl,--dynamicbase -Wl,--high-entropy-va
                 -Wl,--nxcompat -Wl,--tsaware)
set(HEXCALC_MINGW_STACK_PROTECTOR ON)
message(STATUS "Hardening (MinGW): -fstack-protector-strong; -Wl,--dynamicbase,"
               "--high-entropy-va,--nxcompat,--tsaware")
