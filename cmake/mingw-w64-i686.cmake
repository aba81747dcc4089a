# 32-bit Windows programs (x86), cross-built with mingw-w64 and run under Wine.
set(CMAKE_SYSTEM_PROCESSOR X86)
set(NODNOK_MINGW_TARGET i686-w64-mingw32)
# Windows keeps a 32-bit program's stack aligned to 4 bytes only: a function that needs more (the
# SSE and AVX2 kernels' vectors) realigns its own, as GCC does by itself when SSE is on throughout.
set(CMAKE_C_FLAGS_INIT -mstackrealign)
set(CMAKE_CXX_FLAGS_INIT -mstackrealign)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
