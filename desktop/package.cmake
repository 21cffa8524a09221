# `make package`: the program's Debian package, of everything install()
# names without a component, for /usr, and beside it the runtime's
# development package (runtime/package.cmake). The version is the project's,
# which `brismere --version` prints too; the program's dependencies are worked out from the executable's libraries by
# dpkg-shlibdeps, so they follow whatever the build linked.
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_PACKAGE_NAME brismere)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME brismere)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "The Brismere developers <developers@brismere.org>")
# Debian shows the description as it stands: lines of at most 80 characters.
# Its first line is the package's summary. Each package has its own, so
# there is no CPACK_PACKAGE_DESCRIPTION_SUMMARY: CPack would put that one
# line before every package's description.
set(CPACK_PACKAGE_DESCRIPTION "\
editor for 2D particle effects
Brismere shows one particle emitter running live in an OpenGL view and lets
you change its lifespan, force, emission rate, launch speed, texture and
colour over lifetime while it runs, with undo for every change.

Effects are kept as small text files (.spe) that other tools can read and
write. Frames are exported as PNG images or as a sprite sheet with a JSON
atlas that game and web engines load directly, also from the command line
on a machine without a display.")
# Per component CPack takes the description from here.
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(${PROJECT_SOURCE_DIR}/runtime/package.cmake)
include(CPack)
