# Plants each kind of wrong include in a scratch copy of the tree and expects
# the layer check to refuse it with a message naming the file and the
# include; the copy as it is must pass. Run by ctest:
#
#   cmake -DSOURCE=<tree> -DRULES=<the build's layer rules> -DSCRATCH=<folder>
#         -P check_layers_test.cmake

cmake_minimum_required(VERSION 3.25)
set(check ${SOURCE}/cmake/check_layers.cmake)
include(${SOURCE}/cmake/layer_sources.cmake)

# A copy of the files the check reads.
set(copy ${SCRATCH}/tree)
file(REMOVE_RECURSE ${SCRATCH})
set(layers "")
foreach(rule ${RULES})
  string(REGEX REPLACE "=.*" "" folder "${rule}")
  list(APPEND layers ${folder})
endforeach()
glyphane_checked_sources(${SOURCE} "${layers}" sources)
foreach(source ${sources})
  file(RELATIVE_PATH relative ${SOURCE} ${source})
  get_filename_component(folder ${copy}/${relative} DIRECTORY)
  file(COPY ${source} DESTINATION ${folder})
endforeach()

# Runs the check on <tree>; sets <rc_out> and <output_out> to its exit code
# and its messages.
function(run_check tree rc_out output_out)
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${tree} "-DRULES=${RULES}" -P ${check}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(${rc_out} ${rc} PARENT_SCOPE)
  set(${output_out} "${output}" PARENT_SCOPE)
endfunction()

run_check(${copy} rc output)
if(NOT rc EQUAL 0)
  message(SEND_ERROR "The tree as it is was refused:\n${output}")
endif()

# Each case plants one wrong include at the end of a file of the copy (a new
# file where it names none); each include is refused on its own line, so all
# the cases share one run of the check.
set(cases "")
macro(plant what file include)
  get_filename_component(folder ${copy}/${file} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  file(APPEND ${copy}/${file} "\n${include}\n")
  list(APPEND cases "${what}|${file}: ${include}")
endmacro()

plant("a core file including its own folder's Qt view"
  app/frame_handlers.cpp [[#include "app/ui/layout.h"]])
plant("a core file including a Win32 view, in angle brackets"
  files/frameset.cpp [[#include <files/win32/row_painter.h>]])
plant("a lower layer including a higher one"
  frames/frame_list.cpp [[#include "app/main_window.h"]])
plant("a layer including one beside it"
  effects/effect_frames.cpp [[#include "files/outcome.h"]])
plant("a Qt view including a Win32 view"
  editor/ui/palette_view.cpp [[#include "frames/win32/frame_list_box.h"]])
plant("a Win32 view including a Qt view"
  files/win32/row_painter.cpp [[#include "editor/ui/palette_view.h"]])
plant("a core file including a Qt header"
  name/charset.cpp [[#include <QString>]])
plant("a core file including a Qt header by its module"
  frames/frame_row.cpp [[#include <QtCore/QString>]])
plant("a core file reaching its view by a path beside it"
  app/unsaved_work.cpp [[#include "ui/layout.h"]])
plant("a lower layer reaching up by a path from its own folder"
  name/charset.h [[#include "../app/main_window.h"]])
plant("a core file in a new subfolder of a layer"
  frames/rows/row_colours.h [[#include "app/window_state.h"]])
plant("a comment between the directive's parts"
  name/palette.h [[#/* quiet */include "app/ui/layout.h"]])
plant("an include whose name only a macro gives"
  app/tool_tips.cpp [[#include GLYPHANE_VIEW_HEADER]])

run_check(${copy} rc output)
if(rc EQUAL 0)
  message(SEND_ERROR "No planted include was refused:\n${output}")
endif()
foreach(case ${cases})
  string(REGEX MATCH "^([^|]*)[|](.*)$" _ "${case}")
  string(FIND "${output}" "${CMAKE_MATCH_2} (" named)
  if(named EQUAL -1)
    message(SEND_ERROR "Not refused by name: ${CMAKE_MATCH_1}\n  ${CMAKE_MATCH_2}\n"
                       "The check said:\n${output}")
  endif()
endforeach()
