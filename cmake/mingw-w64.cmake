# Cross-building for Windows with Debian's mingw-w64, included by the toolchain file of each
# processor after it set NODNOK_MINGW_TARGET (x86_64-w64-mingw32 or i686-w64-mingw32).
set(CMAKE_SYSTEM_NAME Windows)

# The -posix compilers: the default (win32) thread model has no std::mutex or std::thread.
set(CMAKE_C_COMPILER ${NODNOK_MINGW_TARGET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${NODNOK_MINGW_TARGET}-g++-posix)
set(CMAKE_RC_COMPILER ${NODNOK_MINGW_TARGET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${NODNOK_MINGW_TARGET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Fully static: with only the C and C++ run-times static, a program still needs the thread
# library's DLL, which Windows does not have.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Test programs and test discovery run under Wine, in a prefix of the build folder's own.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh)
