# Run by cpack once it has staged the files (CPACK_PRE_BUILD_SCRIPTS): with
# a signing certificate, every program and library staged is signed before
# a package takes it, so that the zip, the setup program and the MSI ship
# the same signed files.
if(NOT CPACK_HEXCALC_SIGNING_CERTIFICATE)
    return()
endif()
file(GLOB_RECURSE _binaries LIST_DIRECTORIES false
     ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*.exe ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*.dll)
list(SORT _binaries)
if(NOT _binaries)
    message(FATAL_ERROR "cannot sign: no program staged in ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
execute_process(COMMAND ${CPACK_HEXCALC_SIGN} ${_binaries} COMMAND_ERROR_IS_FATAL ANY)
