# 32-bit Windows programs (x86), cross-built with mingw-w64 and run under Wine.
set(CMAKE_SYSTEM_PROCESSOR X86)
set(NODNOK_MINGW_TARGET i686-w64-mingw32)
# SSE2 throughout, as 32-bit Windows programs have had it since Visual C++ 2012 made it the
# default (every x86 processor since 2004 has it): the SSE2 kernel is the baseline as on x86-64,
# and the SSE4.1 and AVX2 kernels inline the code they are built from. Windows keeps a 32-bit
# program's stack aligned to 4 bytes only: a function that needs more realigns its own.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse -mstackrealign")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse -mstackrealign")
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
