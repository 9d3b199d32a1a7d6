# Run by cpack once it has staged the files and before it packs them
# (CPACK_PRE_BUILD_SCRIPTS). The staged folders and files keep the modes the
# builder's umask gave them, and a strict umask would ship folders nobody
# else can open: every folder becomes 755, every file 644, or 755 where its
# owner may run it, whoever packs it.
find_program(_find find REQUIRED)
execute_process(
    COMMAND ${_find} ${CPACK_TEMPORARY_INSTALL_DIRECTORY}
            -type d -exec chmod 0755 {} +
            -o -type f -perm -u+x -exec chmod 0755 {} +
            -o -type f -exec chmod 0644 {} +
    COMMAND_ERROR_IS_FATAL ANY)
