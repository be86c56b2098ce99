# A Debian package of the installed tree (scripts/package.sh builds it with CPack).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillbox)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The ZIQ tools team")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "build upload information files for the Ziqora component archive")
# The long description, wrapped to fit 80 columns as Debian wants it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Authors of software components upload their work to the Ziqora component\n\
archive, which demands an upload information file (.inf, Windows INI format)\n\
with every upload. This program walks the author through an eleven-page wizard\n\
that collects the fields and saves them to such a file, and opens a stored file\n\
again. Release scripts set fields and write the file from the command line, and\n\
check it for what the archive would reject.")
set(CPACK_PACKAGE_CONTACT "The ZIQ tools team <tools@ziqora.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://ziqora.example/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries the program links decide its dependencies.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's font: Liberation Serif is metric-compatible with Times New Roman.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation")
set(CPACK_STRIP_FILES ON)
# Control files with the permissions dpkg expects (0644, scripts 0755).
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
