# CMake generated Testfile for 
# Source directory: /work/wt/content/tools
# Build directory: /work/wt/content/build-rel/tools
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("symcheck")
