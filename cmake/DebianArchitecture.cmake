# HEXCALC_DEB_ARCH: the Debian architecture the program is built for, which
# in a cross build is the target's (arm64), not the host's. It names the
# package's architecture and picks the target's hardening flags.
find_program(HEXCALC_DPKG_ARCHITECTURE dpkg-architecture)
if(HEXCALC_DPKG_ARCHITECTURE)
    set(_query -qDEB_HOST_ARCH)
    if(CMAKE_CROSSCOMPILING AND CMAKE_LIBRARY_ARCHITECTURE)
        set(_query -t ${CMAKE_LIBRARY_ARCHITECTURE} -qDEB_HOST_ARCH)
    endif()
    # It warns that the host's compiler is for another system: that is the point.
    execute_process(COMMAND ${HEXCALC_DPKG_ARCHITECTURE} ${_query}
                    OUTPUT_VARIABLE HEXCALC_DEB_ARCH OUTPUT_STRIP_TRAILING_WHITESPACE
                    ERROR_QUIET)
endif()
if(NOT HEXCALC_DEB_ARCH)
    set(HEXCALC_DEB_ARCH "")
    if(CMAKE_CROSSCOMPILING)
        message(WARNING "no dpkg-architecture (dpkg-dev): the cross build's Debian "
                        "architecture is unknown")
    endif()
endif()
message(STATUS "Debian architecture: ${HEXCALC_DEB_ARCH}")
