/*
 * Passes the command line to CSkladovkaApp::Run, whose result is the exit status.
 */
#include "ui/skladovkaapp.h"

int main(int argc, char* argv[])
{
    return CSkladovkaApp::Run(argc, argv);
}
