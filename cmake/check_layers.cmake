# Run by the build (cmake -P): refuses an include that crosses the core's
# layers or its views the wrong way. ROOT is the source tree; RULES is a list
# of "<folder>=<folder>,<folder>..." entries: a layer folder and the layer
# folders its files may include.
#
# Two folder levels are compared. A core file (anywhere in a layer folder
# outside its ui/ and win32/) may include only the core of the folders its
# rule names, and no Qt header. A file in a ui/ folder may include ui/
# folders and the core, one in a win32/ folder win32/ folders and the core;
# never each other. Includes in "..." and in <...> are both read and found
# as the compiler finds them (a "..." one beside its file first); an include
# written any other way is refused, as it cannot be read.

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/layer_sources.cmake)

# Sets <top_out> to the first folder of <relative> (a path in the tree) and
# <kind_out> to ui or win32 when it lies in that view folder of it, else core.
function(place_of relative top_out kind_out)
  string(REPLACE "/" ";" parts "${relative}")
  list(LENGTH parts count)
  set(top "")
  set(kind core)
  if(count GREATER 1)
    list(GET parts 0 top)
  endif()
  if(count GREATER 2)
    list(GET parts 1 second)
    if(second IN_LIST GLYPHANE_VIEW_KINDS)
      set(kind ${second})
    endif()
  endif()
  set(${top_out} "${top}" PARENT_SCOPE)
  set(${kind_out} "${kind}" PARENT_SCOPE)
endfunction()

# Sets <out> to the path in the tree of the file that <file> includes as
# <name>, or to "" when no file of the tree has that name (a header of the
# system or of a library). A file not written yet counts when its folder is
# in the tree.
function(find_included file name quoted out)
  set(bases ${ROOT})
  if(quoted)
    get_filename_component(beside "${file}" DIRECTORY)
    list(PREPEND bases "${beside}")
  endif()
  set(found "")
  foreach(base ${bases})
    cmake_path(APPEND base "${name}" OUTPUT_VARIABLE candidate)
    if(EXISTS "${candidate}" AND NOT IS_DIRECTORY "${candidate}")
      file(REAL_PATH "${candidate}" found)
      break()
    endif()
  endforeach()
  if(NOT found)
    foreach(base ${bases})
      cmake_path(APPEND base "${name}" OUTPUT_VARIABLE candidate)
      cmake_path(GET candidate PARENT_PATH folder)
      if(IS_DIRECTORY "${folder}")
        file(REAL_PATH "${folder}" folder)
        if(NOT folder STREQUAL real_root)
          cmake_path(GET candidate FILENAME leaf)
          set(found "${folder}/${leaf}")
          break()
        endif()
      endif()
    endforeach()
  endif()
  set(relative "")
  if(found)
    file(RELATIVE_PATH relative "${real_root}" "${found}")
    if(relative MATCHES "^\\.\\./")
      set(relative "")
    endif()
  endif()
  set(${out} "${relative}" PARENT_SCOPE)
endfunction()

# Sets <out> to why <file>, at <from_top>/<from_kind>, may not include <name>,
# or to "" when it may.
function(refusal_of file from_top from_kind name quoted out)
  find_included("${file}" "${name}" ${quoted} included)
  set(reason "")
  if(included STREQUAL "")
    if(from_kind STREQUAL "core" AND name MATCHES "^(Qt[A-Za-z0-9]*/|Q[A-Za-z0-9_]+$)")
      set(reason "the core includes no Qt header")
    endif()
  else()
    place_of("${included}" to_top to_kind)
    if(from_kind STREQUAL "core")
      if(NOT to_kind STREQUAL "core")
        set(reason "the core includes no view: ui/ and win32/ sit above it")
      elseif(NOT to_top IN_LIST allowed_${from_top})
        set(reason "${from_top}/ may include only ${allowed_text_${from_top}}")
      endif()
    elseif(NOT to_kind STREQUAL from_kind AND NOT (to_kind STREQUAL "core" AND to_top IN_LIST layers))
      set(reason "${from_kind}/ may include only ${from_kind}/ folders and the core")
    endif()
  endif()
  set(${out} "${reason}" PARENT_SCOPE)
endfunction()

file(REAL_PATH "${ROOT}" real_root)
set(layers "")
foreach(rule ${RULES})
  string(REGEX MATCH "^([^=]*)=(.*)$" _ "${rule}")
  set(folder ${CMAKE_MATCH_1})
  list(APPEND layers ${folder})
  set(allowed_text_${folder} ${CMAKE_MATCH_2})
  string(REPLACE "," ";" allowed_${folder} "${CMAKE_MATCH_2}")
endforeach()

set(refusals "")
glyphane_checked_sources("${ROOT}" "${layers}" files)
foreach(file ${files})
  file(RELATIVE_PATH shown "${ROOT}" "${file}")
  place_of("${shown}" from_top from_kind)
  # Comments may stand between the directive's parts; a line split at ";"
  # comes back in pieces, of which only the directive's own is read.
  file(STRINGS "${file}" lines REGEX "include|import" ENCODING UTF-8)
  foreach(line ${lines})
    string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" " " directive "${line}")
    if(NOT directive MATCHES "^[ \t]*(#|%:)[ \t]*(include_next|include|import)(.*)$")
      continue()
    endif()
    string(STRIP "${CMAKE_MATCH_3}" operand)
    string(STRIP "${line}" line)
    if(operand MATCHES "^\"([^\"]*)\"")
      refusal_of("${file}" "${from_top}" ${from_kind} "${CMAKE_MATCH_1}" TRUE reason)
    elseif(operand MATCHES "^<([^>]*)>")
      refusal_of("${file}" "${from_top}" ${from_kind} "${CMAKE_MATCH_1}" FALSE reason)
    else()
      set(reason "the check reads only includes written with \"...\" or <...>")
    endif()
    if(reason)
      string(APPEND refusals "  ${shown}: ${line} (${reason})\n")
    endif()
  endforeach()
endforeach()
if(refusals)
  message(FATAL_ERROR "An include crosses the layers or the views the wrong way:\n${refusals}")
endif()
