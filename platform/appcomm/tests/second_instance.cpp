// A second process that tries to register a unique process name, as a
// second start of the program does. Exit status: the registration's result
// (0: the name was held and the holder was asked to come forward).
#include <cstdio>

#include "appcomm/appcomm.h"

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const int registered = txcom_registeruniqueprocess(argv[1]);
    if (registered != 0) txcom_unregisterprocess();
    return registered != 0 ? 1 : 0;
}
