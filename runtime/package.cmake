# The development package of the runtime: everything of the "dev" install
# component (install.cmake), for games that link the runtime. It needs only
# the C and C++ standard libraries.
set(CPACK_DEBIAN_DEV_PACKAGE_NAME libbrismere-runtime-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "libc6, libstdc++6, libgcc-s1")
# Debian shows the description as it stands: lines of at most 80 characters,
# the first of them the package's summary.
set(CPACK_DEBIAN_DEV_DESCRIPTION "\
runtime library that plays Brismere particle effects - development files
The development files of the Brismere runtime, the library a game links to
play the particle effects made with the Brismere editor exactly as the editor
shows them: its shared and static libraries, its header, a CMake package
(find_package(BrismereRuntime)) and a pkg-config file (brismere-runtime).")
