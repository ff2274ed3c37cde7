# Runs the include check on small source trees: one library header outside the desktop layer each,
# which it must refuse, and the same headers inside it, which it must let be.
# Run with -D CHECK=<the check's script> -D WORK=<a scratch folder> -P.
set(headers cairo.h glib.h gio/gio.h fontconfig/fontconfig.h hb.h X11/Xlib.h SDL.h sqlite3.h
            curl/curl.h alsa/asoundlib.h elfutils/libdwfl.h dwarf.h gelf.h libelf.h)

function(run_check folder header outcome)
  file(REMOVE_RECURSE ${WORK})
  file(WRITE ${WORK}/${folder}/file.cpp "#include <${header}>\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -D SOURCES=${WORK} -P ${CHECK} RESULT_VARIABLE status
                  OUTPUT_QUIET ERROR_QUIET)
  set(${outcome} ${status} PARENT_SCOPE)
endfunction()

foreach(header ${headers})
  foreach(folder engine/core app framework services)
    run_check(${folder} ${header} status)
    if(status EQUAL 0)
      message(SEND_ERROR "${folder} may include <${header}>")
    endif()
  endforeach()
  run_check(engine/desktop ${header} status)
  if(NOT status EQUAL 0)
    message(SEND_ERROR "engine/desktop may not include <${header}>")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
