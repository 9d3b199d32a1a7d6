# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (posix threads,
# which Qt's std::thread use needs). Used for Qt itself and for the calculator.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_mingw x86_64-w64-mingw32)
# One line naming the package, not CMake's long search report later.
find_program(HEXCALC_MINGW_CXX ${_mingw}-g++-posix)
if(NOT HEXCALC_MINGW_CXX)
    message(FATAL_ERROR "no ${_mingw}-g++-posix: install g++-mingw-w64-x86-64-posix")
endif()
# Read once before project() for these checks alone (CMakeLists.txt).
if(HEXCALC_TOOLCHAIN_CHECK_ONLY)
    return()
endif()
set(CMAKE_C_COMPILER ${_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${_mingw}-windres)
set(CMAKE_AR ${_mingw}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${_mingw}-gcc-ranlib-posix CACHE FILEPATH "")
set(CMAKE_STRIP ${_mingw}-strip CACHE FILEPATH "")

# The Qt for Windows given in CMAKE_PREFIX_PATH is a root of its own.
set(CMAKE_FIND_ROOT_PATH /usr/${_mingw} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Qt's tools (moc, rcc, uic) and their CMake packages come from the host's Qt.
set(QT_HOST_PATH /usr CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake CACHE PATH "")
