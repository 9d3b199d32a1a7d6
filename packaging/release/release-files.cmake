# Run by cpack after each package it writes (CPACK_POST_BUILD_SCRIPTS). What
# in a zip would still follow the machine that packed it is made plain here:
# its member order, owners and compression (normalise-zip.py). Then
# SHA256SUMS beside the packages lists them all.

find_program(_python python3 REQUIRED)
foreach(_file IN LISTS CPACK_PACKAGE_FILES)
    if(_file MATCHES "\\.zip$")
        execute_process(COMMAND ${_python} ${CMAKE_CURRENT_LIST_DIR}/normalise-zip.py ${_file}
                                $ENV{SOURCE_DATE_EPOCH}
                        COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()

# The packages just written are still in cpack's own folder; the others
# already stand in the output folder.
set(_dir ${CPACK_OUTPUT_FILE_PREFIX})
set(_just_written "")
foreach(_file IN LISTS CPACK_PACKAGE_FILES)
    get_filename_component(_name ${_file} NAME)
    set(_path_of_${_name} ${_file})
    list(APPEND _just_written ${_name})
endforeach()
file(GLOB _packages RELATIVE ${_dir} ${_dir}/*.zip ${_dir}/*.exe ${_dir}/*.msi)
list(APPEND _packages ${_just_written})
# Not the External generator's own description of the package, which cpack
# writes beside the MSI.
list(FILTER _packages EXCLUDE REGEX "\\.json$")
list(REMOVE_DUPLICATES _packages)
list(SORT _packages)
set(_sums "")
foreach(_package IN LISTS _packages)
    if(NOT DEFINED _path_of_${_package})
        set(_path_of_${_package} ${_dir}/${_package})
    endif()
    file(SHA256 ${_path_of_${_package}} _hash)
    string(APPEND _sums "${_hash}  ${_package}\n")
endforeach()
file(MAKE_DIRECTORY ${_dir})
file(WRITE ${_dir}/SHA256SUMS "${_sums}")
