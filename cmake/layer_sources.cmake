# The files that the layer check reads, shared by the build (which reruns the
# check when one of them changes) and by the check itself.

set(GLYPHANE_VIEW_KINDS ui win32)

# Sets <out> to every C++ source under <root> in the layer folders <layers>
# (with all their subfolders) and in every view folder, <folder>/ui/ or
# <folder>/win32/. The tests drive the core and both views, so tests/ is not
# read. Further arguments (CONFIGURE_DEPENDS) go to file(GLOB_RECURSE).
function(glyphane_checked_sources root layers out)
  set(folders)
  foreach(layer ${layers})
    list(APPEND folders ${root}/${layer})
  endforeach()
  file(GLOB tops LIST_DIRECTORIES true ${root}/*)
  list(REMOVE_ITEM tops ${root}/tests)
  foreach(top ${tops})
    foreach(kind ${GLYPHANE_VIEW_KINDS})
      if(IS_DIRECTORY ${top}/${kind})
        list(APPEND folders ${top}/${kind})
      endif()
    endforeach()
  endforeach()
  set(patterns)
  foreach(folder ${folders})
    foreach(extension h hh hpp hxx inl ipp c cc cpp cxx)
      list(APPEND patterns ${folder}/*.${extension})
    endforeach()
  endforeach()
  file(GLOB_RECURSE files ${ARGN} ${patterns})
  list(REMOVE_DUPLICATES files)
  set(${out} ${files} PARENT_SCOPE)
endfunction()
