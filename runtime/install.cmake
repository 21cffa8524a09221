# The installed runtime: libbrismere-runtime as a shared library (with its
# SONAME) and a static one, both made of the engine's and this folder's
# objects, with only the brismere:: API visible from the shared one; the
# header, a CMake package (find_package(BrismereRuntime), target
# BrismereRuntime::runtime or BrismereRuntime::runtime_static) and a
# pkg-config file (brismere-runtime). All of it is the "dev" install
# component, which becomes the development package.
# The libraries go into Debian's multiarch folder (lib/x86_64-linux-gnu on
# amd64) under any prefix, not only under /usr where GNUInstallDirs would
# choose it: the package installs there, and the dynamic linker searches it
# under /usr/local too. A libdir given on the command line other than the
# plain "lib" default is kept.
if(CMAKE_LIBRARY_ARCHITECTURE AND
   (NOT DEFINED CACHE{CMAKE_INSTALL_LIBDIR} OR "$CACHE{CMAKE_INSTALL_LIBDIR}" STREQUAL "lib"))
  set(CMAKE_INSTALL_LIBDIR "lib/${CMAKE_LIBRARY_ARCHITECTURE}" CACHE PATH
      "Object code libraries (lib/${CMAKE_LIBRARY_ARCHITECTURE})" FORCE)
endif()
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set_target_properties(engine runtime PROPERTIES
  POSITION_INDEPENDENT_CODE ON
  CXX_VISIBILITY_PRESET hidden
  VISIBILITY_INLINES_HIDDEN ON)

set(runtime_objects $<TARGET_OBJECTS:engine> $<TARGET_OBJECTS:runtime>)
add_library(brismere_runtime_shared SHARED ${runtime_objects})
add_library(brismere_runtime_static STATIC ${runtime_objects})
set_target_properties(brismere_runtime_shared PROPERTIES
  OUTPUT_NAME brismere-runtime
  EXPORT_NAME runtime
  VERSION ${PROJECT_VERSION}
  SOVERSION ${PROJECT_VERSION_MAJOR})
set_target_properties(brismere_runtime_static PROPERTIES
  OUTPUT_NAME brismere-runtime
  EXPORT_NAME runtime_static)
foreach(library brismere_runtime_shared brismere_runtime_static)
  target_include_directories(${library} INTERFACE
    $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/include>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  target_compile_features(${library} INTERFACE cxx_std_17)
endforeach()

install(TARGETS brismere_runtime_shared brismere_runtime_static
  EXPORT BrismereRuntimeTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev)
install(DIRECTORY include/brismere DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT dev)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/BrismereRuntime)
install(EXPORT BrismereRuntimeTargets
  NAMESPACE BrismereRuntime::
  DESTINATION ${package_dir}
  COMPONENT dev)
configure_package_config_file(BrismereRuntimeConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/BrismereRuntimeConfig.cmake
  INSTALL_DESTINATION ${package_dir})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/BrismereRuntimeConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/BrismereRuntimeConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/BrismereRuntimeConfigVersion.cmake
        DESTINATION ${package_dir}
        COMPONENT dev)

# The prefix is worked out from the file's own place, so the installed tree
# can be moved (or unpacked anywhere) and still be found.
file(RELATIVE_PATH prefix_from_pkgconfig_dir /root/${CMAKE_INSTALL_LIBDIR}/pkgconfig /root)
configure_file(brismere-runtime.pc.in ${CMAKE_CURRENT_BINARY_DIR}/brismere-runtime.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/brismere-runtime.pc
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
        COMPONENT dev)
