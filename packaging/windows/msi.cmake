# Run by cpack's External generator once it has staged the files
# (CPACK_EXTERNAL_PACKAGE_SCRIPT): the Windows Installer package, built with
# wixl from hexcalc.wxs.in.
#
# The same files give the same bytes. wixl writes the clock into the
# summary, the files' dates into the cabinet and a random package code: the
# files are dated, wixl runs at SOURCE_DATE_EPOCH under faketime, and the
# codes are derived. The product code follows the version and every file's
# contents, the package code the whole source; the component codes follow
# only a file's place, as Windows Installer asks of them.

# Checked at configure time too (cmake/WindowsCrossBuild.cmake); here for
# a cpack run on a machine that has lost one since.
foreach(_tool wixl msibuild faketime touch)
    find_program(_msi_${_tool} ${_tool})
    if(NOT _msi_${_tool})
        message(FATAL_ERROR "cannot make the MSI: '${_tool}' is missing "
                            "(install wixl msitools faketime)")
    endif()
endforeach()
if(NOT CPACK_HEXCALC_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(FATAL_ERROR "cannot make the MSI: no SOURCE_DATE_EPOCH in the cpack configuration")
endif()

# wixl takes only paths relative to the .wxs: it is written beside the
# staged folder, with a copy of the icon.
set(_staged ${CPACK_TEMPORARY_DIRECTORY})
get_filename_component(_staged_name ${_staged} NAME)
set(_namespace ${CPACK_HEXCALC_MSI_UPGRADE_CODE})
set(_wxs ${CPACK_TOPLEVEL_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME}.wxs)
set(_msi ${CPACK_TOPLEVEL_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME}.msi)

# uuid(OUT NAME): a code of NAME, the same for ever (SHA-1, RFC 4122),
# braced and in capitals as MSI tables write them.
function(uuid out name)
    string(UUID _code NAMESPACE ${_namespace} NAME "${name}" TYPE SHA1 UPPER)
    set(${out} "{${_code}}" PARENT_SCOPE)
endfunction()
# msi_id(OUT PATH): an identifier for a staged path (letters, digits, _ and .).
function(msi_id out prefix path)
    string(MAKE_C_IDENTIFIER "${path}" _id)
    set(${out} "${prefix}_${_id}" PARENT_SCOPE)
endfunction()

# pe_version(OUT FILE): FILE's version resource as MSI writes a version
# (1.2.3.0), or empty for a file without one: the fixed part of
# VS_VERSION_INFO, after its signature 0xFEEF04BD, little-endian.
function(pe_version out file)
    set(${out} "" PARENT_SCOPE)
    if(NOT file MATCHES "\\.(exe|dll)$")
        return()
    endif()
    file(READ "${file}" _hex HEX)
    string(FIND "${_hex}" "bd04effe" _at)
    if(_at LESS 0)
        return()
    endif()
    set(_parts "")
    # dwFileVersionMS, then dwFileVersionLS: two 16-bit halves each, high first.
    foreach(_offset 16 24)
        math(EXPR _word "${_at} + ${_offset}")
        foreach(_half 4 0)
            math(EXPR _byte "${_word} + ${_half}")
            string(SUBSTRING "${_hex}" ${_byte} 2 _low)
            math(EXPR _byte "${_byte} + 2")
            string(SUBSTRING "${_hex}" ${_byte} 2 _high)
            math(EXPR _number "0x${_high}${_low}")
            list(APPEND _parts ${_number})
        endforeach()
    endforeach()
    list(JOIN _parts "." _version)
    set(${out} "${_version}" PARENT_SCOPE)
endfunction()

# short_name(OUT NAME TAKEN): NAME as MSI's "short|long" name pair where it
# is no valid 8.3 name itself (ICE03), its short part unique among the
# upper-case names in the list TAKEN (the folder's), which it joins.
function(short_name out name taken)
    set(_c "[A-Za-z0-9_^$~!#%&'(){}@`-]")
    string(TOUPPER "${name}" _upper)
    if(name MATCHES "^${_c}${_c}?${_c}?${_c}?${_c}?${_c}?${_c}?${_c}?(\\.${_c}?${_c}?${_c}?)?$"
       AND NOT _upper IN_LIST ${taken})
        list(APPEND ${taken} "${_upper}")
        set(${taken} "${${taken}}" PARENT_SCOPE)
        set(${out} "${name}" PARENT_SCOPE)
        return()
    endif()
    set(_base "${_upper}")
    set(_extension "")
    if(_upper MATCHES "^(.+)\\.([^.]+)$")
        set(_base "${CMAKE_MATCH_1}")
        string(REGEX REPLACE "[^A-Z0-9_]" "" _extension "${CMAKE_MATCH_2}")
        string(SUBSTRING "${_extension}" 0 3 _extension)
    endif()
    string(REGEX REPLACE "[^A-Z0-9_]" "" _base "${_base}")
    string(SUBSTRING "${_base}" 0 6 _base)
    if(_extension)
        set(_extension ".${_extension}")
    endif()
    foreach(_n RANGE 1 9)
        set(_short "${_base}~${_n}${_extension}")
        if(NOT _short IN_LIST ${taken})
            list(APPEND ${taken} "${_short}")
            set(${taken} "${${taken}}" PARENT_SCOPE)
            set(${out} "${_short}|${name}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
    message(FATAL_ERROR "cannot make the MSI: no short name left for ${name}")
endfunction()

# add_short_name(TABLE COLUMN KEY ID NAME DIR): where NAME, in the staged
# folder DIR ("" the top), is no 8.3 name, a query in _queries that writes
# it as "SHORT|long" into COLUMN of TABLE's row whose KEY is ID.
macro(add_short_name table column key id name dir)
    string(MAKE_C_IDENTIFIER "taken_${dir}" _taken_list)
    short_name(_pair "${name}" ${_taken_list})
    if(NOT _pair STREQUAL "${name}")
        list(APPEND _queries -q "UPDATE `${table}` SET `${column}` = '${_pair}' WHERE `${key}` = '${id}'")
    endif()
endmacro()

include(${CMAKE_CURRENT_LIST_DIR}/staged-files.cmake)
hexcalc_staged_files(_files ${_staged} "the MSI")

# The tree of Directory elements, a Component of one File in each, written
# folder by folder in sorted order.
set(_xml "")
set(_refs "")
set(_contents "${CPACK_PACKAGE_VERSION}\n")
set(_open "")  # the folders now open, as a list
set(_bytes 0)
# What wixl leaves out, set in its tables afterwards (msibuild): the files'
# versions, where they have one, and the names' short forms. The install
# folder's name is the template's.
set(_queries "")
short_name(_top_name "${CPACK_PACKAGE_INSTALL_DIRECTORY}" _taken_program_files)
list(APPEND _queries -q "UPDATE `Directory` SET `DefaultDir` = '${_top_name}' WHERE `Directory` = 'INSTALLDIR'")
foreach(_file IN LISTS _files)
    get_filename_component(_dir "${_file}" DIRECTORY)
    if(_dir STREQUAL "")
        set(_want "")
    else()
        string(REPLACE "/" ";" _want "${_dir}")
    endif()
    # Close the open folders that are not the file's, open the ones it needs.
    list(LENGTH _open _open_depth)
    list(LENGTH _want _want_depth)
    set(_common 0)
    while(_common LESS _open_depth AND _common LESS _want_depth)
        list(GET _open ${_common} _a)
        list(GET _want ${_common} _b)
        if(NOT _a STREQUAL _b)
            break()
        endif()
        math(EXPR _common "${_common} + 1")
    endwhile()
    while(_open_depth GREATER _common)
        math(EXPR _open_depth "${_open_depth} - 1")
        list(REMOVE_AT _open ${_open_depth})
        string(APPEND _xml "</Directory>\n")
    endwhile()
    while(_open_depth LESS _want_depth)
        list(GET _want ${_open_depth} _name)
        list(APPEND _open "${_name}")
        list(JOIN _open "/" _path)
        msi_id(_id d "${_path}")
        string(APPEND _xml "<Directory Id=\"${_id}\" Name=\"${_name}\">\n")
        get_filename_component(_parent "${_path}" DIRECTORY)
        add_short_name(Directory DefaultDir Directory "${_id}" "${_name}" "${_parent}")
        math(EXPR _open_depth "${_open_depth} + 1")
    endwhile()

    msi_id(_component c "${_file}")
    msi_id(_file_id f "${_file}")
    uuid(_guid "component ${_file}")
    get_filename_component(_name "${_file}" NAME)
    string(APPEND _xml "<Component Id=\"${_component}\" Guid=\"${_guid}\" Win64=\"yes\">"
                       "<File Id=\"${_file_id}\" Name=\"${_name}\" Source=\"${_staged_name}/${_file}\""
                       " KeyPath=\"yes\"/></Component>\n")
    string(APPEND _refs "      <ComponentRef Id=\"${_component}\"/>\n")
    add_short_name(File FileName File "${_file_id}" "${_name}" "${_dir}")
    # A versioned file is compared by its version, not by a hash.
    pe_version(_version "${_staged}/${_file}")
    if(_version)
        list(APPEND _queries
             -q "UPDATE `File` SET `Version` = '${_version}', `Language` = '1033' WHERE `File` = '${_file_id}'"
             -q "DELETE FROM `MsiFileHash` WHERE `File_` = '${_file_id}'")
    endif()
    file(SIZE "${_staged}/${_file}" _size)
    math(EXPR _bytes "${_bytes} + ${_size}")
    file(SHA256 "${_staged}/${_file}" _hash)
    string(APPEND _contents "${_hash}  ${_file}\n")
endforeach()
foreach(_dir IN LISTS _open)
    string(APPEND _xml "</Directory>\n")
endforeach()

string(SHA256 _contents_hash "${_contents}")
uuid(HEXCALC_MSI_PRODUCT_CODE "product ${_contents_hash}")
uuid(HEXCALC_MSI_SHORTCUT_GUID "component Start menu entry")
math(EXPR HEXCALC_MSI_SIZE_KIB "(${_bytes} + 1023) / 1024")
set(HEXCALC_MSI_FILES "${_xml}")
set(HEXCALC_MSI_COMPONENT_REFS "${_refs}")
file(COPY ${CPACK_NSIS_MUI_ICON} DESTINATION ${CPACK_TOPLEVEL_DIRECTORY})
get_filename_component(HEXCALC_MSI_ICON ${CPACK_NSIS_MUI_ICON} NAME)
set(HEXCALC_MSI_REFUSAL
    "${CPACK_NSIS_DISPLAY_NAME} is installed for all users by its setup program. Remove it in Settings > Apps first, then install this package.")
set(HEXCALC_MSI_INSTALLED_ELSEWHERE
    "${CPACK_NSIS_DISPLAY_NAME} is installed in [HEXCALC_INSTALLED_FOLDER]. Install it there (without INSTALLDIR=), or remove it first to install it elsewhere.")
set(HEXCALC_MSI_REFUSAL_USER
    "${CPACK_NSIS_DISPLAY_NAME} is installed for you alone by its setup program. Remove it in Settings > Apps first, then install this package.")
configure_file(${CMAKE_CURRENT_LIST_DIR}/hexcalc.wxs.in ${_wxs} @ONLY)
file(SHA256 ${_wxs} _source_hash)
uuid(_package_code "package ${_source_hash}")

# At the build's time: the files' dates, the summary's, the package code.
set(ENV{TZ} UTC)
set(ENV{SOURCE_DATE_EPOCH} ${CPACK_HEXCALC_SOURCE_DATE_EPOCH})
string(TIMESTAMP _at "%Y-%m-%d %H:%M:%S" UTC)
execute_process(COMMAND ${_msi_touch} --no-dereference --date=@${CPACK_HEXCALC_SOURCE_DATE_EPOCH}
                        ${_staged} ${_files}
                WORKING_DIRECTORY ${_staged} COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${_msi})
execute_process(COMMAND ${_msi_faketime} -f "@${_at}" ${_msi_wixl} --arch x64 -o ${_msi} ${_wxs}
                COMMAND_ERROR_IS_FATAL ANY)
# The same version replaces a build of other files, which has another
# product code (msidbUpgradeAttributesVersionMaxInclusive, 0x200): without
# it both would stay installed side by side. A key column cannot be
# updated: the row is written anew.
execute_process(COMMAND ${_msi_faketime} -f "@${_at}" ${_msi_msibuild} ${_msi}
                        -q "DELETE FROM `Upgrade` WHERE `Attributes` = 1"
                        -q "INSERT INTO `Upgrade` (`UpgradeCode`, `VersionMax`, `Attributes`, `ActionProperty`) VALUES ('{${CPACK_HEXCALC_MSI_UPGRADE_CODE}}', '${CPACK_PACKAGE_VERSION}', 513, 'WIX_UPGRADE_DETECTED')"
                        # What the searches find, and INSTALLDIR= from the
                        # command line, reach the elevated part of the install.
                        -q "UPDATE `Property` SET `Value` = 'WIX_DOWNGRADE_DETECTED;WIX_UPGRADE_DETECTED;INSTALLDIR;HEXCALC_INSTALLED_FOLDER;HEXCALC_GIVEN_FOLDER;HEXCALC_SETUP_FOR_ALL_USERS;HEXCALC_SETUP_FOR_THE_USER;HEXCALC_WINDOWS_BUILD' WHERE `Property` = 'SecureCustomProperties'"
                        # Setting a property is an immediate action, which
                        # cannot be NoImpersonate (ICE68): plain type 51.
                        -q "UPDATE `CustomAction` SET `Type` = 51 WHERE `Type` = 2099"
                        ${_queries}
                        -s "${CPACK_NSIS_DISPLAY_NAME}" "${CPACK_PACKAGE_VENDOR}" "x64;1033" ${_package_code}
                COMMAND_ERROR_IS_FATAL ANY)
if(CPACK_HEXCALC_SIGN)
    execute_process(COMMAND ${CPACK_HEXCALC_SIGN} ${_msi} COMMAND_ERROR_IS_FATAL ANY)
endif()
set(CPACK_EXTERNAL_BUILT_PACKAGES ${_msi})
