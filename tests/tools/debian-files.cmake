# cmake -DDEBIAN=DIR -DMAKERS=NAME -DCONTACT="NAME <ADDRESS>" -DYEAR=YYYY -P debian-files.cmake
# The Debian files name whom the build names: the copyright holder of the
# release year, the upstream contact, the maintainer and the changelog's
# signer.
set(_faults "")
# expect(FILE REGEX WHAT): FILE has a line matching REGEX.
function(expect file regex what)
    file(STRINGS ${DEBIAN}/${file} _found REGEX "${regex}")
    if(NOT _found)
        set(_faults "${_faults}\n  ${file}: no ${what}" PARENT_SCOPE)
    endif()
endfunction()
string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" _contact "${CONTACT}")
string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" _makers "${MAKERS}")
expect(copyright "^Copyright: ${YEAR} ${_makers}$" "'Copyright: ${YEAR} ${MAKERS}'")
expect(copyright "^Upstream-Contact: ${_contact}$" "'Upstream-Contact: ${CONTACT}'")
expect(control "^Maintainer: ${_contact}$" "'Maintainer: ${CONTACT}'")
file(STRINGS ${DEBIAN}/changelog _trailers REGEX "^ -- ")
list(GET _trailers 0 _top)
if(NOT _top MATCHES "^ -- ${_contact}  ")
    set(_faults "${_faults}\n  changelog: the top entry is signed '${_top}', not by ${CONTACT}")
endif()
if(_faults)
    message(FATAL_ERROR "the Debian files and the build disagree:${_faults}")
endif()
message(STATUS "the Debian files name ${MAKERS} (${YEAR}) and ${CONTACT}")
