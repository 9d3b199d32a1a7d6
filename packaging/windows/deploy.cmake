# What a cross-built hexcalc.exe needs beside it to run as it is: with a
# shared Qt, Qt's DLLs and plugins and the MinGW runtime; with the static
# one the project builds, nothing; and a licence entry for each part.
#
# A list kept by hand, because neither helper serves this cross build: Qt's
# deployment script runs windeployqt, which a Linux Qt does not have, and
# CMake's runtime-dependency sets (windows+pe through objdump) look for the
# DLL names lowercased, so that Qt6Core.dll is never found on a file system
# that tells case apart.
get_target_property(_qtcore_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
if(NOT _qtcore_dll)
    get_target_property(_qtcore_dll Qt6::Core IMPORTED_LOCATION)
endif()
get_filename_component(_qt_bin ${_qtcore_dll} DIRECTORY)
get_filename_component(_qt_prefix ${_qt_bin} DIRECTORY)

get_target_property(_qt_core_type Qt6::Core TYPE)
if(_qt_core_type STREQUAL "SHARED_LIBRARY")
    install(FILES ${_qt_bin}/Qt6Core.dll ${_qt_bin}/Qt6Gui.dll ${_qt_bin}/Qt6Widgets.dll
            DESTINATION ${HEXCALC_PROGRAM_DIR})
    install(FILES ${_qt_prefix}/plugins/platforms/qwindows.dll
            DESTINATION ${HEXCALC_PROGRAM_DIR}/platforms)
    install(FILES ${_qt_prefix}/plugins/styles/qwindowsvistastyle.dll
            DESTINATION ${HEXCALC_PROGRAM_DIR}/styles)

    # The MinGW runtime the compiler links against, the stack protector's too.
    set(_runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    if(HEXCALC_MINGW_STACK_PROTECTOR)
        list(APPEND _runtime libssp-0.dll)
    endif()
    # Where the compiler has them, else in the toolchain's MinGW root.
    set(_runtime_dirs)
    foreach(_dll ${_runtime})
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${_dll}
                        OUTPUT_VARIABLE _path OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(NOT IS_ABSOLUTE "${_path}" OR NOT EXISTS "${_path}")
            find_file(_path_${_dll} ${_dll} PATHS ${CMAKE_FIND_ROOT_PATH} PATH_SUFFIXES lib
                      NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
            set(_path ${_path_${_dll}})
        endif()
        if(NOT _path)
            message(FATAL_ERROR "the MinGW runtime ${_dll} is not found")
        endif()
        install(FILES ${_path} DESTINATION ${HEXCALC_PROGRAM_DIR})
        get_filename_component(_dir ${_path} DIRECTORY)
        list(APPEND _runtime_dirs ${_dir})
    endforeach()
    # The same folders, for running the build's programs under Wine before they
    # are installed beside those DLLs (scripts/lib/wine.sh).
    list(REMOVE_DUPLICATES _runtime_dirs)
    list(JOIN _runtime_dirs "\n" _runtime_dirs)
    file(WRITE ${PROJECT_BINARY_DIR}/windows/runtime-dirs.txt "${_runtime_dirs}\n")
else()
    # A static Qt, linked with the runtime into hexcalc.exe: nothing to put
    # beside it, and nothing for Wine to find.
    file(WRITE ${PROJECT_BINARY_DIR}/windows/runtime-dirs.txt "")
endif()

# Licences: Qt (LGPL, with the exact Debian source and how it was built) and
# what is built into it, and the GCC runtime and winpthread.
set(_licenses ${CMAKE_CURRENT_LIST_DIR}/licenses)
install(FILES ${_licenses}/README.txt DESTINATION licenses)
# What the folder is, at its top.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/README.txt DESTINATION ${HEXCALC_PROGRAM_DIR})
# The program's own licence, whose notice must go with every copy.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION licenses RENAME hexcalc.txt)
if(EXISTS ${_qt_prefix}/hexcalc-build)
    install(DIRECTORY ${_qt_prefix}/hexcalc-build/ DESTINATION licenses/qt)
endif()
# Debian's copyright files of the packages the runtime DLLs come from.
install(FILES /usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright
        DESTINATION licenses RENAME gcc-runtime.txt)
install(FILES /usr/share/doc/mingw-w64-x86-64-dev/copyright
        DESTINATION licenses RENAME winpthread.txt)

# The texts to be read on Windows with Windows line ends, as Notepad and
# every other reader there expect. The build's own sources in licenses/qt
# (its script, its toolchain file, Debian's signed .dsc) stay byte for byte
# what they are, to be used where they were written.
install(CODE "
    file(GLOB_RECURSE _texts \"\${CMAKE_INSTALL_PREFIX}/${HEXCALC_PROGRAM_DIR}/*.txt\")
    list(APPEND _texts \"\${CMAKE_INSTALL_PREFIX}/${HEXCALC_PROGRAM_DIR}/licenses/qt/debian-copyright\")
    foreach(_file \${_texts})
        if(EXISTS \"\${_file}\")
            file(READ \"\${_file}\" _text)
            string(REPLACE \"\\r\\n\" \"\\n\" _text \"\${_text}\")
            string(REPLACE \"\\n\" \"\\r\\n\" _text \"\${_text}\")
            file(WRITE \"\${_file}\" \"\${_text}\")
        endif()
    endforeach()")

# Stripped of their symbol tables, as a release is: a DLL's exports are
# not symbols and stay.
install(CODE "
    file(GLOB_RECURSE _dlls \"\${CMAKE_INSTALL_PREFIX}/${HEXCALC_PROGRAM_DIR}/*.dll\")
    foreach(_file \${_dlls} \"\${CMAKE_INSTALL_PREFIX}/${HEXCALC_PROGRAM_DIR}/hexcalc.exe\")
        execute_process(COMMAND ${CMAKE_STRIP} --strip-all \"\${_file}\" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()")
