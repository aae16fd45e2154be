/*
 * Hands control to the shared entry point, passing the desktop's run function along.
 */
#include "entry/Entry.h"
#include "ui/app/Desktop.h"

int main(int argc, char** argv)
{
    return parvalo::Entry::main(argc, argv, parvalo::Desktop::run);
}
