# Fails when an include points the wrong way. Run with -D SOURCES=<the src folder> -P.
set(game shell data spider solitaire gameflow rewards tasks services)
# What only the desktop layer may see of the machine: SDL, librsvg, Pango and what it is drawn and
# shaped with, curl, SQLite, ALSA and elfutils.
set(machine "SDL|librsvg|pango|cairo|glib|gio/|gobject|fontconfig/|harfbuzz/|hb\\.h|hb-|X11/|curl|sqlite"
            "|alsa/|elfutils/|dwarf\\.h|libdw|libelf\\.h|gelf\\.h")
string(JOIN "" machine ${machine})

function(check folder)
  file(GLOB_RECURSE files ${SOURCES}/${folder}/*)
  list(JOIN ARGN "|" allowed)
  foreach(file ${files})
    file(STRINGS ${file} includes REGEX "^#include \"")
    list(FILTER includes EXCLUDE REGEX "\"(${allowed})/")
    if(NOT file MATCHES "/engine/desktop/")
      file(STRINGS ${file} libraries REGEX "^#include .(${machine})")
      list(APPEND includes ${libraries})
    endif()
    # The app puts the desktop layer together; everyone else is given its parts.
    if(NOT file MATCHES "/(engine/desktop|app)/")
      file(STRINGS ${file} desktop REGEX "^#include .engine/desktop/")
      list(APPEND includes ${desktop})
    endif()
    if(includes)
      message(SEND_ERROR "${file} may not ${includes}")
    endif()
  endforeach()
endfunction()

check(engine engine)
check(host host engine)
check(framework framework engine)
foreach(folder ${game})
  check(${folder} ${game} framework engine)
endforeach()
check(spider/rules spider/rules engine/io)
check(solitaire/rules solitaire/rules spider/rules engine/io)
check(app app ${game} framework host engine)
