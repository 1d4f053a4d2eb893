# Run by the build (cmake -P): refuses an include from a layer folder into a
# project folder that the layer does not use. RULES is a list of
# "<folder>=<folder>,<folder>..." entries: a layer folder and the folders its
# files may include. Only the folder's own files are checked; its view
# subfolders (ui/) sit above every layer.

cmake_minimum_required(VERSION 3.25)

set(refusals "")
foreach(rule ${RULES})
  string(REGEX MATCH "^([^=]*)=(.*)$" _ "${rule}")
  set(folder ${CMAKE_MATCH_1})
  set(allowed_text ${CMAKE_MATCH_2})
  string(REPLACE "," ";" allowed "${allowed_text}")
  file(GLOB files ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  foreach(file ${files})
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^/\"]+/")
    foreach(line ${includes})
      string(REGEX MATCH "\"([^/\"]+)/" _ "${line}")
      set(target_folder ${CMAKE_MATCH_1})
      if(NOT target_folder IN_LIST allowed)
        file(RELATIVE_PATH shown ${ROOT} ${file})
        string(STRIP "${line}" line)
        string(APPEND refusals "  ${shown}: ${line} (${folder}/ may include only ${allowed_text})\n")
      endif()
    endforeach()
  endforeach()
endforeach()
if(refusals)
  message(FATAL_ERROR "An include crosses the core's layers the wrong way:\n${refusals}")
endif()
