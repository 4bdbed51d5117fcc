// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The least a C++ program costs to start and end: the yardstick of
// brevant-calc's whole-process time in startup_bench --processes. It is built
// as brevant-calc is, with the same options, and writes through std::cout.

#include <iostream>

int main()
{
    std::cout << "Hello, world!\n";
    return 0;
}
