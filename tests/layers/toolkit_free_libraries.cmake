# Configures SOURCE_DIR into SCRATCH with BUILD_TESTING off and writes CMake's
# dependency graph, one file per target with every library it links,
# directly or not. Fails when one of LIBRARIES reaches wxWidgets (its
# interface targets or its libraries) or GTK, or when the project does not
# configure without its tests.
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${SCRATCH}/build -DBUILD_TESTING=OFF
          --graphviz=${SCRATCH}/graph/dependencies.dot
  WORKING_DIRECTORY ${SCRATCH}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the project does not configure with BUILD_TESTING=OFF:\n${output}")
endif()
if(output MATCHES "GTest|benchmark")
  message(FATAL_ERROR "configuring with BUILD_TESTING=OFF still looks for test tools:\n${output}")
endif()
set(faults)
foreach(library IN LISTS LIBRARIES)
  set(graph ${SCRATCH}/graph/dependencies.dot.${library})
  if(NOT EXISTS ${graph})
    # CMake writes no graph of its own for a library that links nothing.
    file(STRINGS ${SCRATCH}/graph/dependencies.dot known REGEX "label *= *\"${library}\"")
    if(NOT known)
      string(APPEND faults "${library} is no library of the project\n")
    endif()
    continue()
  endif()
  file(STRINGS ${graph} nodes REGEX "label *= *\"")
  foreach(node IN LISTS nodes)
    if(node MATCHES "label *= *\"([^\"]*(wx|gtk)[^\"]*)\"")
      string(APPEND faults "${library} links ${CMAKE_MATCH_1}\n")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "libraries below the toolkit reach it:\n${faults}")
endif()
file(REMOVE_RECURSE ${SCRATCH})
