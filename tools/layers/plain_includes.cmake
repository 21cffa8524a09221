# Fails when any of FILES (C++ sources and headers) reaches a header of the
# toolkit, OpenGL, EGL, GTK, GLib or Boost, compiled by COMPILER with only
# INCLUDE_DIRS added; touches STAMP when none does. Headers are listed with
# the compiler's -M, so a header included through another counts too.
set(flags -std=c++17 -x c++ -M)
foreach(dir IN LISTS INCLUDE_DIRS)
  list(APPEND flags -I${dir})
endforeach()
set(forbidden "/(wx|GL|EGL|gtk-3\\.0|glib-2\\.0|boost)/[^ \\\n]*")
set(faults)
foreach(file IN LISTS FILES)
  execute_process(COMMAND ${COMPILER} ${flags} ${file}
                  OUTPUT_VARIABLE dependencies ERROR_VARIABLE errors RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    string(APPEND faults "${file} does not compile on its own with the runtime's include paths:\n${errors}\n")
  elseif(dependencies MATCHES "${forbidden}")
    string(APPEND faults "${file} reaches ${CMAKE_MATCH_0}\n")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "engine/ and runtime/ must stay plain C++:\n${faults}")
endif()
file(TOUCH ${STAMP})
