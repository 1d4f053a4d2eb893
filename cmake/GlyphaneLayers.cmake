# The core is built as layers, one static library per folder, each of which
# may include only its own folder and the folders of the layers it uses:
#
#   glyphane_layer(<target> SOURCES <files...> [USES <layer targets...>])
#
# Called from the folder's own CMakeLists.txt. The build checks every
# include of every layer folder against that rule before compiling
# (glyphane_check_layers below), so a forbidden edge stops the build. The
# same check keeps the view folders apart: ui/ and win32/ sit above the core
# and never include each other.

include(${CMAKE_CURRENT_LIST_DIR}/layer_sources.cmake)

function(glyphane_layer target)
  cmake_parse_arguments(PARSE_ARGV 1 LAYER "" "" "SOURCES;USES")
  add_library(${target} STATIC ${LAYER_SOURCES})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${LAYER_USES})

  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(reachable ${folder})
  foreach(used ${LAYER_USES})
    get_property(used_reachable GLOBAL PROPERTY GLYPHANE_REACHABLE_${used})
    list(APPEND reachable ${used_reachable})
  endforeach()
  list(REMOVE_DUPLICATES reachable)
  set_property(GLOBAL PROPERTY GLYPHANE_REACHABLE_${target} ${reachable})
  string(JOIN "," reachable_text ${reachable})
  set_property(GLOBAL APPEND PROPERTY GLYPHANE_LAYER_RULES "${folder}=${reachable_text}")
  set_property(GLOBAL APPEND PROPERTY GLYPHANE_LAYER_TARGETS ${target})

  list(TRANSFORM LAYER_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  set_property(GLOBAL APPEND PROPERTY GLYPHANE_CORE_SOURCES ${LAYER_SOURCES})
endfunction()

# Adds the include check that every layer target waits for, and its test. It
# runs again whenever a file that it reads changes (cmake/layer_sources.cmake).
function(glyphane_check_layers)
  get_property(rules GLOBAL PROPERTY GLYPHANE_LAYER_RULES)
  get_property(targets GLOBAL PROPERTY GLYPHANE_LAYER_TARGETS)
  set(folders)
  foreach(rule ${rules})
    string(REGEX REPLACE "=.*" "" folder "${rule}")
    list(APPEND folders ${folder})
  endforeach()
  glyphane_checked_sources(${PROJECT_SOURCE_DIR} "${folders}" watched CONFIGURE_DEPENDS)
  string(JOIN ";" rules_text ${rules})
  set(stamp ${PROJECT_BINARY_DIR}/layers_checked.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} "-DRULES=${rules_text}"
            -P ${PROJECT_SOURCE_DIR}/cmake/check_layers.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${watched} ${PROJECT_SOURCE_DIR}/cmake/check_layers.cmake
            ${PROJECT_SOURCE_DIR}/cmake/layer_sources.cmake
    COMMENT "Checking the includes between the core's layers and its views"
    VERBATIM)
  add_custom_target(glyphane_layer_check DEPENDS ${stamp})
  foreach(target ${targets})
    add_dependencies(${target} glyphane_layer_check)
  endforeach()

  # Each kind of wrong include, planted in a copy of the tree, must be
  # refused. The check reads the sources on the building machine whatever
  # the target, so its test runs once, in the native build.
  if(GLYPHANE_TESTS AND NOT CMAKE_CROSSCOMPILING)
    add_test(NAME layers.check_refuses_wrong_includes
      COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} "-DRULES=${rules_text}"
              -DSCRATCH=${PROJECT_BINARY_DIR}/layer_check_cases
              -P ${PROJECT_SOURCE_DIR}/tests/layers/check_layers_test.cmake)
  endif()
endfunction()
