/*
 * Hands the command line to app::run and returns its exit status.
 */
#include "app/command_line.h"

int main(int argc, char* argv[])
{
    return quorvel::app::run(argc, argv);
}
