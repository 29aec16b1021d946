# CMake generated Testfile for 
# Source directory: /work/wt/content/tests
# Build directory: /work/wt/content/build-rel/tests
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/wt/content/build-rel/tests/test_runtime_app[1]_include.cmake")
include("/work/wt/content/build-rel/tests/test_runtime_content[1]_include.cmake")
include("/work/wt/content/build-rel/tests/test_runtime_core[1]_include.cmake")
include("/work/wt/content/build-rel/tests/test_runtime_display[1]_include.cmake")
include("/work/wt/content/build-rel/tests/test_runtime_input[1]_include.cmake")
include("/work/wt/content/build-rel/tests/test_runtime_media[1]_include.cmake")
include("/work/wt/content/build-rel/tests/test_runtime_render[1]_include.cmake")
include("/work/wt/content/build-rel/tests/test_runtime_system[1]_include.cmake")
include("/work/wt/content/build-rel/tests/test_runtime_tween[1]_include.cmake")
include("/work/wt/content/build-rel/tests/test_src[1]_include.cmake")
include("/work/wt/content/build-rel/tests/test_src_anes[1]_include.cmake")
include("/work/wt/content/build-rel/tests/test_src_anes_firstuse[1]_include.cmake")
include("/work/wt/content/build-rel/tests/test_src_api[1]_include.cmake")
include("/work/wt/content/build-rel/tests/test_src_data[1]_include.cmake")
include("/work/wt/content/build-rel/tests/test_src_game_uistack[1]_include.cmake")
include("/work/wt/content/build-rel/tests/test_src_layout[1]_include.cmake")
include("/work/wt/content/build-rel/tests/test_src_manager[1]_include.cmake")
include("/work/wt/content/build-rel/tests/test_src_property[1]_include.cmake")
include("/work/wt/content/build-rel/tests/test_src_utils[1]_include.cmake")
subdirs("fixtures")
