#include "entry/Cli.h"
#include "entry/Entry.h"

#include <cstdio>

int main(int argc, char** argv)
{
    return parvalo::Entry::main(argc, argv, [](int&, char**) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(parvalo::Cli::usage()));
        return 2;
    });
}
