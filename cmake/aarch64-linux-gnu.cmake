# Cross-compiling for 64-bit ARM Linux with Debian's cross compilers and the
# arm64 libraries of a multiarch system (dpkg --add-architecture arm64): Qt
# and the other libraries from the target, Qt's tools (moc, rcc, uic) and
# every other program from the host.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(_triple aarch64-linux-gnu)
# One line each naming the package, not CMake's long search reports later.
find_program(HEXCALC_ARM64_CXX ${_triple}-g++)
if(NOT HEXCALC_ARM64_CXX)
    message(FATAL_ERROR "no ${_triple}-g++: install crossbuild-essential-arm64")
endif()
if(NOT EXISTS /usr/lib/${_triple}/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake)
    message(FATAL_ERROR "no arm64 Qt: dpkg --add-architecture arm64, then install "
                        "qt6-base-dev:arm64 libgl-dev:arm64 libx11-dev:arm64")
endif()
# Read once before project() for these checks alone (CMakeLists.txt).
if(HEXCALC_TOOLCHAIN_CHECK_ONLY)
    return()
endif()
set(CMAKE_C_COMPILER ${_triple}-gcc)
set(CMAKE_CXX_COMPILER ${_triple}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${_triple})

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${_triple}/pkgconfig:/usr/share/pkgconfig)
set(QT_HOST_PATH /usr CACHE PATH "")

# The tests and the tools run under user-mode qemu when it is there. The
# largest CPU model with the cheap pointer-authentication variant keeps the
# branch protection of the hardened build from slowing emulation down.
find_program(HEXCALC_QEMU_AARCH64 qemu-aarch64-static)
if(HEXCALC_QEMU_AARCH64)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${HEXCALC_QEMU_AARCH64} -cpu max,pauth-impdef=on -L /
        CACHE STRING "")
endif()
