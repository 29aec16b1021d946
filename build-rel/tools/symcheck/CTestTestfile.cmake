# CMake generated Testfile for 
# Source directory: /work/wt/content/tools/symcheck
# Build directory: /work/wt/content/build-rel/tools/symcheck
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[symcheck.AcceptsTheFixtureLibrary]=] "/work/wt/content/build-rel/out/symcheck" "/work/wt/content/tests/fixtures/content/Fixture_001/art/library.json")
set_tests_properties([=[symcheck.AcceptsTheFixtureLibrary]=] PROPERTIES  PASS_REGULAR_EXPRESSION "library.json: no problems" _BACKTRACE_TRIPLES "/work/wt/content/tools/symcheck/CMakeLists.txt;6;add_test;/work/wt/content/tools/symcheck/CMakeLists.txt;0;")
add_test([=[symcheck.RendersAFrameOfASymbol]=] "/work/wt/content/build-rel/out/symcheck" "/work/wt/content/tests/fixtures/content/Fixture_001/art/library.json" "--render" "Fixture_Blink" "--frame" "on" "--scale" "2" "--out" "/work/wt/content/build-rel/tools/symcheck/Fixture_Blink.png")
set_tests_properties([=[symcheck.RendersAFrameOfASymbol]=] PROPERTIES  PASS_REGULAR_EXPRESSION "Fixture_Blink.png \\(48 x 48\\)" _BACKTRACE_TRIPLES "/work/wt/content/tools/symcheck/CMakeLists.txt;9;add_test;/work/wt/content/tools/symcheck/CMakeLists.txt;0;")
add_test([=[symcheck.RejectsABrokenLibraryWithEveryProblem]=] "/usr/bin/cmake" "-DSYMCHECK=/work/wt/content/build-rel/out/symcheck" "-DLIBRARY=/work/wt/content/tests/fixtures/broken_art/library.json" "-DEXPECTED=/work/wt/content/tests/fixtures/broken_art/expected.txt" "-P" "/work/wt/content/tools/symcheck/ExpectProblems.cmake")
set_tests_properties([=[symcheck.RejectsABrokenLibraryWithEveryProblem]=] PROPERTIES  _BACKTRACE_TRIPLES "/work/wt/content/tools/symcheck/CMakeLists.txt;13;add_test;/work/wt/content/tools/symcheck/CMakeLists.txt;0;")
