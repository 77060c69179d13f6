# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Padix authors
# OpenCV from Debian's per-module packages (libopencv-{core,imgproc,imgcodecs,videoio}-dev), which
# ship no CMake or pkg-config files of their own: the headers and the few modules used.
find_path(OPENCV_INCLUDE_DIR opencv2/videoio.hpp PATH_SUFFIXES opencv4 REQUIRED)
add_library(padix_opencv INTERFACE)
# System headers: their own warnings are not ours to fix.
target_include_directories(padix_opencv SYSTEM INTERFACE ${OPENCV_INCLUDE_DIR})
foreach(module core imgproc imgcodecs videoio)
  find_library(OPENCV_${module}_LIBRARY opencv_${module} REQUIRED)
  target_link_libraries(padix_opencv INTERFACE ${OPENCV_${module}_LIBRARY})
endforeach()
