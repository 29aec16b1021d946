# CMake generated Testfile for 
# Source directory: /work/wt/tween
# Build directory: /work/wt/tween/build-rel
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("runtime")
subdirs("src")
subdirs("tests")
subdirs("bench")
