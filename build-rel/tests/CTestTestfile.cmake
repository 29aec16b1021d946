# CMake generated Testfile for 
# Source directory: /work/wt/tween/tests
# Build directory: /work/wt/tween/build-rel/tests
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/wt/tween/build-rel/tests/test_runtime_app[1]_include.cmake")
include("/work/wt/tween/build-rel/tests/test_runtime_core[1]_include.cmake")
include("/work/wt/tween/build-rel/tests/test_runtime_display[1]_include.cmake")
include("/work/wt/tween/build-rel/tests/test_runtime_media[1]_include.cmake")
include("/work/wt/tween/build-rel/tests/test_runtime_render[1]_include.cmake")
include("/work/wt/tween/build-rel/tests/test_runtime_system[1]_include.cmake")
include("/work/wt/tween/build-rel/tests/test_runtime_tween[1]_include.cmake")
include("/work/wt/tween/build-rel/tests/test_src_api[1]_include.cmake")
