# The hardening Debian gives its own packages: what dpkg-buildflags reports
# under DEB_BUILD_MAINT_OPTIONS=hardening=+all, less its optimisation, debug
# and path-mapping flags (the build type sets those), plus stack clash and
# control-flow protection where that dpkg-buildflags does not yet give them
# (-fcf-protection on x86, branch protection on ARM: each where the compiler
# takes it). For Linux builds, a cross build getting its target's flags; not
# for the sanitizer build, not for MinGW.
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

function(_hexcalc_dpkg_buildflags kind out)
    set(_flags "")
    find_program(HEXCALC_DPKG_BUILDFLAGS dpkg-buildflags)
    if(HEXCALC_DPKG_BUILDFLAGS)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                    DEB_HOST_ARCH=${HEXCALC_DEB_ARCH} ${HEXCALC_DPKG_BUILDFLAGS} --get ${kind}
            OUTPUT_VARIABLE _flags OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
    separate_arguments(_flags UNIX_COMMAND "${_flags}")
    list(FILTER _flags EXCLUDE REGEX "^(-g.*|-O.*|-f(file|debug|macro)-prefix-map=.*|-Wdate-time)$")
    set(${out} ${_flags} PARENT_SCOPE)
endfunction()

_hexcalc_dpkg_buildflags(CPPFLAGS _cpp)
_hexcalc_dpkg_buildflags(CXXFLAGS _cxx)
_hexcalc_dpkg_buildflags(LDFLAGS _ld)
if(NOT _cxx)  # not a Debian system: the same set by hand
    set(_cpp -D_FORTIFY_SOURCE=2)
    set(_cxx -fstack-protector-strong -Wformat -Werror=format-security)
    set(_ld -Wl,-z,relro -Wl,-z,now)
endif()
foreach(_extra -fstack-clash-protection -fcf-protection -mbranch-protection=standard)
    if(NOT _extra IN_LIST _cxx)
        string(MAKE_C_IDENTIFIER "HEXCALC_HAS${_extra}" _var)
        check_cxx_compiler_flag(${_extra} ${_var})
        if(${_var})
            list(APPEND _cxx ${_extra})
        endif()
    endif()
endforeach()

# Fortification needs an optimised build; a Debug build would only warn.
foreach(_flag IN LISTS _cpp)
    if(_flag MATCHES "_FORTIFY_SOURCE")
        add_compile_options($<$<NOT:$<CONFIG:Debug>>:${_flag}>)
    else()
        add_compile_options(${_flag})
    endif()
endforeach()
add_compile_options(${_cxx})
add_link_options(${_ld})

check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(HEXCALC_HARDENING_FLAGS ${_cpp} ${_cxx} ${_ld})
message(STATUS "Hardening: ${HEXCALC_HARDENING_FLAGS}")
