# Run by cpack after each package it writes (CPACK_POST_BUILD_SCRIPTS). Two
# things in a package would still follow the machine that packed it, and are
# made plain here: the modes of a .deb's ar members (cpack writes them with
# the umask) and a zip's member order and owners (the folder's read order and
# the packer's uid). Then SHA256SUMS beside the packages lists them all.

# normalise_ar_modes(DEB): every ar member header's mode field to 100644.
function(normalise_ar_modes deb)
    file(SIZE ${deb} _size)
    set(_offset 8)  # after "!<arch>\n"
    while(_offset LESS _size)
        file(READ ${deb} _header OFFSET ${_offset} LIMIT 60)
        string(SUBSTRING "${_header}" 48 10 _member_size)
        string(STRIP "${_member_size}" _member_size)
        if(NOT _member_size MATCHES "^[0-9]+$")
            message(FATAL_ERROR "${deb}: not an ar archive at offset ${_offset}")
        endif()
        math(EXPR _mode_at "${_offset} + 40")
        execute_process(COMMAND printf "100644  "
                        COMMAND dd of=${deb} bs=1 seek=${_mode_at} conv=notrunc status=none
                        COMMAND_ERROR_IS_FATAL ANY)
        math(EXPR _offset "${_offset} + 60 + ${_member_size} + ${_member_size} % 2")
    endwhile()
endfunction()

foreach(_file IN LISTS CPACK_PACKAGE_FILES)
    if(_file MATCHES "\\.deb$")
        normalise_ar_modes(${_file})
    elseif(_file MATCHES "\\.zip$")
        find_program(_python python3 REQUIRED)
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
file(GLOB _packages RELATIVE ${_dir} ${_dir}/*.deb ${_dir}/*.zip ${_dir}/*.exe)
list(APPEND _packages ${_just_written})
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
