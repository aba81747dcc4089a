// Test tool: holds a file open, shared for reading only, for some seconds, as a program that
// reads its own file does until it ends (an uninstaller's data is in its own file):
//   holdfile.exe FILE SECONDS
// Prints "held" once the file is open.

#include <windows.h>

#include <cstdio>
#include <cwchar>

int wmain(int Argc, wchar_t* Argv[])
{
    if (Argc != 3) {
        std::fwprintf(stderr, L"usage: holdfile FILE SECONDS\n");
        return 2;
    }
    const HANDLE File = CreateFileW(Argv[1], GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (File == INVALID_HANDLE_VALUE) {
        std::fwprintf(stderr, L"holdfile: cannot open %ls\n", Argv[1]);
        return 1;
    }
    std::puts("held");
    std::fflush(stdout);
    Sleep(static_cast<DWORD>(std::wcstoul(Argv[2], nullptr, 10)) * 1000);
    CloseHandle(File);
    return 0;
}
