# 64-bit Windows programs (x64), cross-built with mingw-w64 and run under Wine.
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(NODNOK_MINGW_TARGET x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
