/*
 * Hands the command line to TAplikacja and returns what Uruchom returns as the exit code.
 */
#include "planner/aplikacja.h"

int main(int argc, char** argv)
{
    TAplikacja aplikacja(argc, argv);
    return aplikacja.Uruchom();
}
