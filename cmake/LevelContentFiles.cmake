# The content files that the level folders build (levels/qk002 makes QK_002): every module
# library made in a subfolder of levels/, so whatever covers all levels finds a new level folder
# without a list to edit. Call it after levels/ has been added.
#
#   level_content_files(files)   # files: QK_002;QK_004;...
function(level_content_files out)
  set(files "")
  if(EXISTS ${CMAKE_SOURCE_DIR}/levels/CMakeLists.txt)
    get_property(folders DIRECTORY ${CMAKE_SOURCE_DIR}/levels PROPERTY SUBDIRECTORIES)
    foreach(folder ${folders})
      get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
      foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "MODULE_LIBRARY")
          list(APPEND files ${target})
        endif()
      endforeach()
    endforeach()
  endif()
  list(SORT files)
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# Makes `target` depend on every level content file and tells its code their names, as the
# text LEVEL_CONTENT_FILES ("QK_002,QK_004").
function(use_level_content_files target)
  level_content_files(files)
  if(files)
    add_dependencies(${target} ${files})
  endif()
  list(JOIN files "," joined)
  target_compile_definitions(${target} PRIVATE LEVEL_CONTENT_FILES="${joined}")
endfunction()
