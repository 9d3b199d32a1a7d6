# The Windows packages' checks, as CTest tests labelled windows-package
# (ctest --preset windows-package). Included from packaging/CMakeLists.txt.
# Fixtures give what they share: the install (windows_dist), the packages
# (windows_packages, and the older ones for the upgrades), an X server and
# a Wine prefix with its server (windows_session), and where the window's
# controls are on the windows platform (windows_places).
set(_checks ${CMAKE_CURRENT_LIST_DIR})
set(_session ${_checks}/session.sh)
set(_build ${PROJECT_BINARY_DIR})
set(_package ${_build}/package/hexcalc-${PROJECT_VERSION}-win64)
set(_older ${_build}/older-packages/hexcalc-${PROJECT_VERSION}-win64)
set(_places HEXCALC_PLACES_FILE=${_build}/places-windows.txt)

add_test(NAME windows_install
         COMMAND ${CMAKE_COMMAND} --install ${_build} --prefix ${_build}/dist)
add_test(NAME windows_packages
         COMMAND ${CMAKE_CPACK_COMMAND} --config ${_build}/CPackConfig.cmake)
add_test(NAME windows_older_packages COMMAND ${_checks}/older-packages.sh ${_build})
add_test(NAME windows_session_start COMMAND ${_session} start ${_build})
add_test(NAME windows_session_stop COMMAND ${_session} stop ${_build})
add_test(NAME windows_places COMMAND ${_session} run ${_build} ${_checks}/places.sh ${_build})
set_tests_properties(windows_install PROPERTIES FIXTURES_SETUP windows_dist)
set_tests_properties(windows_packages PROPERTIES FIXTURES_SETUP windows_packages)
set_tests_properties(windows_older_packages PROPERTIES FIXTURES_SETUP windows_older_packages
                                                       FIXTURES_REQUIRED windows_packages)
set_tests_properties(windows_session_start PROPERTIES FIXTURES_SETUP windows_session)
set_tests_properties(windows_session_stop PROPERTIES FIXTURES_CLEANUP windows_session)
set_tests_properties(windows_places PROPERTIES FIXTURES_SETUP windows_places
                                               FIXTURES_REQUIRED windows_session)

# What the build itself declares.
add_test(NAME windows_resources COMMAND ${_checks}/windres.sh ${_build}/windows/hexcalc.rc)
add_test(NAME windows_gui_subsystem COMMAND ${_checks}/windows-gui.sh ${_build}/dist/hexcalc.exe)
# No path of the tree, of the build or of the folder Qt was built in.
execute_process(COMMAND ${_checks}/../build-qt-windows.sh --work-folder
                OUTPUT_VARIABLE _qt_work_folder OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
add_test(NAME windows_pe
         COMMAND ${_checks}/windows-pe.sh ${_build}/dist ${PROJECT_SOURCE_DIR} ${_build}
                 ${_qt_work_folder})
set_tests_properties(windows_gui_subsystem windows_pe PROPERTIES FIXTURES_REQUIRED windows_dist)

# The packages.
add_test(NAME windows_zip_contents COMMAND ${_checks}/zip-contents.sh ${_package}.zip)
add_test(NAME windows_zip_deflated COMMAND ${_checks}/zip-deflated.py ${_package}.zip)
add_test(NAME windows_rebuilds COMMAND ${_checks}/rebuilds.sh ${PROJECT_SOURCE_DIR} ${_build})
set_tests_properties(windows_zip_contents windows_zip_deflated windows_rebuilds
                     PROPERTIES FIXTURES_REQUIRED windows_packages)

# Under Wine, on the windows platform.
add_test(NAME windows_gui_tests
         COMMAND ${_session} run ${_build} ${_checks}/gui-on-windows-platform.sh ${_build})
add_test(NAME windows_zip_runs COMMAND ${_session} run ${_build} ${_checks}/zip-runs.sh ${_package}.zip)
add_test(NAME windows_setup_program
         COMMAND ${_session} run ${_build} ${_checks}/windows-installer.sh ${_build} ${_older}.exe)
add_test(NAME windows_msi
         COMMAND ${_session} run ${_build} ${_checks}/windows-msi.sh ${_build} ${_older}.msi)
add_test(NAME windows_signed_packages
         COMMAND ${_session} run ${_build} ${_checks}/signed-packages.sh ${_build})
set_tests_properties(windows_gui_tests PROPERTIES FIXTURES_REQUIRED windows_session)
# Last in the session: once its programs have run in Wine's virtual
# desktops, a program on the session's own desktop was seen unpainted and
# without a clipboard (Wine 8: the clicks counted, the displays read back
# empty), so the checks that read a window come first.
set_tests_properties(windows_gui_tests PROPERTIES
                     DEPENDS "windows_zip_runs;windows_setup_program;windows_msi;windows_signed_packages")
set_tests_properties(windows_zip_runs PROPERTIES
                     FIXTURES_REQUIRED "windows_session;windows_places;windows_packages"
                     ENVIRONMENT ${_places})
set_tests_properties(windows_signed_packages PROPERTIES
                     FIXTURES_REQUIRED "windows_session;windows_packages")
set_tests_properties(windows_setup_program windows_msi PROPERTIES
                     FIXTURES_REQUIRED "windows_session;windows_places;windows_packages;windows_older_packages"
                     ENVIRONMENT ${_places})

# One at a time (they share the prefix, its Program Files and its
# registry), each within a minute natively, grown by Wine's time scale.
get_property(_tests DIRECTORY PROPERTY TESTS)
list(FILTER _tests INCLUDE REGEX "^windows_")
math(EXPR _timeout "60 * ${HEXCALC_TIME_SCALE}")
set_tests_properties(${_tests} PROPERTIES LABELS windows-package RUN_SERIAL ON TIMEOUT ${_timeout})
# Many programs in turn, each within its own limit: only a backstop here. A
# build of its own, not under Wine: on two cores it takes minutes.
math(EXPR _timeout "300 * ${HEXCALC_TIME_SCALE}")
set_tests_properties(windows_gui_tests PROPERTIES TIMEOUT ${_timeout})
set_tests_properties(windows_rebuilds PROPERTIES TIMEOUT 2400)
