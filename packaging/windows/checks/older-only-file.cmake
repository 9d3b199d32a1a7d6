# A CPACK_PRE_BUILD_SCRIPTS script for the older packages (older-packages.sh):
# one file more than this version has, so that an upgrade shows that the
# older version's own files go and only they.
file(WRITE "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/older-only.txt" "a file of the older version\n")
