# Included by the scripts cpack runs on its staged folder (msi.cmake,
# nsis-files.cmake): hexcalc_staged_files(OUT DIR WHAT), the files below DIR
# relative to it, in sorted order; an empty folder stops WHAT.
function(hexcalc_staged_files out dir what)
    file(GLOB_RECURSE _files LIST_DIRECTORIES false RELATIVE ${dir} ${dir}/*)
    list(SORT _files)
    if(NOT _files)
        message(FATAL_ERROR "cannot make ${what}: nothing staged in ${dir}")
    endif()
    set(${out} "${_files}" PARENT_SCOPE)
endfunction()
