// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "cli/cli.hpp"

#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

// Windows hands a program its arguments in UTF-16 whatever the console's
// code page: they are taken as such and turned into UTF-8 once, and the
// console is told that UTF-8 comes out, so "brevant-calc cyrillic Привет"
// works there as on Linux.
int wmain(int argc, wchar_t* argv[])
{
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        const int size = WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, nullptr, 0, nullptr, nullptr);
        std::string arg(size > 0 ? static_cast<std::size_t>(size) : 1U, '\0');
        WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, arg.data(), size, nullptr, nullptr);
        arg.resize(arg.size() - 1); // the terminating NUL
        args.push_back(std::move(arg));
    }
    SetConsoleOutputCP(CP_UTF8);
    // The code texts end their lines in CR LF already: in text mode every
    // LF would become CR LF once more.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    std::ios::sync_with_stdio(false);
    return brevant::cli::run(args, std::cout, std::cerr);
}
#else
int main(int argc, char* argv[])
{
    // The streams stay in step with C's stdio: each response is written as one
    // text, and taking them out of step would cost a start-up six buffers
    // (about 120 KiB) for nothing.
    const std::vector<std::string> args(argv + 1, argv + argc);
    return brevant::cli::run(args, std::cout, std::cerr);
}
#endif
