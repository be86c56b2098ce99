# A Debian package of the installed tree (scripts/package.sh builds it with CPack).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillbox)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The ZIQ tools team")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "build upload information files for the Ziqora component archive")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Authors of software components upload their work to the Ziqora component archive,\n\
which demands an upload information file (.inf, Windows INI format) with every\n\
upload. This program walks the author through an eleven-page wizard that collects\n\
the fields and saves them to such a file, and opens a stored file again.")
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
include(CPack)
