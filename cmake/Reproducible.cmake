# The same commit gives the same bytes, whoever builds it where and when.
#
# Every tool that writes a time (rcc, MinGW's linker and strip, CPack's
# archives) takes SOURCE_DATE_EPOCH instead of the clock: the environment's
# if it is set, else the last commit's time, else the time in the file
# source-date-epoch that an exported tree without .git carries. The source
# and build paths are mapped so that the debug info, and with it the GNU
# build-id, does not depend on where the clone and its build folder are.

set(HEXCALC_EPOCH_FILE ${PROJECT_SOURCE_DIR}/source-date-epoch)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(HEXCALC_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
    set(_epoch_from "the environment")
elseif(EXISTS ${PROJECT_SOURCE_DIR}/.git)
    find_package(Git QUIET)
    if(NOT GIT_FOUND)
        message(FATAL_ERROR "This tree is a git clone, and git is not installed: install git "
                            "(its last commit's time stamps the build).")
    endif()
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE HEXCALC_SOURCE_DATE_EPOCH
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(_epoch_from "the last commit")
    # A new commit or checkout moves the time: configure again then.
    foreach(_git_file HEAD logs/HEAD)
        execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --git-path ${_git_file}
                        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                        OUTPUT_VARIABLE _path OUTPUT_STRIP_TRAILING_WHITESPACE)
        get_filename_component(_path ${_path} ABSOLUTE BASE_DIR ${PROJECT_SOURCE_DIR})
        if(EXISTS ${_path})
            set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_path})
        endif()
    endforeach()
elseif(EXISTS ${HEXCALC_EPOCH_FILE})
    file(STRINGS ${HEXCALC_EPOCH_FILE} HEXCALC_SOURCE_DATE_EPOCH LIMIT_COUNT 1)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${HEXCALC_EPOCH_FILE})
    set(_epoch_from "${HEXCALC_EPOCH_FILE}")
else()
    message(FATAL_ERROR
        "No time to stamp the build with: this tree has no .git and no ${HEXCALC_EPOCH_FILE}. "
        "Build from a git clone, or write the commit's time (git log -1 --format=%ct) into "
        "that file, or set SOURCE_DATE_EPOCH.")
endif()
if(NOT HEXCALC_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH from ${_epoch_from} is not a number of seconds: "
                        "'${HEXCALC_SOURCE_DATE_EPOCH}'")
endif()
message(STATUS "SOURCE_DATE_EPOCH: ${HEXCALC_SOURCE_DATE_EPOCH} (from ${_epoch_from})")

# The build's links and generators (rcc among them) run with it...
set(_with_epoch "\"${CMAKE_COMMAND}\" -E env SOURCE_DATE_EPOCH=${HEXCALC_SOURCE_DATE_EPOCH}")
set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK "${_with_epoch}")
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM "${_with_epoch}")
# ...and so do the install step (strip) and, as its packages start with
# that step, cpack (its archives and the zip's rewrite), unless the install
# or cpack command was given a time of its own.
install(CODE "if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} ${HEXCALC_SOURCE_DATE_EPOCH})
endif()")

# The build folder is named "build" in the debug info wherever it is (inside
# the tree as build/, or anywhere else), the tree itself ".". The build
# folder's map comes last: GCC takes the last map that matches.
if(NOT MSVC)
    add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
                        -ffile-prefix-map=${PROJECT_BINARY_DIR}=./build)
endif()
