# CMake generated Testfile for 
# Source directory: /work/wt/content
# Build directory: /work/wt/content/build-rel
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("runtime")
subdirs("src")
subdirs("app")
subdirs("tests")
subdirs("tools")
subdirs("bench")
