/*
 * Hands the command line to TAplikacjaPrzegladarki and returns what Uruchom returns as the exit
 * code.
 */
#include "viewer/aplikacja.h"

int main(int argc, char** argv)
{
    TAplikacjaPrzegladarki aplikacja(argc, argv);
    return aplikacja.Uruchom();
}
