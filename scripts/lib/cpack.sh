# shellcheck shell=bash
# Sourced: a build's packaging, pointed elsewhere.
#   cpack_config_into BUILD OUT CONFIG [CMAKE_LINE...]
#       writes CONFIG: BUILD's CPackConfig.cmake with its packages written
#       into the folder OUT, and each CMAKE_LINE (say, another version) after
cpack_config_into() {
    local build=$1 out=$2 config=$3
    shift 3
    [ -f "$build/CPackConfig.cmake" ] || { echo "no $build/CPackConfig.cmake: configure first" >&2; return 1; }
    {
        cat "$build/CPackConfig.cmake"
        printf 'set(CPACK_OUTPUT_FILE_PREFIX "%s")\nset(CPACK_PACKAGE_DIRECTORY "%s")\n' "$out" "$out"
        printf '%s\n' "$@"
    } >"$config"
}
