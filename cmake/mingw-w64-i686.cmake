# 32-bit Windows programs (x86), cross-built with mingw-w64 and run under Wine.
set(CMAKE_SYSTEM_PROCESSOR X86)
set(NODNOK_MINGW_TARGET i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
