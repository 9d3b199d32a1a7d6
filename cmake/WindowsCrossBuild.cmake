# The Windows cross build's own inputs, each checked at configure time with
# one line naming what to install or build: Qt for Windows (from
# packaging/windows/build-qt-windows.sh, found through HEXCALC_QT_WINDOWS),
# Wine to run the suite, NSIS for the installer, wixl for the MSI.
set(HEXCALC_QT_WINDOWS "" CACHE PATH
    "Qt for Windows: the prefix packaging/windows/build-qt-windows.sh printed")
if(HEXCALC_QT_WINDOWS)
    if(NOT EXISTS "${HEXCALC_QT_WINDOWS}/lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake")
        message(FATAL_ERROR "HEXCALC_QT_WINDOWS=${HEXCALC_QT_WINDOWS} holds no Qt for Windows: "
                            "build it with packaging/windows/build-qt-windows.sh FOLDER")
    endif()
    list(PREPEND CMAKE_PREFIX_PATH "${HEXCALC_QT_WINDOWS}")
    list(APPEND CMAKE_FIND_ROOT_PATH "${HEXCALC_QT_WINDOWS}")
elseif(NOT CMAKE_PREFIX_PATH)
    message(FATAL_ERROR "no Qt for Windows: build it with packaging/windows/build-qt-windows.sh "
                        "FOLDER, then set HEXCALC_QT_WINDOWS to the prefix it prints")
endif()
if(BUILD_TESTING AND CMAKE_CROSSCOMPILING_EMULATOR)
    find_program(HEXCALC_WINE wine)
    if(NOT HEXCALC_WINE)
        message(FATAL_ERROR "no wine to run the Windows suite: install wine wine64")
    endif()
endif()
find_program(HEXCALC_MAKENSIS makensis)
if(NOT HEXCALC_MAKENSIS)
    message(FATAL_ERROR "no makensis for the Windows installer: install nsis")
endif()
# The MSI (packaging/windows/msi.cmake): wixl builds it, msibuild sets its
# codes, faketime dates it.
foreach(_tool wixl msibuild faketime)
    find_program(HEXCALC_${_tool} ${_tool})
    if(NOT HEXCALC_${_tool})
        message(FATAL_ERROR "no ${_tool} for the Windows MSI: install wixl msitools faketime")
    endif()
endforeach()
